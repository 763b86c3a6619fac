// The page's dialog items. An item that the template leaves out is passed over.

#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/page/settings_page.h"

void ApiControlSetWatermark::EnableControl(HWND dialog, uint32_t id) {
    EnableItem(dialog, id, true);
}

void ApiControlSetWatermark::DisableControl(HWND dialog, uint32_t id) {
    EnableItem(dialog, id, false);
}

void ApiControlSetWatermark::ShowControl(HWND dialog, uint32_t id) {
    ShowItem(dialog, id, true);
}

void ApiControlSetWatermark::HideControl(HWND dialog, uint32_t id) {
    ShowItem(dialog, id, false);
}

void ApiControlSetWatermark::GrowControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy) {
    GrowItem(dialog, id, dx, dy);
}

void ApiControlSetWatermark::MoveControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy) {
    MoveItem(dialog, id, dx, dy);
}

void ApiControlSetWatermark::GetControlClientRect(uint32_t id, RECT* rect, HWND dialog) {
    *rect = ItemRect(dialog, id);
}

void ApiControlSetWatermark::RectToClient(HWND window, RECT* rect) {
    MapRectToClient(window, rect);
}

uint32_t ApiControlSetWatermark::HitTestControl(uint32_t id, uint32_t packedPoint, HWND dialog) {
    return HitTestItem(id, packedPoint, dialog);
}

bool ApiControlSetWatermark::EnableDlgItem(uint32_t id, bool enable) const {
    EnableItem(m_hDlg, id, enable);
    return DialogItem(m_hDlg, id) != nullptr;
}

void ApiControlSetWatermark::DisableListButtons() const {
    for (const uint32_t id : {IDC_NEW, IDC_DELETE, IDC_EDIT_BUTTON})
        DisableControl(m_hDlg, id);
}

void ApiControlSetWatermark::SetOffsetLabelState(uint8_t state) {
    if (std::exchange(m_OffsetLabelState, state) == state || m_hDlg == nullptr)
        return;
    for (const uint32_t id : {IDC_OFFSET_X_LABEL, IDC_OFFSET_Y_LABEL}) {
        const RECT label = ItemRect(m_hDlg, id);
        InvalidateRect(m_hDlg, &label, TRUE);
    }
}

void ApiControlSetWatermark::FocusItem(uint32_t id) const {
    if (IsItemEnabled(id))
        SetFocus(DialogItem(m_hDlg, id));
}

void ApiControlSetWatermark::SelectAllAndFocus(uint32_t id) const {
    FocusItem(id);
    SendToItem(id, EM_SETSEL, 0, -1);
}

LRESULT ApiControlSetWatermark::SendToItem(uint32_t id, UINT message, WPARAM wParam, LPARAM lParam) const {
    HWND item = DialogItem(m_hDlg, id);
    return item != nullptr ? SendMessageW(item, message, wParam, lParam) : 0;
}

DWORD ApiControlSetWatermark::SelectionStart(uint32_t id) const {
    return LOWORD(SendToItem(id, EM_GETSEL));
}

void ApiControlSetWatermark::SetCaret(uint32_t id, DWORD position) const {
    SendToItem(id, EM_SETSEL, position, position);
}

bool ApiControlSetWatermark::IsItemEnabled(uint32_t id) const {
    return IsWindowEnabled(DialogItem(m_hDlg, id)) != FALSE;
}

bool ApiControlSetWatermark::IsItemChecked(uint32_t id) const {
    return m_hDlg != nullptr && IsDlgButtonChecked(m_hDlg, static_cast<int>(id)) == BST_CHECKED;
}
