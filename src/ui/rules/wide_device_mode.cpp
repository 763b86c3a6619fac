#include "ui/rules/wide_device_mode.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/code_page.h"

namespace {

constexpr WORD kWideSpecVersion = 0x0401;

template <size_t Capacity>
std::string_view NameText(const BYTE (&name)[Capacity]) {
    const auto* text = reinterpret_cast<const char*>(name);
    return {text, strnlen(text, Capacity)};
}

}  // namespace

DEVMODEW* WidenDeviceMode(const DEVMODEA* source, uint32_t codePage, LockedGlobal& storage) {
    if (!storage.Allocate(sizeof(DEVMODEW) + source->dmDriverExtra))
        return nullptr;

    // The public part of an old device mode is shorter than today's.
    DEVMODEA ansi{};
    std::memcpy(&ansi, source, std::min<size_t>(source->dmSize, sizeof ansi));
    auto* wide = static_cast<DEVMODEW*>(storage.get());
    auto* to = static_cast<std::byte*>(storage.get());
    const auto* from = reinterpret_cast<const std::byte*>(&ansi);

    // The two layouts differ only in their two names.
    WidenInto(wide->dmDeviceName, NameText(ansi.dmDeviceName), codePage);
    std::memcpy(to + offsetof(DEVMODEW, dmDriverVersion), from + offsetof(DEVMODEA, dmDriverVersion),
                offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmDriverVersion));
    WidenInto(wide->dmFormName, NameText(ansi.dmFormName), codePage);
    std::memcpy(to + offsetof(DEVMODEW, dmLogPixels), from + offsetof(DEVMODEA, dmLogPixels),
                sizeof ansi - offsetof(DEVMODEA, dmLogPixels));
    wide->dmSpecVersion = kWideSpecVersion;
    wide->dmSize = sizeof(DEVMODEW);
    std::memcpy(to + sizeof(DEVMODEW), reinterpret_cast<const std::byte*>(source) + source->dmSize,
                source->dmDriverExtra);
    return wide;
}
