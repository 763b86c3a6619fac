// The numeric fields. A value is stored as soon as it is typed; a spin only rewrites its field's text.

#include <algorithm>

#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/page/scoped_flag.h"
#include "ui/page/settings_page.h"

namespace {

constexpr int32_t kFullIntensity = 100;
// Behind the longest value of any field.
constexpr DWORD kCaretAtEnd = 4;

void WriteNumber(HWND dialog, const NumericField& field, int32_t value) {
    SetItemText(dialog, field.editId, std::to_wstring(value).c_str());
}

}  // namespace

void ApiControlSetWatermark::OnNumericCommand(const NumericField& field, uint32_t code) {
    const WMItem item = field.item;
    const bool heeded = code == EN_CHANGE || code == EN_KILLFOCUS || item == kItemSize;
    if (m_bUpdating || !heeded || !OnNumericEdit(field, code))
        return;

    if (item == kItemAngle || item == kItemOffsetX || item == kItemOffsetY || item == kItemImageScale)
        ReleaseFitToPage(field.editId);
    if (item == kItemCopies) {
        m_pCurrentWM->SetNumber(kItemRecalcSpacing, 1);
        m_RefreshEdits = true;
        UpdateSpacingControls();
    }
    NoteEdit(item == kItemSize ? Repaint::kGeometry : Repaint::kPreview);
    // The preview has turned the watermark about its starting corner, which moves its centre.
    if (item == kItemAngle && CurrentNumber(kItemAnchorAtCenter) == 0)
        RefreshOffsetFields();
}

// True when the text differs from the stored value and was not refused. Only EN_CHANGE stores it.
bool ApiControlSetWatermark::OnNumericEdit(const NumericField& field, uint32_t code) {
    if (m_pCurrentWM == nullptr || (field.item == kItemImageIntensity && HasFixedIntensity()))
        return false;
    const std::wstring text = ItemText(m_hDlg, field.editId, kTextCapacity);
    const int32_t shown = ShownValue(field);
    if (text == std::to_wstring(shown))
        return false;
    if (text.empty()) {
        // It is tolerated only while the user is typing.
        if (code == EN_KILLFOCUS)
            RestoreNumericField(field);
        return false;
    }
    if (code != EN_CHANGE)
        return true;
    if (field.checksCharacters && !IsNumericText(text.c_str())) {
        RestoreNumericField(field);
        return false;
    }

    const int32_t typed = ReadLeadingInteger(text);
    const int32_t value = std::clamp(typed, field.minimum, field.ShownMaximum(IsMetric()));
    if (value != typed) {
        const ScopedFlag updating{m_bUpdating, true};
        WriteNumber(m_hDlg, field, value);
        SetCaret(field.editId, kCaretAtEnd);
    }
    if (value != shown)
        m_pCurrentWM->SetNumber(field.item, field.ToStored(value, IsMetric()));
    return true;
}

void ApiControlSetWatermark::OnSpinStep(const NumericField& field, int32_t delta) {
    if (m_pCurrentWM != nullptr)
        WriteNumber(m_hDlg, field, field.Step(ShownValue(field), delta));
}

// Leaves the caret where the refused character was typed.
void ApiControlSetWatermark::RestoreNumericField(const NumericField& field) {
    const DWORD caret = SelectionStart(field.editId);
    const ScopedFlag updating{m_bUpdating, true};
    WriteNumber(m_hDlg, field, ShownValue(field));
    SetCaret(field.editId, std::max<DWORD>(caret, 1) - 1);
}

void ApiControlSetWatermark::RefreshNumericField(int editId) {
    const NumericField& field = *FindFieldByEdit(editId);
    const bool fixed = field.item == kItemImageIntensity && HasFixedIntensity();
    const int32_t value = fixed ? kFullIntensity : ShownValue(field);
    const ScopedFlag updating{m_bUpdating, true};
    // Rewriting an equal text would move the caret of a user who is typing.
    if (ItemText(m_hDlg, editId, kTextCapacity) != std::to_wstring(value))
        WriteNumber(m_hDlg, field, value);
    if (!fixed)
        SendToItem(field.spinId, UDM_SETPOS, 0, MAKELPARAM(value, 0));
}

void ApiControlSetWatermark::RefreshAngleField() {
    RefreshNumericField(IDC_ANGLE);
    RefreshCheckBox(IDC_ANCHOR_AT_CENTER);
}

void ApiControlSetWatermark::RefreshOffsetFields() {
    for (const int id : {IDC_OFFSET_X, IDC_OFFSET_Y}) {
        SetSpinRange(*FindFieldByEdit(id));
        RefreshNumericField(id);
    }
}

// Shows the values that the preview has written back into the watermark.
void ApiControlSetWatermark::RefreshFieldsAfterPaint() {
    m_RefreshEdits = false;
    RefreshAngleField();
    RefreshOffsetFields();
    const bool isImage = CurrentNumber(kItemIsImage) != 0;
    RefreshNumericField(isImage ? IDC_SCALE : IDC_SPACING);
    if (isImage)
        SelectListFromRecord(IDC_IMAGE_COLOR);
}

// The range runs backward: the control's upper limit is the field's minimum.
void ApiControlSetWatermark::SetSpinRange(const NumericField& field) const {
    SendToItem(field.spinId, UDM_SETRANGE, 0, MAKELPARAM(field.minimum, field.ShownMaximum(IsMetric())));
}

void ApiControlSetWatermark::UpdateSpacingControls() const {
    for (const uint32_t id : {IDC_SPACING_SPIN, IDC_SPACING, IDC_SPACING_LABEL, IDC_SPACING_UNIT})
        EnableDlgItem(id, m_pCurrentWM != nullptr && CurrentNumber(kItemCopies) != 1);
}

int32_t ApiControlSetWatermark::ShownValue(const NumericField& field) const {
    return field.ToShown(CurrentNumber(field.item), IsMetric());
}

bool ApiControlSetWatermark::IsNumericText(const wchar_t* text) {
    return text != nullptr && LooksNumeric(text);
}
