#include "module/control_set_collection.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/exception_barrier.h"
#include "store/block_access.h"
#include "store/block_contents.h"
#include "store/block_conversion.h"
#include "ui/page/settings_page.h"

namespace {

constexpr uint8_t kEveryKind = kControlSetKindBasic | kControlSetKindPage;

WatermarkPrivateData* FindWatermarkBlock(CApiDriverHost* host) {
    return host != nullptr ? static_cast<WatermarkPrivateData*>(host->FindPrivateBlock(kWatermarkBlockId, 0)) : nullptr;
}

// The copy is as long as it says of itself, whatever size the host reports, since the host searches it by that.
std::vector<uint8_t> CopyDevMode(const DEVMODEW& devMode, size_t reportedSize) {
    const size_t ownSize = size_t{devMode.dmSize} + devMode.dmDriverExtra;
    std::vector<uint8_t> copy(std::max(ownSize, sizeof devMode));
    std::memcpy(copy.data(), &devMode, std::min(ownSize, reportedSize));
    return copy;
}

}  // namespace

CControlSetWatermark::CControlSetWatermark(HINSTANCE module) {
    // Without a page the collection can still look after the block.
    CatchAll([&] {
        auto page = std::make_unique<ApiControlSetWatermark>();
        page->SetResourceModule(module);
        page->SetOwner(this);
        m_pPage.reset(page.release());
    });
}

int32_t CControlSetWatermark::GetControlSetCount(uint8_t kindMask) noexcept {
    return CatchAll(-1, [&] {
        if (!HasAny(kindMask, kEveryKind))
            return -1;
        return HasAny(kindMask, kControlSetKindPage) ? 1 : 0;
    });
}

CApiControlSet* CControlSetWatermark::GetControlSet(uint32_t index, uint8_t kindMask) noexcept {
    return CatchAll(nullptr, [&] { return index == 0 && HasAny(kindMask, kEveryKind) ? m_pPage.get() : nullptr; });
}

WatermarkPrivateData* CControlSetWatermark::InitPrivateData(CApiDriverHost* host) noexcept {
    return CatchAll(nullptr, [&] {
        const bool done = host != nullptr && CatchAll(false, [&] {
                              EnsureCurrentBlock(*host);
                              return true;
                          });
        if (!done) {
            m_pCurrentBlock = nullptr;
            m_bRemovingBlock = false;
        }
        return m_pCurrentBlock;
    });
}

void CControlSetWatermark::AttachHost(CApiDriverHost* host) noexcept {
    CatchAll([&] {
        m_pCurrentBlock = FindWatermarkBlock(host);
        if (m_pCurrentBlock == nullptr)
            return;
        m_BlockCopy = ReadWatermarkBlock(m_pCurrentBlock, host->GetDevMode());
        SetCurrentHeader(m_BlockCopy);

        const int32_t count = GetControlSetCount(kEveryKind);
        for (int32_t index = 0; index < count; ++index) {
            if (CApiControlSet* controlSet = GetControlSet(static_cast<uint32_t>(index), kEveryKind))
                controlSet->AttachHost(host);
        }
    });
}

void CControlSetWatermark::RefreshPrivateData() noexcept {
    CatchAll([this] {
        m_pCurrentBlock =
            m_bRemovingBlock ? nullptr : CatchAll(nullptr, [this] { return FindWatermarkBlock(m_pHost); });
    });
}

void CControlSetWatermark::ConvertPrivateData(CApiDriverHost* host, DEVMODEW* source, DEVMODEW* target) noexcept {
    // The barrier's trace reads " *** CControlSetWatermark::ConvertPrivateData() Caught any exception! \n".
    CatchAll([&] {
        if (!ValidatePrivateData(host, source))
            return;
        Reserved18();
        ConvertBlock(*host, source, target);
    });
}

void CControlSetWatermark::EnsureCurrentBlock(CApiDriverHost& host) {
    WatermarkPrivateData* block = FindWatermarkBlock(&host);
    if (block != nullptr && IsOlderBlock(block, host.GetDevMode())) {
        UpgradeBlock(host);
        block = FindWatermarkBlock(&host);
    }
    if (block != nullptr && !IsCurrentBlock(block, host.GetDevMode())) {
        RemoveBlock(host);
        block = nullptr;
    }
    if (block == nullptr) {
        const WatermarkPrivateData defaultBlock = MakeDefaultBlock(&host);
        host.AddPrivateBlock(&defaultBlock);
        // The host's contract: the added block is looked up through the host of `SetHost`, and without one there is
        // none.
        block = FindWatermarkBlock(m_pHost);
    }
    m_pCurrentBlock = block;
}

// A block that cannot be upgraded stays as it is.
void CControlSetWatermark::UpgradeBlock(CApiDriverHost& host) {
    DEVMODEW* devMode = host.GetDevMode();
    if (devMode == nullptr)
        return;
    std::vector<uint8_t> bytes = CopyDevMode(*devMode, host.GetDevModeSize());
    auto* copy = reinterpret_cast<DEVMODEW*>(bytes.data());
    ConvertPrivateData(&host, devMode, copy);

    // The host copies as many bytes as the header claims, so only a whole block of today's size is handed to it.
    const void* converted = host.FindPrivateBlockInDevMode(copy, kWatermarkBlockId);
    if (converted == nullptr || !HasTodaysSize(converted, copy))
        return;
    WatermarkPrivateData upgraded;
    std::memcpy(&upgraded, converted, sizeof upgraded);
    upgraded.Header.Version = kWatermarkBlockVersion;
    RemoveBlock(host);
    host.AddPrivateBlock(&upgraded);
}

void CControlSetWatermark::RemoveBlock(CApiDriverHost& host) {
    m_bRemovingBlock = true;
    host.RemovePrivateBlock(kWatermarkBlockId, 0);
    m_bRemovingBlock = false;
}
