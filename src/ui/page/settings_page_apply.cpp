// Between the page's copy of the watermark block and the host's device modes.

#include <cstddef>
#include <cstring>

#include "base/bounded_string.h"
#include "base/exception_barrier.h"
#include "host/resource_ids.h"
#include "store/block_access.h"
#include "store/block_contents.h"
#include "store/default_watermarks.h"
#include "ui/host_access.h"
#include "ui/page/settings_page.h"
#include "ui/rules/print_quality.h"
#include "ui/rules/wide_device_mode.h"

namespace {

// A block of the current device mode, unless it is too short for the fields that are named here.
template <class Block>
Block* FindWholeBlock(CApiDriverHost& host, const DEVMODEW* devMode, uint32_t id) {
    void* block = host.FindPrivateBlock(id, 0);
    return block != nullptr && UsableBlockSize(block, devMode, sizeof(Block)) == sizeof(Block)
               ? static_cast<Block*>(block)
               : nullptr;
}

// A field of a block whose first `usable` bytes may be touched, written only when it lies inside them.
template <class Value>
void WriteFieldIfHeld(void* block, size_t usable, size_t offset, Value value) {
    if (offset + sizeof value <= usable)
        std::memcpy(static_cast<std::byte*>(block) + offset, &value, sizeof value);
}

// The header stays the host's: its size leads to the next block.
void WriteBlockBody(const WatermarkPrivateData& copy, void* block, const DEVMODEW* devMode) {
    constexpr size_t kStart = sizeof(PrivateBlockHeader);
    const size_t end = UsableBlockSize(block, devMode);
    if (end > kStart)
        std::memcpy(static_cast<std::byte*>(block) + kStart, reinterpret_cast<const std::byte*>(&copy) + kStart,
                    end - kStart);
}

// False when none was on.
bool SwitchOffExclusiveFeature(CApiDriverHost& host, const DEVMODEW* devMode) {
    for (const uint32_t id : kExclusiveFeatureBlockIds) {
        auto* feature = FindWholeBlock<ExclusiveFeatureBlock>(host, devMode, id);
        if (feature != nullptr && feature->FeatureOn != 0) {
            feature->FeatureOn = 0;
            return true;
        }
    }
    return false;
}

// That of the model class, else the first.
const ResolutionEntry* FindResolutionEntry(CApiDriverHost& host, uint8_t modelClass) {
    const auto entryAt = [&](uint32_t index) {
        return static_cast<const ResolutionEntry*>(host.GetTableEntry(kResolutionTable, index));
    };
    const uint32_t count = host.GetTableCount(kResolutionTable);
    for (uint32_t index = 0; index < count; ++index) {
        const ResolutionEntry* entry = entryAt(index);
        if (entry != nullptr && entry->ModelClass == modelClass)
            return entry;
    }
    return count != 0 ? entryAt(0) : nullptr;
}

uint8_t ResolutionModelClass(const HostInfoRecord* hostInfo) {
    return hostInfo == nullptr || hostInfo->ModelClass == HostInfoRecord::kModelLikeDefault ? 0 : hostInfo->ModelClass;
}

}  // namespace

uint32_t ApiControlSetWatermark::ApplyChanges() noexcept {
    return CatchAll(0U, [this] {
        if (!m_pPrivateCopy || !m_pWMList)
            return 0U;
        if (const std::optional<uint32_t> result = SettleUnsavedEdits())
            return *result;
        CApiDriverHost* host = HostOf(m_pOwner);
        if (host == nullptr)
            return 0U;
        // Enter applies a page list whose edit has never lost the focus.
        UpdateFirstPageCheck(CanChoosePages());
        WriteDeviceMode(*host);
        SyncPrintQuality();
        if (m_bUserStoreReadOnly && host->GetSaveMode() == kSaveModeNoList)
            return 1U;
        return m_pWMList->SaveToRegistry() ? 1U : 0U;
    });
}

// Has the user save the current watermark first. A value ends Apply, with that result and nothing written.
std::optional<uint32_t> ApiControlSetWatermark::SettleUnsavedEdits() {
    if (!HasUnsavedEdits())
        return std::nullopt;
    if (!CheckEdits())
        return 0;
    if (AskToSave(MB_YESNO) != IDYES)
        return 1;
    return SaveWatermark() != 0 ? std::nullopt : std::optional<uint32_t>{0};
}

