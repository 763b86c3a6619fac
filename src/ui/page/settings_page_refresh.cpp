// Bringing the controls in line with the list, the block and the current watermark.

#include "host/resource_ids.h"
#include "preview/preview_state.h"
#include "store/output_rules.h"
#include "ui/host_access.h"
#include "ui/page/combo_box.h"
#include "ui/page/scoped_flag.h"
#include "ui/page/settings_page.h"

namespace {

// Writes the fields from the record, or empties them.
template <class Refresh>
void ShowFields(HWND dialog, std::initializer_list<int> editIds, bool apply, Refresh refresh) {
    for (const int id : editIds) {
        if (apply)
            refresh(id);
        else
            SetItemText(dialog, id, L"");
    }
}

}  // namespace

void ApiControlSetWatermark::RefreshPage(bool reload) {
    CApiDriverHost* host = HostOf(m_pOwner);
    if (!m_pPrivateCopy || !m_pWMList)
        return;
    // A visit to another page must not undo what the user has typed here. What another page copied into the device
    // mode is what the page shows, with the edits of the list's watermarks kept in the list.
    if (reload) {
        FetchDeviceMode();
        if (m_pDevMode == nullptr || m_pDriverSettings == nullptr || host == nullptr || host->GetHostInfo() == nullptr)
            return;
    }
    const bool showsBlock = reload && TakeBlockCopiedIn();
    const bool keepEdits = reload && HasUnsavedEdits() && !showsBlock;
    if (reload) {
        if (keepEdits)
            PointListAtHost(host);
        else
            ReloadWatermarkList(host);
    }
    FetchHostInfo();
    if (!keepEdits)
        FillWatermarkList();
    FitPageToHost(keepEdits);
    if (reload)
        m_bInitializing = false;
}

// The host's records of now, and what follows from them. `keepEdits` leaves the list's content, the fields that the
// user has edited and the state of Save as they are.
void ApiControlSetWatermark::FitPageToHost(bool keepEdits) {
    CApiDriverHost* host = HostOf(m_pOwner);
    m_pWMList->SetDriverSettings(m_pDriverSettings);
    // The one place where a refresh fits the list to the host's settings again, for a list that was kept as for one
    // just loaded.
    m_pWMList->RefitToMachine();
    m_bColorOutput = host != nullptr && IsColorOutput(*host, m_pDriverSettings);
    SetFirstPage(m_pPrivateCopy->FirstPageCheck != 0);

    if (!m_bWindowSetUp)
        return;
    if (!m_bMayEdit)
        DisableListButtons();
    UpdateToolButtons();
    if (keepEdits)
        ShowRefittedWatermark();
    else
        ShowCurrentWatermark();
}

// Saves, deletions and edits that are not applied yet exist only in the list, which is then kept as it is. Either way
// there is no current watermark until the next `FillWatermarkList`.
void ApiControlSetWatermark::ReloadWatermarkList(CApiDriverHost* host) {
    ForgetCurrentWatermark();
    PointListAtHost(host);
    if (!m_pWMList->HasUnstoredEdits())
        m_pWMList->LoadFromRegistry();
    m_WMCount = m_pWMList->GetCount();
}

// A host may hand another record at each refresh. One that fails to answer must not lift the lock.
void ApiControlSetWatermark::FetchHostInfo() {
    if (HostInfoRecord* hostInfo = AskHost(m_pOwner, &CApiDriverHost::GetHostInfo))
        m_pHostInfo = hostInfo;
}

// The list keeps its watermarks, and works with the host's records of now.
void ApiControlSetWatermark::PointListAtHost(CApiDriverHost* host) {
    m_pWMList->SetHost(host);
    m_pWMList->SetDriverSettings(m_pDriverSettings);
    m_pWMList->SetDefaultsMode(IsDefaultsMode());
    m_pWMList->SetNoAutoSave(m_bUserStoreReadOnly ? 1 : 0);
}

// After another watermark has become the current one. Save is disabled afterwards.
void ApiControlSetWatermark::ShowCurrentWatermark() {
    const ScopedFlag untracked{m_bTrackEdits, false};
    // Until they are rewritten, the fields hold the values of the previous watermark.
    const ScopedFlag updating{m_bUpdating, true};
    g_PreviewDirty = true;
    UpdateControlStates();
    RefreshEditControls();
    ShowPageRange();
    m_RefreshEdits = true;
    RedrawPreview(m_hDlg);
}

