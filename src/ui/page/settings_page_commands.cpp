// From a control's notification to its handler.

#include "host/resource_ids.h"
#include "preview/preview_state.h"
#include "ui/dialog_items.h"
#include "ui/page/combo_box.h"
#include "ui/page/settings_page.h"

// 0 for a control that has no handler, and for a refused change of the selection.
uint32_t ApiControlSetWatermark::OnCommand(WPARAM wParam) {
    const int id = LOWORD(wParam);
    const uint32_t code = HIWORD(wParam);
    if (!TakesCommands())
        return 0;

    switch (id) {
        case IDC_WATERMARK_LIST:
        case IDC_NEW:
        case IDC_DELETE:
        case IDC_SAVE:
        case IDC_RESTORE_DEFAULTS:
            return OnListCommand(id, code);
        case IDC_PAGE_SELECTION:
        case IDC_PAGE_LIST:
        case IDC_FIRST_PAGE:
            OnPagesCommand(id, code);
            return 1;
        default:
            return m_pCurrentWM == nullptr || OnEditorCommand(id, code) ? 1 : 0;
    }
}

uint32_t ApiControlSetWatermark::OnListCommand(int id, uint32_t code) {
    if (id == IDC_WATERMARK_LIST && code == CBN_SELCHANGE) {
        // Keys move the highlight of an open list; only its closing takes the entry, so that a question about the
        // watermark being left comes once, and keys typed on do not answer it.
        if (ComboBox{m_hDlg, IDC_WATERMARK_LIST}.IsDropped())
            return 1;
        if (OnWatermarkSelChange() == 0)
            return 0;
        NoteChange();
    } else if (id == IDC_WATERMARK_LIST && code == CBN_DROPDOWN) {
        FitWatermarkDropWidth();
    } else if (id == IDC_WATERMARK_LIST && (code == CBN_SELENDOK || code == CBN_SELENDCANCEL)) {
        // The selection change that a click in the list causes comes after this, so the check waits for it.
        PostMessageW(m_hDlg, kWatermarkListClosed, code == CBN_SELENDOK ? 1 : 0, 0);
    } else if (id == IDC_NEW) {
        NewWatermark();
    } else if (id == IDC_DELETE) {
        DeleteWatermark(false);
    } else if (id == IDC_SAVE) {
        if (SaveWatermark() != 0)
            FocusItem(IDC_WATERMARK_LIST);
    } else if (id == IDC_RESTORE_DEFAULTS && !IsLocked()) {
        // The keyboard would be dead on a disabled button.
        FocusItem(IDC_WATERMARK_LIST);
        RestoreDefaults();
        OfferRestoreDefaults(false);
    }
    return 1;
}

void ApiControlSetWatermark::OnPagesCommand(int id, uint32_t code) {
    if (id == IDC_PAGE_SELECTION && code == CBN_SELCHANGE)
        OnPageSelectionChange();
    else if (id == IDC_PAGE_LIST && code == EN_CHANGE)
        OnPageListChange();
    else if (id == IDC_PAGE_LIST && code == EN_KILLFOCUS)
        UpdateFirstPageCheck(CanChoosePages());
    else if (id == IDC_FIRST_PAGE)
        OnFirstPageCheck();
}

// The controls that edit the current watermark, of which there is one.
bool ApiControlSetWatermark::OnEditorCommand(int id, uint32_t code) {
    if (const NumericField* field = FindFieldByEdit(id))
        OnNumericCommand(*field, code);
    else if (id == IDC_NAME && code == EN_CHANGE)
        OnNameChange();
    else if (id == IDC_TEXT && code == EN_CHANGE)
        OnTextChange();
    else if (id == IDC_IMAGE_PATH && code == EN_CHANGE)
        NoteEdit(Repaint::kNothing);
    else if (id == IDC_FONT && code == CBN_SELCHANGE)
        OnFontSelChange();
    else if (id == IDC_COLOR && code == CBN_SELCHANGE)
        OnColorSelChange();
    else if (id == IDC_IMAGE_COLOR && code == CBN_SELCHANGE)
        OnImageColorSelChange();
    else if (id == IDC_BOLD || id == IDC_ITALIC)
        OnStyleCommand();
    else if (id == IDC_BROWSE)
        BrowseImageFile();
    else if (id == IDC_ANCHOR_AT_CENTER)
        OnAnchorCheck();
    else if (id == IDC_FIT_TO_PAGE)
        OnFitToPageCheck();
    else
        return false;
    return true;
}

// The name is the list's key, so only Save stores it.
void ApiControlSetWatermark::OnNameChange() {
    if (ItemText(m_hDlg, IDC_NAME, kNameCapacity) != m_pCurrentWM->GetText(kItemName))
        NoteEdit(Repaint::kNothing);
}

// Typing a text makes an image watermark a new text watermark of the same name.
void ApiControlSetWatermark::OnTextChange() {
    const std::wstring text = ItemText(m_hDlg, IDC_TEXT, kNameCapacity);
    if (text == m_pCurrentWM->GetText(kItemText))
        return;
    m_pCurrentWM->SetText(kItemText, text);

    if (!text.empty() && CurrentNumber(kItemIsImage) != 0) {
        CWMSettings defaults;
        if (!MakeDefaults(defaults))
            return;
        defaults.SetText(kItemText, text);
        defaults.SetText(kItemName, m_pCurrentWM->GetText(kItemName));
        m_pCurrentWM->SetRecord(defaults.GetRecord());
        ShowChangedContent();
    }
    NoteEdit(Repaint::kGeometry);
}

// A fitted image has no anchor of its own, so the two check boxes exclude each other.
void ApiControlSetWatermark::OnAnchorCheck() {
    const bool anchored = IsItemChecked(IDC_ANCHOR_AT_CENTER);
    const bool releasesFit = anchored && IsItemChecked(IDC_FIT_TO_PAGE);
    if (releasesFit) {
        m_pCurrentWM->SetNumber(kItemImageFitToPage, 0);
        RefreshCheckBox(IDC_FIT_TO_PAGE);
        UpdateControlStates();
    }
    if (releasesFit || anchored != (CurrentNumber(kItemAnchorAtCenter) != 0)) {
        m_pCurrentWM->SetNumber(kItemAnchorAtCenter, anchored ? 1 : 0);
        NoteEdit(Repaint::kPreview);
    }
}

void ApiControlSetWatermark::OnFitToPageCheck() {
    constexpr uint32_t kTrueSize = 100;
    const bool fit = IsItemChecked(IDC_FIT_TO_PAGE);
    WMSettingsRecord& record = *CurrentRecord();
    if (fit == (record.ImageFitToPage != 0))
        return;

    if (fit)
        record.OffsetX = record.OffsetY = record.Angle = 0;
    else
        record.ImageScale = kTrueSize;
    record.ImageFitToPage = fit ? 1 : 0;
    record.AnchorAtCenter = fit ? 0 : 1;
    ShowChangedContent();
    NoteEdit(Repaint::kNothing);
}

// What follows every edit of the current watermark.
void ApiControlSetWatermark::NoteEdit(Repaint repaint) {
    if (!m_bTrackEdits)
        return;
    EnableControl(m_hDlg, IDC_SAVE);
    if (repaint == Repaint::kGeometry)
        g_PreviewDirty = true;
    if (repaint != Repaint::kNothing)
        RedrawPreview(m_hDlg);
    NoteChange();
}

void ApiControlSetWatermark::NoteChange() {
    m_bChanged = m_bChanged || !m_bInitializing;
}