void ApiControlSetWatermark::WriteDeviceMode(CApiDriverHost& host) {
    FetchDeviceMode();
    const WMSettingsRecord* record = CurrentRecord();
    if (record != nullptr) {
        CopyRecordToBlock(*record, *m_pPrivateCopy);
        // A shared watermark can carry this flag, which would keep the offsets that the preview shows from printing.
        if (record->OffsetX != 0 || record->OffsetY != 0)
            m_pPrivateCopy->Centered = 0;
    }
    if (void* block = host.FindPrivateBlock(kWatermarkBlockId, 0)) {
        WriteBlockBody(*m_pPrivateCopy, block, m_pDevMode);
        m_BlockSeen = ReadHostBlock();
    }
    if (record == nullptr)
        return;

    void* job = host.FindPrivateBlock(kJobOptionsBlockId, 0);
    if (job != nullptr) {
        // Hosts have shorter versions of the block.
        const size_t usable = UsableBlockSize(job, m_pDevMode, sizeof(JobOptionsBlock));
        WriteFieldIfHeld(job, usable, offsetof(JobOptionsBlock, Mode), JobOptionsBlock::kWatermarkMode);
        WriteFieldIfHeld(job, usable, offsetof(JobOptionsBlock, HasWatermark), uint32_t{1});
    }
    if (m_pDriverSettings == nullptr)
        return;
    if (job != nullptr)
        m_pDriverSettings->Flags &= ~DriverSettingsRecord::kFlagClearedByWatermark;
    CWMSettings::GetTextExtent(&host, record, m_pDevMode, m_pDriverSettings, &m_TextExtent.cx, &m_TextExtent.cy);
    m_pDriverSettings->WatermarkTextWidth = m_TextExtent.cx;
    m_pDriverSettings->WatermarkTextHeight = m_TextExtent.cy;
}

void ApiControlSetWatermark::SyncPrintQuality() {
    CApiDriverHost* host = HostOf(m_pOwner);
    if (host == nullptr || !m_pPrivateCopy || m_pPrivateCopy->WatermarkOn == 0)
        return;
    FetchDeviceMode();
    if (!SwitchOffExclusiveFeature(*host, m_pDevMode) || m_pDriverSettings == nullptr || !GetDefaultDevMode())
        return;
    const auto* defaults = static_cast<const DriverSettingsRecord*>(
        host->FindPrivateBlockIn(m_pDefaultDevMode, kDriverSettingsBlockId, 0));
    if (defaults == nullptr)
        return;

    const uint8_t modelClass = ResolutionModelClass(host->GetHostInfo());
    const DeviceCapabilityRecord* device = host->GetDeviceRecord();
    const ResolutionEntry* entry = FindResolutionEntry(*host, modelClass);
    if (m_pDevMode != nullptr && device != nullptr && entry != nullptr)
        ResetResolution(*m_pDriverSettings, *m_pDevMode, *defaults, {*device, *entry, modelClass});
    ResetQualityValues(*m_pDriverSettings, *defaults);
}

// The copy keeps its address, which the list knows. Without a block in the device mode it stays as it is.
bool ApiControlSetWatermark::CreatePrivateData() {
    const std::optional<WatermarkPrivateData> block = ReadHostBlock();
    if (!block)
        return false;
    if (!m_pPrivateCopy)
        m_pPrivateCopy = std::make_unique<WatermarkPrivateData>();
    *m_pPrivateCopy = *block;
    m_BlockSeen = block;
    return true;
}

std::optional<WatermarkPrivateData> ApiControlSetWatermark::ReadHostBlock() {
    CApiDriverHost* host = HostOf(m_pOwner);
    const void* block = host != nullptr ? host->FindPrivateBlock(kWatermarkBlockId, 0) : nullptr;
    if (block == nullptr)
        return std::nullopt;
    WatermarkPrivateData copy = ReadWatermarkBlock(block, m_pDevMode);
    copy.PageListEnd = 0;
    return copy;
}

