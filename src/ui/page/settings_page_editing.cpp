// New, Save, Delete, and leaving one watermark for another.

#include "base/bounded_string.h"
#include "host/resource_ids.h"
#include "ui/host_access.h"
#include "ui/page/combo_box.h"
#include "ui/page/scoped_flag.h"
#include "ui/page/settings_page.h"

uint32_t ApiControlSetWatermark::NewWatermark() {
    if (!m_bNewPending)
        return StartNewWatermark();
    if (!CheckEdits())
        return 0;
    switch (AskToSave(MB_YESNOCANCEL)) {
        case IDYES:
            if (SaveWatermark() != 0)
                StartNewWatermark();
            return 1;
        case IDNO:
            DeleteWatermark(true);
            return 0;
        default:
            FocusItem(IDC_WATERMARK_LIST);
            return 0;
    }
}

// The new watermark waits in the list's head node until it is stored.
uint32_t ApiControlSetWatermark::StartNewWatermark() {
    WMListNode* head = m_pWMList->GetHead();
    if (head == nullptr || !CurrentControlStates().create || !MakeDefaults(head->Settings))
        return 0;
    head->Settings.SetText(kItemName, UnusedName(head->Settings.GetText(kItemName)));
    m_pWMList->StartPending();

    m_bOnBeforeNew = m_bWatermarkOn;
    m_bNewPending = true;
    ListWatermarks();
    SetCurrentWatermark(&head->Settings, kPendingEntry);
    ShowCurrentWatermark();
    EnableControl(m_hDlg, IDC_SAVE);
    SelectAllAndFocus(IDC_NAME);
    return 1;
}

// "<base>_01", or the first free one after it. A list that still has room leaves one of two digits free.
std::wstring ApiControlSetWatermark::UnusedName(std::wstring_view base) const {
    const std::wstring stem{base.substr(0, kNameCapacity - std::size(L"_01"))};
    for (int number = 1;; ++number) {
        wchar_t name[kTextCapacity];
        wsprintfW(name, L"%s_%02d", stem.c_str(), number);
        if (FindWatermark(name) == kNotListed)
            return name;
    }
}

bool ApiControlSetWatermark::MakeDefaults(CWMSettings& watermark) {
    CApiDriverHost* host = HostOf(m_pOwner);
    if (host == nullptr)
        return false;
    FetchDeviceMode();
    watermark.SetDefaults(host, m_pDriverSettings);
    return true;
}

// For a refill of the combo box, which then shows what was selected before New.
void ApiControlSetWatermark::AbandonPendingWatermark() {
    if (!m_bNewPending)
        return;
    m_bNewPending = false;
    m_pCurrentWM = nullptr;
    if (m_pWMList)
        m_pWMList->DropPending();
    m_pPrivateCopy->WatermarkOn = m_bOnBeforeNew ? 1 : 0;
}

// 1 when the watermark is stored, and when the user would rather keep its old name than overwrite another.
uint32_t ApiControlSetWatermark::SaveWatermark() {
    if (!CheckEdits())
        return 0;
    const std::wstring name = TrimmedItemText(IDC_NAME, kNameCapacity);
    SetItemText(m_hDlg, IDC_NAME, name.c_str());
    if (CurrentNumber(kItemIsImage) == 0)
        m_pCurrentWM->SetText(kItemText, TrimmedItemText(IDC_TEXT, kNameCapacity));

    const int32_t other = FindOtherWatermark(name.c_str());
    return other != kNotListed ? SaveUnderTakenName(other) : StoreWatermark(false);
}