// After the host's settings have changed under edits that are not saved yet.
void ApiControlSetWatermark::ShowRefittedWatermark() {
    const bool saveEnabled = IsItemEnabled(IDC_SAVE);
    const ScopedFlag untracked{m_bTrackEdits, false};
    const ScopedFlag updating{m_bUpdating, true};
    g_PreviewDirty = true;
    UpdateControlStates();
    EnableDlgItem(IDC_SAVE, saveEnabled);
    ShowPageRange();
    if (m_pCurrentWM != nullptr && CurrentNumber(kItemIsImage) != 0) {
        FillImageColorList(m_hDlg);
        SelectListFromRecord(IDC_IMAGE_COLOR);
    } else if (m_pCurrentWM != nullptr) {
        // The list shows the face that the user chose, or again one of this machine's in place of a missing one.
        SelectListFromRecord(IDC_FONT);
        FillColorList(m_hDlg);
        SelectListFromRecord(IDC_COLOR);
    }
    // The paper may have changed: the preview draws anew, and the fields show what it has worked out.
    m_RefreshEdits = true;
    RedrawPreview(m_hDlg);
}

// After the current watermark has got another image, or has turned from an image into a text. A typed name stays.
void ApiControlSetWatermark::ShowChangedContent() {
    const ScopedFlag untracked{m_bTrackEdits, false};
    const ScopedFlag updating{m_bUpdating, true};
    g_PreviewDirty = true;
    UpdateControlStates();
    RefreshImageControls();
    RefreshTextControls();
    RefreshPositionControls();
    m_RefreshEdits = true;
    RedrawPreview(m_hDlg);
    EnableControl(m_hDlg, IDC_SAVE);
}

void ApiControlSetWatermark::RefreshEditControls() {
    const ScopedFlag untracked{m_bTrackEdits, false};
    SetItemText(m_hDlg, IDC_NAME, m_pCurrentWM != nullptr ? CurrentRecord()->Name : L"");
    RefreshImageControls();
    RefreshTextControls();
    RefreshPositionControls();
}

void ApiControlSetWatermark::RefreshImageControls() {
    const bool isImage = CurrentNumber(kItemIsImage) != 0;
    SetItemText(m_hDlg, IDC_IMAGE_PATH, isImage ? CurrentRecord()->ImagePath : L"");
    ShowFields(m_hDlg, {IDC_INTENSITY, IDC_SCALE}, isImage, [this](int id) { RefreshNumericField(id); });
    RefreshCheckBox(IDC_FIT_TO_PAGE);
    if (isImage) {
        FillImageColorList(m_hDlg);
        SelectListFromRecord(IDC_IMAGE_COLOR);
    } else {
        ComboBox{m_hDlg, IDC_IMAGE_COLOR}.Clear();
    }
}

void ApiControlSetWatermark::RefreshTextControls() {
    const bool isText = m_pCurrentWM != nullptr && CurrentNumber(kItemIsImage) == 0;
    // Rewriting the text while the user types it would move the caret.
    const wchar_t* text = isText ? CurrentRecord()->Text : L"";
    if (ItemText(m_hDlg, IDC_TEXT, kNameCapacity) != text)
        SetItemText(m_hDlg, IDC_TEXT, text);

    ShowFields(m_hDlg, {IDC_COPIES, IDC_SPACING, IDC_TEXT_SIZE}, isText, [this](int id) { RefreshNumericField(id); });
    ShowStyleButtons();
    if (isText) {
        FillFontCombo(m_hDlg);
        SelectListFromRecord(IDC_FONT);
        FillColorList(m_hDlg);
        SelectListFromRecord(IDC_COLOR);
    } else {
        ComboBox{m_hDlg, IDC_FONT}.Clear();
        ComboBox{m_hDlg, IDC_COLOR}.Clear();
    }
}

void ApiControlSetWatermark::RefreshPositionControls() {
    ShowFields(m_hDlg, {IDC_OFFSET_X, IDC_OFFSET_Y, IDC_ANGLE}, m_pCurrentWM != nullptr,
               [this](int id) { RefreshNumericField(id); });
    RefreshCheckBox(IDC_ANCHOR_AT_CENTER);
}

void ApiControlSetWatermark::RefreshCheckBox(uint32_t id) const {
    const bool checked = (id == IDC_ANCHOR_AT_CENTER && CurrentNumber(kItemAnchorAtCenter) != 0) ||
                         (id == IDC_FIT_TO_PAGE && m_pCurrentWM != nullptr && IsFittedImage(*CurrentRecord()));
    SendToItem(id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}
