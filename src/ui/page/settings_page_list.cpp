// The watermark combo box, and which of its entries is the current watermark.

#include <algorithm>
#include <cwchar>

#include "base/bounded_string.h"
#include "base/rounding.h"
#include "host/resource_ids.h"
#include "store/default_watermarks.h"
#include "ui/host_access.h"
#include "ui/page/combo_box.h"
#include "ui/page/settings_page.h"

namespace {

constexpr size_t kColorNameCapacity = 32;

// The list's font is wider than the one that measures, by an amount for each character.
int32_t EntryWidth(uint32_t measured, size_t characters, uint8_t language, bool largeFont, bool extraLargeFont) {
    constexpr double kMargin = 20;
    double width = measured + kMargin;
    const auto widen = [&](double each) { width = TruncateToInt(width + each * static_cast<double>(characters)); };
    if (language == LANG_JAPANESE) {
        widen(extraLargeFont ? 4 : largeFont ? 3 : 2);
    } else if (language == kLangTraditionalChinese) {
        widen(extraLargeFont ? 0.2 : 0);
        widen(largeFont ? 0.3 : 0.1);
    }
    return TruncateToInt(width);
}

}  // namespace

// Shows the list as it is now, and selects the watermark that the block names.
void ApiControlSetWatermark::FillWatermarkList() {
    AbandonPendingWatermark();
    for (uint32_t position = 0; position < std::min(m_pWMList->GetCount(), kPredefinedCount); ++position) {
        WMSettingsRecord& record = *m_pWMList->GetNodeByIndex(static_cast<int32_t>(position))->Settings.GetRecord();
        if (record.IsPredefined != 0)
            RetitlePredefined(record, HostOf(m_pOwner), position);
    }
    ListWatermarks();
    const bool on = m_pPrivateCopy->WatermarkOn != 0 && ModelTakesWatermarks();
    SelectWatermark(on ? EntryOfPosition(FindBlockWatermark()) : kNoWatermarkEntry);
}

// Every change of the list ends here, so an entry's index always tells its position in the list.
void ApiControlSetWatermark::ListWatermarks() {
    m_NameArray.Clear();
    m_pWMList->FillArray(&m_NameArray);

    const ComboBox list{m_hDlg, IDC_WATERMARK_LIST};
    list.Clear();
    wchar_t none[kTextCapacity] = {};
    char narrowNone[kTextCapacity];
    LoadResString(IDS_NO_WATERMARK, none, narrowNone);
    list.Append(none);
    if (m_bNewPending)
        list.Append(m_pWMList->GetHead()->Settings.GetRecord()->Name);
    for (uint32_t position = m_NameArray.GetCount(); position > 0; --position)
        list.Append(m_NameArray.GetItem(position - 1)->Name);
}

// By name. A predefined watermark has another name in another language, perhaps that of one of the user's, so the
// position serves too.
int32_t ApiControlSetWatermark::FindBlockWatermark() const {
    const auto hasName = [this](uint32_t position) {
        return FieldText(m_NameArray.GetItem(position)->Name) == FieldText(m_pPrivateCopy->WatermarkName);
    };
    const uint32_t selected = m_pPrivateCopy->SelectedIndex;
    if (selected < m_NameArray.GetCount() && hasName(selected))
        return static_cast<int32_t>(selected);
    for (uint32_t position = 0; position < m_NameArray.GetCount(); ++position) {
        if (hasName(position))
            return static_cast<int32_t>(position);
    }
    const WMSettingsRecord* record = selected < kPredefinedCount ? m_NameArray.GetItem(selected) : nullptr;
    return record != nullptr && record->IsPredefined != 0 ? static_cast<int32_t>(selected) : kNotListed;
}

// Without regard to case.
int32_t ApiControlSetWatermark::FindWatermark(const wchar_t* name) const {
    for (uint32_t position = 0; position < m_NameArray.GetCount(); ++position) {
        if (_wcsicmp(m_NameArray.GetItem(position)->Name, name) == 0)
            return static_cast<int32_t>(position);
    }
    return kNotListed;
}

int32_t ApiControlSetWatermark::FindRecord(const WMSettingsRecord* record) const {
    for (uint32_t position = 0; record != nullptr && position < m_NameArray.GetCount(); ++position) {
        if (m_NameArray.GetItem(position) == record)
            return static_cast<int32_t>(position);
    }
    return kNotListed;
}

// This and `SelectWatermark` are for a combo box without a pending entry.
int ApiControlSetWatermark::EntryOfPosition(int32_t position) const {
    return position != kNotListed ? static_cast<int>(m_pWMList->GetCount()) - position : kNoWatermarkEntry;
}

void ApiControlSetWatermark::SelectWatermark(int entry) {
    const int32_t position = static_cast<int32_t>(m_pWMList->GetCount()) - entry;
    WMListNode* node = m_pWMList->GetNodeByIndex(position);
    if (node == nullptr) {
        SetCurrentWatermark(nullptr, kNoWatermarkEntry);
        return;
    }
    SetCurrentWatermark(&node->Settings, entry);
    m_CurrentIndex = position;
    m_pPrivateCopy->SelectedIndex = static_cast<uint32_t>(position);
    CopyToField(m_pPrivateCopy->WatermarkName, m_pCurrentWM->GetText(kItemName));
    m_pCurrentWM->SetText(kItemColorName, HostString(ColorToNameId(CurrentRecord()->Color), kColorNameCapacity));
}

// Nothing prints which the page does not show.
void ApiControlSetWatermark::SetCurrentWatermark(CWMSettings* watermark, int entry) {
    m_pCurrentWM = watermark;
    m_bWatermarkOn = watermark != nullptr;
    m_pPrivateCopy->WatermarkOn = m_bWatermarkOn ? 1 : 0;
    m_WMComboSel = entry;
    m_bDragging = false;
    ++m_SelectionSerial;
    ComboBox{m_hDlg, IDC_WATERMARK_LIST}.Select(entry);
}

// Before nodes of the list go. The block still tells which watermark to come back to.
void ApiControlSetWatermark::ForgetCurrentWatermark() {
    AbandonPendingWatermark();
    m_pCurrentWM = nullptr;
    m_NameArray.Clear();
    ++m_SelectionSerial;
}

void ApiControlSetWatermark::FitWatermarkDropWidth() const {
    const ComboBox list{m_hDlg, IDC_WATERMARK_LIST};
    const bool largeFont = AskHost(m_pOwner, &CApiDriverHost::IsLargeUIFont);
    const bool extraLargeFont = AskHost(m_pOwner, &CApiDriverHost::IsExtraLargeUIFont);
    int32_t width = list.Width();
    for (int entry = 0; entry < list.Count(); ++entry) {
        const std::wstring text = list.Text(entry);
        width = std::max(width, EntryWidth(GetTextPathExtent(m_hDlg, text), text.size(), PrimaryLanguage(m_UILanguage),
                                           largeFont, extraLargeFont));
    }
    list.SetDroppedWidth(width);
}