// The page keeps a watermark that New has started, and one whose unsaved edits could not be stored as they are: those
// stay the current one, with the block's pages. Otherwise the block's watermark becomes the current one, and the edits
// wait in the list.
bool ApiControlSetWatermark::TakeBlockCopiedIn() {
    const std::optional<WatermarkPrivateData> block = m_pPrivateCopy ? ReadHostBlock() : std::nullopt;
    if (!block || !m_BlockSeen || std::memcmp(&*block, &*m_BlockSeen, sizeof *block) == 0)
        return false;
    const bool keepsCurrent = HasUnsavedEdits() && (m_bNewPending || !EditsWaitInTheList());
    const WatermarkPrivateData kept = *m_pPrivateCopy;
    *m_pPrivateCopy = *block;
    m_BlockSeen = block;
    if (!keepsCurrent)
        return true;
    if (m_bNewPending)
        m_bOnBeforeNew = block->WatermarkOn != 0;
    m_pPrivateCopy->WatermarkOn = kept.WatermarkOn;
    m_pPrivateCopy->SelectedIndex = kept.SelectedIndex;
    std::ranges::copy(kept.WatermarkName, m_pPrivateCopy->WatermarkName);
    return false;
}

bool ApiControlSetWatermark::EditsWaitInTheList() {
    const std::wstring name = TrimmedItemText(IDC_NAME, kNameCapacity);
    return !IsImagePathEdited() && name == FieldText(CurrentRecord()->Name) &&
           (!TrimmedItemText(IDC_TEXT, kNameCapacity).empty() ||
            !TrimmedItemText(IDC_IMAGE_PATH, kTextCapacity).empty());
}

bool ApiControlSetWatermark::GetDefaultDevMode() {
    if (HasAnsiHost(m_pOwner)) {
        const DEVMODEA* ansi = AskHost(m_pOwner, &CApiDriverHost::GetDefaultDevModeA);
        m_pDefaultDevMode = ansi != nullptr ? WidenDeviceMode(ansi, m_CodePage, m_hDefaultDevMode) : nullptr;
    } else {
        m_pDefaultDevMode = AskHost(m_pOwner, &CApiDriverHost::GetDefaultDevModeW);
    }
    return m_pDefaultDevMode != nullptr;
}

std::optional<WatermarkPrivateData> ApiControlSetWatermark::ReadDefaultBlock() {
    CApiDriverHost* host = HostOf(m_pOwner);
    if (host == nullptr || !GetDefaultDevMode())
        return std::nullopt;
    m_pDefaultPrivateData = host->FindPrivateBlockIn(m_pDefaultDevMode, kWatermarkBlockId, 0);
    if (m_pDefaultPrivateData == nullptr)
        return std::nullopt;
    return ReadWatermarkBlock(m_pDefaultPrivateData, m_pDefaultDevMode);
}

// Also true when there are no defaults to go back to.
bool ApiControlSetWatermark::IsDefaultSettings() {
    const std::optional<WatermarkPrivateData> defaults = ReadDefaultBlock();
    if (!defaults)
        return true;
    if (!m_pPrivateCopy)
        return false;
    const WatermarkPrivateData& copy = *m_pPrivateCopy;
    const bool sameChoice = defaults->SelectedIndex < kPredefinedCount
                                ? copy.SelectedIndex == defaults->SelectedIndex
                                : FieldText(copy.PageList) == FieldText(defaults->PageList);
    return sameChoice && copy.WatermarkOn == defaults->WatermarkOn && copy.PageSelection == defaults->PageSelection &&
           copy.FirstPageCheck == defaults->FirstPageCheck;
}

bool ApiControlSetWatermark::RestoreDefaults() {
    const std::optional<WatermarkPrivateData> defaults =
        IsDefaultsMode() != 0 && !IsLocked() ? ReadDefaultBlock() : std::nullopt;
    if (!defaults || !m_pPrivateCopy)
        return false;
    AbandonPendingWatermark();
    *m_pPrivateCopy = *defaults;
    FetchDeviceMode();
    RefreshPage(false);
    UpdateWindow(m_hDlg);
    return true;
}
