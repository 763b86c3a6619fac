// The pages that get the watermark: the page selection, the page list and the first-page check box.

#include <algorithm>

#include "base/bounded_string.h"
#include "host/resource_ids.h"
#include "ui/page/combo_box.h"
#include "ui/page/scoped_flag.h"
#include "ui/page/settings_page.h"
#include "ui/rules/label_text.h"
#include "ui/rules/page_ranges.h"

namespace {

// In the order of `PageSelectionMode`.
constexpr uint32_t kSelectionNames[] = {IDS_PAGES_ALL, IDS_PAGES_FIRST, IDS_PAGES_ALL_BUT_FIRST, IDS_PAGES_LISTED};

// Writing to an edit makes it report a change, so both callers raise `m_bRestoringPageList` first;
// without that, `OnPageListChange` would take the page's own writing for typing. The temporary
// string supplies the terminating zero that a view need not have.
void WritePageList(HWND dialog, const WatermarkPrivateData& block) {
    if (HWND edit = DialogItem(dialog, IDC_PAGE_LIST))
        SetWindowTextA(edit, std::string{FieldText(block.PageList)}.c_str());
}

}  // namespace

void ApiControlSetWatermark::FillPageSelectionList(HWND dialog) const {
    const ComboBox list{dialog, IDC_PAGE_SELECTION};
    list.Clear();
    // The entries go in by array order, so that an entry's index can serve as the mode:
    // `OnPageSelectionChange` stores the index and `ShowPageRange` selects by it.
    for (const uint32_t name : kSelectionNames)
        list.Append(WithoutMnemonic(HostString(name), m_UILanguage));
}

void ApiControlSetWatermark::OnPageSelectionChange() {
    // A negative index is raised to 0, the first entry, so that no negative mode gets into the
    // block.
    m_pPrivateCopy->PageSelection = std::max(ComboBox{m_hDlg, IDC_PAGE_SELECTION}.Selection(), 0);
    NoteChange();
    // Comes after the block has the new mode, since the controls are set from the block and not
    // from the combo box.
    UpdatePageRangeControls();
}

// The block takes each text that passes the typing check; any other is replaced by the block's.
void ApiControlSetWatermark::OnPageListChange() {
    if (m_bRestoringPageList)
        return;
    const std::string text = NarrowItemText(m_hDlg, IDC_PAGE_LIST, kTextCapacity);
    // A text that the block already holds is no change, and must not offer the defaults.
    if (text == FieldText(m_pPrivateCopy->PageList))
        return;
    if (CheckPageListChars(text)) {
        CopyToField(m_pPrivateCopy->PageList, text);
        OfferRestoreDefaults(true);
        return;
    }
    // Read before the rewriting, which resets the caret.
    const DWORD caret = SelectionStart(IDC_PAGE_LIST);
    const ScopedFlag restoring{m_bRestoringPageList, true};
    WritePageList(m_hDlg, *m_pPrivateCopy);
    // The refused character had moved the caret on by one. With "12" in the block and an "x" typed
    // after the 1, the caret is at 2 and goes back to 1. A caret of 0 is first raised to 1, so the
    // unsigned subtraction gives 0 and cannot wrap.
    SetCaret(IDC_PAGE_LIST, std::max<DWORD>(caret, 1) - 1);
}

void ApiControlSetWatermark::OnFirstPageCheck() {
    OfferRestoreDefaults(true);
    // The new state comes from the member and not from the control, whose check mark
    // `SetFirstPage` then rewrites.
    SetFirstPage(!m_bFirstPage);
    // With TRUE as the last argument, the first is the handle of the control to focus. Unlike
    // `SetFocus`, the message also keeps the dialog's default button in order.
    SendMessageW(m_hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(DialogItem(m_hDlg, IDC_FIRST_PAGE)), TRUE);
    NoteChange();
}

void ApiControlSetWatermark::UpdatePageRangeControls() {
    if (!m_pPrivateCopy)
        return;
    ShowPageRange();
    // Tested after `ShowPageRange`, which may have corrected the mode. The focus is moved here and
    // not there, so that a mere refresh of the page leaves it alone.
    if (m_pPrivateCopy->PageSelection == kListedPages)
        FocusItem(IDC_PAGE_LIST);
}

