// Enabling the controls that the user may operate.

#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/page/settings_page.h"

// Works out what the user may operate and applies it to the dialog. The small tests for locks,
// read-only entries and the printer model feed `CurrentControlStates`, which gathers them with the
// current watermark into one argument for `DecideControlStates`. `UpdateControlStates` then
// spreads the answer over groups of controls, so a control belongs in the group whose condition it
// shares. A caller that wants Save to stay enabled must set it again after that call. The button
// that restores the defaults has its own switch in `OfferRestoreDefaults`.
bool ApiControlSetWatermark::IsLocked() const {
    return !m_bMayEdit || (m_pHostInfo != nullptr && m_pHostInfo->IsLocked());
}

bool ApiControlSetWatermark::ModelTakesWatermarks() const {
    // Without a host record the model is taken to support watermarks.
    return m_pHostInfo == nullptr || m_pHostInfo->ModelClass != HostInfoRecord::kModelWithoutWatermarks;
}

bool ApiControlSetWatermark::IsReadOnlyEntry(int32_t position) const {
    const WMListNode* node = m_pWMList->GetNodeByIndex(position);
    // A position without a node is not read-only. An entry from the shared store isn't either, as
    // the flag concerns the user's store.
    return m_bUserStoreReadOnly && node != nullptr && node->FromSharedStore == 0;
}

bool ApiControlSetWatermark::IsCurrentReadOnly() const {
    // While a new watermark is pending, `m_CurrentIndex` is not consulted, and the watermark
    // counts as editable even if the user's store is read-only.
    return m_pCurrentWM != nullptr && !m_bNewPending && IsReadOnlyEntry(m_CurrentIndex);
}

ControlStates ApiControlSetWatermark::CurrentControlStates() const {
    // The list shows one entry besides the stored watermarks, and one more for a pending new one:
    // 3 watermarks make 4 entries, or 5. The file is tested only for an image, so a text causes no
    // file access.
    return DecideControlStates({
        .watermark = CurrentRecord(),
        .listEntries = m_pWMList->GetCount() + (m_bNewPending ? 2U : 1U),
        .locked = IsLocked(),
        .readOnly = IsCurrentReadOnly(),
        .imageReadable = CurrentNumber(kItemIsImage) != 0 && CanReadFile(CurrentRecord()->ImagePath),
        .colorOutput = m_bColorOutput,
        .fixedIntensity = HasFixedIntensity(),
        .modelTakesWatermarks = ModelTakesWatermarks(),
    });
}

// Save is disabled afterwards; the next edit enables it.
void ApiControlSetWatermark::UpdateControlStates() {
    // The list must exist before the states are worked out, as they count its entries.
    if (m_hDlg == nullptr || !m_pWMList)
        return;
    const ControlStates states = CurrentControlStates();
    const auto enable = [this](bool enabled, std::initializer_list<uint32_t> ids) {
        for (const uint32_t id : ids)
            EnableDlgItem(id, enabled);
    };
    enable(states.list, {IDC_WATERMARK_LABEL, IDC_WATERMARK_LIST});
    enable(states.create, {IDC_NEW});
    enable(states.content, {IDC_DELETE, IDC_NAME_LABEL, IDC_NAME, IDC_TEXT_LABEL, IDC_TEXT, IDC_IMAGE_PATH_LABEL,
                            IDC_IMAGE_PATH, IDC_BROWSE});
    enable(states.textAttributes, {IDC_FONT_LABEL, IDC_FONT, IDC_TEXT_SIZE, IDC_SIZE_SPIN, IDC_STYLE_TOOLBAR,
                                   IDC_COPIES_LABEL, IDC_COPIES, IDC_COPIES_SPIN, IDC_COLOR_LABEL, IDC_COLOR});
    enable(states.spacing, {IDC_SPACING_LABEL, IDC_SPACING, IDC_SPACING_SPIN, IDC_SPACING_UNIT});
    enable(states.imageSize, {IDC_SCALE_LABEL, IDC_SCALE_ICON, IDC_SCALE, IDC_SCALE_SPIN, IDC_FIT_TO_PAGE});
    enable(states.imageColor, {IDC_IMAGE_COLOR_LABEL, IDC_IMAGE_COLOR});
    enable(states.intensity, {IDC_INTENSITY_LABEL, IDC_INTENSITY_ICON, IDC_INTENSITY, IDC_INTENSITY_SPIN});
    enable(states.position, {IDC_OFFSET_X_LABEL, IDC_OFFSET_X_ICON, IDC_OFFSET_X, IDC_OFFSET_X_SPIN, IDC_OFFSET_Y_LABEL,
                             IDC_OFFSET_Y_ICON, IDC_OFFSET_Y, IDC_OFFSET_Y_SPIN, IDC_ANGLE_LABEL, IDC_ANGLE_ICON,
                             IDC_ANGLE, IDC_ANGLE_SPIN, IDC_ANCHOR_AT_CENTER});
    enable(states.preview, {IDC_PREVIEW});
    // The two tools are children of the preview window, not of the dialog, and are shown or hidden
    // instead of enabled.
    for (const uint32_t tool : {IDC_ROTATE_TOOL, IDC_MOVE_TOOL})
        ShowItem(DialogItem(m_hDlg, IDC_PREVIEW), tool, states.preview);
    // Enabling the toolbar window doesn't change the state of the buttons in it, so they are set
    // separately.
    ShowStyleButtons();
    DisableControl(m_hDlg, IDC_SAVE);
}

// An image that the user scales, moves or turns is no longer fitted to the page.
void ApiControlSetWatermark::ReleaseFitToPage(int editId) {
    const std::wstring text = ItemText(m_hDlg, editId, kTextCapacity);
    // For the scale, any text ends the fit, even "0"; only an emptied field doesn't. For the other
    // fields 0 leaves the fit as it is, while an angle of 15 ends it.
    const bool releases = editId == IDC_SCALE ? !text.empty() : ReadLeadingInteger(text) != 0;
    if (!releases || !IsItemChecked(IDC_FIT_TO_PAGE))
        return;
    // Both numbers are set before the check boxes are refreshed, because these are read back from
    // the record.
    m_pCurrentWM->SetNumber(kItemImageFitToPage, 0);
    m_pCurrentWM->SetNumber(kItemAnchorAtCenter, 1);
    RefreshCheckBox(IDC_FIT_TO_PAGE);
    RefreshCheckBox(IDC_ANCHOR_AT_CENTER);
    UpdateControlStates();
}

void ApiControlSetWatermark::OfferRestoreDefaults(bool offer) {
    // Only an offer can be refused, and then the earlier state of the button stays. Withdrawing
    // the offer passes in every case.
    if (offer && !m_bAnsiHostRestore && !m_bMayEdit)
        return;
    m_bRestoreEnabled = offer;
    EnableDlgItem(IDC_RESTORE_DEFAULTS, offer);
}