uint32_t ApiControlSetWatermark::SaveUnderTakenName(int32_t position) {
    if (!MayOverwrite(position)) {
        Complain(IDS_NAME_RESERVED);
        RefreshEditControls();
        SelectAllAndFocus(IDC_NAME);
        return 0;
    }
    switch (ShowMessageById(IDS_CONFIRM_OVERWRITE, IDS_TITLE, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDYES:
            return StoreWatermark(true);
        case IDNO:
            SetItemText(m_hDlg, IDC_NAME, CurrentRecord()->Name);
            return m_bNewPending ? StoreWatermark(false) : 1;
        default:
            SelectAllAndFocus(IDC_NAME);
            return 0;
    }
}

// Puts the current watermark into the list, under the name in the name edit.
uint32_t ApiControlSetWatermark::StoreWatermark(bool overwrite) {
    const std::wstring name = TrimmedItemText(IDC_NAME, kNameCapacity);
    const int32_t other = FindOtherWatermark(name.c_str());
    if (m_pCurrentWM == nullptr || name.empty() || (other != kNotListed && !(overwrite && MayOverwrite(other))))
        return 0;

    WMSettingsRecord record = *CurrentRecord();
    CopyToField(record.Name, name);
    int32_t position = m_bNewPending ? static_cast<int32_t>(m_pWMList->GetCount()) : m_CurrentIndex;
    // Adding can fail, so it comes before the other watermark goes.
    if (m_bNewPending ? m_pWMList->AddPending(&record, m_bUserStoreReadOnly ? 1 : 0) == nullptr
                      : m_pWMList->UpdateByIndex(position, &record) == nullptr)
        return 0;
    m_bNewPending = false;
    if (other != kNotListed) {
        m_NameArray.Clear();
        m_pWMList->DeleteByIndex(other);
        position -= other < position ? 1 : 0;
    }

    ListWatermarks();
    SelectWatermark(EntryOfPosition(position));
    ShowCurrentWatermark();
    return 1;
}

// A watermark that keeps its name, in any case, has no other of that name, even where a predefined one shares it.
int32_t ApiControlSetWatermark::FindOtherWatermark(const wchar_t* name) const {
    const int32_t position = FindWatermark(name);
    const WMSettingsRecord* current = CurrentRecord();
    const bool ownName =
        !m_bNewPending && (position == m_CurrentIndex || (current != nullptr && _wcsicmp(current->Name, name) == 0));
    return ownName ? kNotListed : position;
}

bool ApiControlSetWatermark::MayOverwrite(int32_t position) const {
    return m_NameArray.GetItem(static_cast<uint32_t>(position))->IsPredefined == 0 && !IsReadOnlyEntry(position);
}

// Silently only to drop a pending watermark.
void ApiControlSetWatermark::DeleteWatermark(bool silent) {
    if (m_pCurrentWM == nullptr || CurrentRecord()->IsPredefined != 0 || (silent && !m_bNewPending))
        return;
    if (!silent &&
        ShowMessageById(IDS_CONFIRM_DELETE, IDS_CONFIRM_DELETE_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;

    const bool listed = !m_bNewPending;
    ForgetCurrentWatermark();
    if (listed)
        m_pWMList->DeleteByIndex(m_CurrentIndex);
    CopyToField(m_pPrivateCopy->WatermarkName, L"");
    ListWatermarks();
    SwitchToEntry(kNoWatermarkEntry);
}

// 0 when the watermark that is being left must be mended first.
uint32_t ApiControlSetWatermark::OnWatermarkSelChange() {
    const ScopedFlag changing{m_bChangingSelection, true};
    const ComboBox list{m_hDlg, IDC_WATERMARK_LIST};
    const int picked = list.Selection();
    // A watermark whose content the user cannot mend must not hold them captive, nor one whose image file has gone:
    // only a path that the user has given is checked.
    const bool mayLeave = !CurrentControlStates().content ||
                          (m_bNewPending ? CheckEdits() : (!IsImagePathEdited() || CheckImageFile()) && CheckContent());
    if (mayLeave && picked != ComboBox::kNoEntry) {
        if (m_bNewPending)
            LeavePendingWatermark(picked);
        else
            SwitchToEntry(picked);
    }
    list.Select(m_WMComboSel);
    return mayLeave ? 1 : 0;
}

// An open list follows the mouse without telling of a selection change, and the page lets its keys move it alone: its
// entry is taken or dropped only as it closes. A change that is still running, for example behind a question, puts the
// list right itself.
void ApiControlSetWatermark::OnWatermarkListClosed(bool confirmed) {
    const ComboBox list{m_hDlg, IDC_WATERMARK_LIST};
    if (m_bChangingSelection || !TakesCommands() || list.Selection() == m_WMComboSel)
        return;
    if (!confirmed)
        list.Select(m_WMComboSel);
    else if (OnWatermarkSelChange() != 0)
        NoteChange();
}

void ApiControlSetWatermark::LeavePendingWatermark(int picked) {
    // Saving moves the entries, and an overwrite takes one out, whose name then leads to the stored watermark. A
    // predefined watermark can have the name of one of the user's, so the record tells them apart.
    const WMSettingsRecord* pickedRecord =
        picked > kPendingEntry ? m_NameArray.GetItem(m_pWMList->GetCount() + kPendingEntry - picked) : nullptr;
    const std::wstring pickedName = ComboBox{m_hDlg, IDC_WATERMARK_LIST}.Text(picked);
    switch (AskToSave(MB_YESNOCANCEL)) {
        case IDYES:
            if (SaveWatermark() == 0 || picked == kPendingEntry)
                break;
            if (picked == kNoWatermarkEntry) {
                SwitchToEntry(picked);
            } else {
                const int32_t position = FindRecord(pickedRecord);
                SwitchToEntry(EntryOfPosition(position != kNotListed ? position : FindWatermark(pickedName.c_str())));
            }
            break;
        case IDNO:
            DeleteWatermark(true);
            break;
        default:
            FocusItem(IDC_WATERMARK_LIST);
            break;
    }
}

void ApiControlSetWatermark::SwitchToEntry(int entry) {
    SelectWatermark(entry);
    ShowCurrentWatermark();
    FocusItem(IDC_WATERMARK_LIST);
}

// A watermark that New has started, or edits of the current one that Save could store. Apply asks about them, and
// nothing that the page does on its own drops them.
bool ApiControlSetWatermark::HasUnsavedEdits() const {
    return m_pCurrentWM != nullptr && (m_bNewPending || IsItemEnabled(IDC_SAVE));
}

// Whether the current watermark can be stored. If not, the user has been told, and the focus is where to mend it.
bool ApiControlSetWatermark::CheckEdits() {
    return CheckImageFile() && CheckName() && CheckContent();
}

bool ApiControlSetWatermark::CheckName() {
    if (!TrimmedItemText(IDC_NAME, kNameCapacity).empty())
        return true;
    Complain(IDS_NAME_MISSING);
    FocusItem(IDC_NAME);
    return false;
}

bool ApiControlSetWatermark::CheckContent() {
    if (!TrimmedItemText(IDC_TEXT, kNameCapacity).empty() || !TrimmedItemText(IDC_IMAGE_PATH, kTextCapacity).empty())
        return true;
    Complain(IDS_CONTENT_MISSING);
    FocusItem(CurrentNumber(kItemIsImage) != 0 ? IDC_IMAGE_PATH : IDC_TEXT);
    return false;
}