// Leaving the page-list mode discards the list.
void ApiControlSetWatermark::ShowPageRange() {
    // A reference, so that the correction of a mode out of range reaches the block too.
    int32_t& selection = m_pPrivateCopy->PageSelection;
    if (selection < kAllPages || selection > kListedPages)
        selection = kAllPages;
    ComboBox{m_hDlg, IDC_PAGE_SELECTION}.Select(selection);

    if (selection != kListedPages && m_pPrivateCopy->PageList[0] != '\0') {
        CopyToField(m_pPrivateCopy->PageList, "");
        OfferRestoreDefaults(true);
    }
    {
        const ScopedFlag restoring{m_bRestoringPageList, true};
        WritePageList(m_hDlg, *m_pPrivateCopy);
    }

    const bool enable = CanChoosePages();
    EnableDlgItem(IDC_PAGES_LABEL, enable);
    EnableDlgItem(IDC_PAGE_SELECTION, enable);
    EnableDlgItem(IDC_PAGE_LIST_LABEL, enable && selection == kListedPages);
    EnableDlgItem(IDC_PAGE_LIST, enable && selection == kListedPages);
    // Comes last, because the rule for the first page depends on the mode and the list as settled
    // above.
    UpdateFirstPageCheck(enable);
}

void ApiControlSetWatermark::UpdateFirstPageCheck(bool enable) {
    // Fetched before the driver settings are tested; without settings the user keeps the choice.
    FetchDeviceMode();
    const FirstPageRule rule =
        m_pDriverSettings != nullptr
            ? DecideFirstPage(*m_pDriverSettings, m_pPrivateCopy->PageSelection, IsFirstPageInList())
            : FirstPageRule::kUsersChoice;
    // A forced state overwrites the user's choice in the block as well. When the rule later leaves
    // the choice to the user, the box starts from the last forced state.
    if (rule != FirstPageRule::kUsersChoice)
        SetFirstPage(rule == FirstPageRule::kForcedOn);
    EnableDlgItem(IDC_FIRST_PAGE, enable && rule == FirstPageRule::kUsersChoice);
}

// Keeps the member, the block and the check mark in step. It doesn't note a change, which is left
// to the caller, as a refresh comes through here too.
void ApiControlSetWatermark::SetFirstPage(bool checked) {
    m_bFirstPage = checked;
    m_pPrivateCopy->FirstPageCheck = checked ? 1 : 0;
    SendToItem(IDC_FIRST_PAGE, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool ApiControlSetWatermark::IsFirstPageInList() const {
    return IsPageInList(1, FieldText(m_pPrivateCopy->PageList));
}

// False, with the focus on it, for a page list that is in use and invalid, unless the user has no way to mend it.
bool ApiControlSetWatermark::AcceptPageList(bool quietly) {
    // The null test must come first, as later terms read the block. Typing is held only to the
    // character check, so the list as a whole is validated here.
    if (!m_pPrivateCopy || IsLocked() || m_pPrivateCopy->WatermarkOn == 0 ||
        m_pPrivateCopy->PageSelection != kListedPages || ValidatePageList(FieldText(m_pPrivateCopy->PageList)))
        return true;
    // A quiet call leaves out only the sound and the message; the focus still moves and the result
    // is still false.
    if (!quietly) {
        MessageBeep(kDefaultBeep);
        Complain(IDS_BAD_PAGE_LIST);
    }
    SelectAllAndFocus(IDC_PAGE_LIST);
    return false;
}

bool ApiControlSetWatermark::CheckPageListChars(std::string_view text) {
    return IsTypablePageList(text);
}

bool ApiControlSetWatermark::ValidatePageList(std::string_view text) {
    return IsValidPageList(text);
}

bool ApiControlSetWatermark::ValidatePageRange(std::string_view item) {
    return IsValidPageRange(item);
}

bool ApiControlSetWatermark::IsPageInList(uint32_t page, std::string_view list) {
    return PageListHolds(page, list);
}
