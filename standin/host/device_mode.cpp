#include "standin/host/device_mode.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/bounded_string.h"
#include "base/code_page.h"

namespace standin {
namespace {

constexpr uint32_t kNoBlock = 0;

const PrivateBlockHeader& HeaderOf(const void* block) {
    return *static_cast<const PrivateBlockHeader*>(block);
}

// The room that the first block of `rest` takes, whatever its header claims.
size_t RoomTaken(std::span<uint8_t> rest) {
    const size_t claimed = std::max<size_t>(HeaderOf(rest.data()).BlockSize, sizeof(PrivateBlockHeader));
    return std::min((claimed + 3) / 4 * 4, rest.size());
}

// The private part from the block of that id on; empty when there is none. `kNoBlock` finds the free room.
std::span<uint8_t> Seek(DEVMODEW* devMode, uint32_t id) {
    std::span<uint8_t> rest{reinterpret_cast<uint8_t*>(devMode) + devMode->dmSize, devMode->dmDriverExtra};
    for (; rest.size() >= sizeof(PrivateBlockHeader); rest = rest.subspan(RoomTaken(rest))) {
        const uint32_t found = HeaderOf(rest.data()).BlockId;
        if (found == id)
            return rest;
        if (found == kNoBlock)
            break;
    }
    return {};
}

}  // namespace

void* FindBlock(DEVMODEW* devMode, uint32_t id) {
    return devMode != nullptr ? Seek(devMode, id).data() : nullptr;
}

DeviceMode::DeviceMode(uint16_t driverExtra) : m_Bytes(sizeof(DEVMODEW) + driverExtra) {
    DEVMODEW& devMode = *Public();
    CopyToField(devMode.dmDeviceName, L"Stand-in Printer");
    devMode.dmSpecVersion = DM_SPECVERSION;
    devMode.dmSize = sizeof devMode;
    devMode.dmDriverExtra = driverExtra;
    devMode.dmFields = DM_ORIENTATION | DM_PRINTQUALITY | DM_YRESOLUTION;
    devMode.dmOrientation = DMORIENT_PORTRAIT;
}

DeviceMode& DeviceMode::operator=(const DeviceMode& other) {
    m_Bytes = other.m_Bytes;
    return *this;
}

bool DeviceMode::Add(const void* block) {
    const std::span<uint8_t> room = Seek(Public(), kNoBlock);
    const size_t size = HeaderOf(block).BlockSize;
    if (room.empty() || size > room.size())
        return false;
    std::memcpy(room.data(), block, size);
    return true;
}

void DeviceMode::Remove(uint32_t id) {
    const std::span<uint8_t> rest = Seek(Public(), id);
    if (rest.empty())
        return;
    const auto end = std::shift_left(rest.begin(), rest.end(), static_cast<ptrdiff_t>(RoomTaken(rest)));
    std::fill(end, rest.end(), 0);
}

void DeviceMode::Move() {
    Storage moved{m_Bytes};
    m_OldBytes = std::exchange(m_Bytes, std::move(moved));
}

void DeviceMode::SealOldBuffer() {
    DWORD previous = 0;
    if (!m_OldBytes.empty())
        VirtualProtect(m_OldBytes.data(), m_OldBytes.size(), PAGE_NOACCESS, &previous);
}

std::vector<uint8_t> DeviceMode::ToAnsi() {
    const DEVMODEW& wide = *Public();
    DEVMODEA narrow{};
    NarrowInto({reinterpret_cast<char*>(narrow.dmDeviceName), CCHDEVICENAME}, FieldText(wide.dmDeviceName), CP_ACP);
    NarrowInto({reinterpret_cast<char*>(narrow.dmFormName), CCHFORMNAME}, FieldText(wide.dmFormName), CP_ACP);

    std::vector<uint8_t> bytes(sizeof narrow + wide.dmDriverExtra);
    std::memcpy(bytes.data(), &narrow, sizeof narrow);
    std::copy(&m_Bytes[offsetof(DEVMODEW, dmSpecVersion)], &m_Bytes[offsetof(DEVMODEW, dmFormName)],
              &bytes[offsetof(DEVMODEA, dmSpecVersion)]);
    std::copy(m_Bytes.begin() + offsetof(DEVMODEW, dmLogPixels), m_Bytes.end(),
              &bytes[offsetof(DEVMODEA, dmLogPixels)]);
    reinterpret_cast<DEVMODEA*>(bytes.data())->dmSize = sizeof narrow;
    return bytes;
}

}  // namespace standin
