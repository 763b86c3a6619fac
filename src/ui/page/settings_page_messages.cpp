// The page's dialog procedure.

#include <windowsx.h>

#include <algorithm>

#include "base/exception_barrier.h"
#include "base/handles.h"
#include "base/rounding.h"
#include "host/resource_ids.h"
#include "preview/draw_preview.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"
#include "ui/host_help.h"
#include "ui/page/settings_page.h"

namespace {

POINT MousePosition(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

UINT OwnerDrawnItemWidth(uint8_t language) {
    constexpr UINT kGerman = 90;
    constexpr UINT kRussian = 105;
    constexpr UINT kOther = 75;
    if (language == LANG_GERMAN)
        return kGerman;
    return language == LANG_RUSSIAN ? kRussian : kOther;
}

}  // namespace

INT_PTR ApiControlSetWatermark::PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* page = UserDataOf<ApiControlSetWatermark>(window);
    return page != nullptr ? page->OnMessage(message, wParam, lParam) : 0;
}

INT_PTR ApiControlSetWatermark::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return TRUE;
        case WM_HELP:
            ShowBigHelp(ParameterAs<const HELPINFO*>(lParam), kPageHelpId);
            return TRUE;
        case WM_CONTEXTMENU:
            ShowSmallHelp(ParameterAs<HWND>(wParam), kPageHelpId);
            return TRUE;
        case WM_COMMAND:
            OnCommand(wParam);
            OnControlCommand(ParameterAs<HWND>(lParam));
            break;
        case WM_NOTIFY:
            OnNotify(ParameterAs<const NMHDR*>(lParam));
            break;
        case WM_MEASUREITEM:
            OnMeasureItem(ParameterAs<MEASUREITEMSTRUCT*>(lParam));
            break;
        case WM_DRAWITEM:
            OnPageDrawItem();
            break;
        case WM_HOTKEY:
            OnHotKey(HIWORD(lParam));
            break;
        case kWatermarkListClosed:
            OnWatermarkListClosed(wParam != 0);
            break;
        case WM_DESTROY:
            OnPageDestroy();
            break;
        default:
            OnMouseMessage(message, MousePosition(lParam));
            break;
    }
    return FALSE;
}

void ApiControlSetWatermark::OnPaint() {
    {
        const PaintScope paint{m_hDlg};
        if (!paint)
            return;
        CatchAll([&] {
            DrawPngIcons(&paint.Paint());
            if (RectVisible(paint.get(), &m_rcPreview))
                PaintPreview(paint.Paint());
        });
    }
    if (m_RefreshEdits && m_pCurrentWM != nullptr)
        RefreshFieldsAfterPaint();
}

void ApiControlSetWatermark::PaintPreview(const PAINTSTRUCT& paint) {
    FetchDeviceMode();
    CDrawPreview preview(m_hDlg, m_pDriverSettings, EnvironmentOf(m_pOwner), HostOf(m_pOwner), m_pDevMode, m_pCurrentWM,
                         m_bWatermarkOn ? 1 : 0, m_hResModule);
    preview.DrawPreviewControl(&paint, IDC_PREVIEW);
    m_CellWidth = preview.GetCellWidth();
    m_CellHeight = preview.GetCellHeight();

    POINT anchor{};
    preview.GetAnchorPoint(&anchor);
    const RECT control = ItemRect(m_hDlg, IDC_PREVIEW);
    m_ptAnchor = {SaturateToInt(int64_t{anchor.x} + control.left), SaturateToInt(int64_t{anchor.y} + control.top)};
}

bool ApiControlSetWatermark::RedrawPreview(HWND dialog) const {
    // A null window would stand for every window on the screen.
    return dialog != nullptr && InvalidateRect(dialog, &m_rcPreview, FALSE) && UpdateWindow(dialog);
}

void ApiControlSetWatermark::OnMeasureItem(MEASUREITEMSTRUCT* item) {
    constexpr UINT kMinimumHeight = 18;
    if (item == nullptr)
        return;
    m_UILanguage = LOWORD(AskHost(m_pOwner, &CApiDriverHost::GetUILanguage));
    item->itemHeight = std::max(item->itemHeight, kMinimumHeight);
    item->itemWidth = OwnerDrawnItemWidth(PrimaryLanguage(m_UILanguage));
}

bool ApiControlSetWatermark::OnNotify(const NMHDR* header) {
    if (header == nullptr)
        return false;
    const auto id = static_cast<int>(header->idFrom);
    if (header->code == static_cast<UINT>(NM_KEYDOWN) && id == IDC_STYLE_TOOLBAR) {
        OnToolbarKey();
        return true;
    }
    const NumericField* field = header->code == static_cast<UINT>(UDN_DELTAPOS) ? FindFieldBySpin(id) : nullptr;
    if (field != nullptr)
        OnSpinStep(*field, reinterpret_cast<const NMUPDOWN*>(header)->iDelta);
    return field != nullptr;
}

void ApiControlSetWatermark::OnHotKey(uint32_t key) const {
    constexpr std::pair<AccessKeyIndex, uint32_t> kButtons[] = {
        {kAccessKeyNew, IDC_NEW}, {kAccessKeyDelete, IDC_DELETE}, {kAccessKeyEdit, IDC_EDIT_BUTTON}};
    if (key == 0 || IsItemChecked(IDC_HOTKEYS_OFF))
        return;
    for (const auto& [index, id] : kButtons) {
        if (key == m_AccessKeys[index] && IsItemEnabled(id)) {
            FocusItem(id);
            PostMessageW(m_hDlg, WM_COMMAND, id, 0);
        }
    }
}
