// Moving and rotating the watermark on the preview, and the two buttons that choose between them.

#include "base/handles.h"
#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/page/settings_page.h"
#include "ui/rules/drag_geometry.h"

namespace {

// Also the size of a cell of the tool strip: rotate and move side by side, the chosen ones in the lower row.
constexpr int kToolSize = 20;
// From the preview's bottom right corner to a button's top left one.
constexpr int kMoveToolInset = 22;
constexpr int kRotateToolInset = 43;

bool IsStrictlyInside(const RECT& area, POINT point) {
    return point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
}

}  // namespace

// A sheet of several pages has no anchor to turn about. The host's other pages can change that number.
void ApiControlSetWatermark::UpdateToolButtons() {
    HWND preview = DialogItem(m_hDlg, IDC_PREVIEW);
    RECT area{};
    if (!GetClientRect(preview, &area))
        return;
    auto& [rotate, move] = m_ToolButtons;
    const LONG top = area.bottom - kMoveToolInset;
    if (m_pDriverSettings != nullptr && m_pDriverSettings->PagesPerSheet == 1) {
        CreateToolButton(rotate, preview, {area.right - kRotateToolInset, top}, Tool::kRotate, IDC_ROTATE_TOOL);
    } else if (HWND window = rotate.subclass.Window()) {
        DestroyWindow(window);
        SelectTool(Tool::kMove);
    }
    CreateToolButton(move, preview, {area.right - kMoveToolInset, top}, Tool::kMove, IDC_MOVE_TOOL);
}

// A button that exists is kept.
void ApiControlSetWatermark::CreateToolButton(ToolButton& button, HWND preview, POINT at, Tool tool, int id) {
    if (button.subclass.Window() != nullptr)
        return;
    button.tool = tool;
    button.pressed = false;
    button.page = this;
    HWND window = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, at.x, at.y, kToolSize, kToolSize, preview,
                                  ParameterAs<HMENU>(INT_PTR{id}), m_hResModule, nullptr);
    button.subclass.Attach<ToolButtonProc>(window, &button);
}

LRESULT ApiControlSetWatermark::ToolButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* button = WindowSubclass::ObjectOf<ToolButton>(window);
    if (button == nullptr)
        return 0;
    if (message == WM_PAINT) {
        if (const PaintScope paint{window})
            button->page->DrawToolButton(paint.get(), button->tool);
        return 1;
    }
    // A static control would let the click through.
    if (message == WM_NCHITTEST)
        return HTCLIENT;
    if (message == WM_LBUTTONDOWN) {
        button->pressed = true;
        SetCapture(window);
    } else if (message == WM_LBUTTONUP && std::exchange(button->pressed, false)) {
        ReleaseCapture();
        button->page->SelectTool(button->tool);
    }
    return button->subclass.CallPrevious(message, wParam, lParam);
}

void ApiControlSetWatermark::DrawToolButton(HDC dc, Tool tool) const {
    const UniqueDC strip{CreateCompatibleDC(dc)};
    if (const ScopedSelection selected{strip.get(), m_hToolBitmap.get()}) {
        BitBlt(dc, 0, 0, kToolSize, kToolSize, strip.get(), tool == Tool::kMove ? kToolSize : 0,
               tool == m_CurrentTool ? kToolSize : 0, SRCCOPY);
    }
}

void ApiControlSetWatermark::SelectTool(Tool tool) {
    m_CurrentTool = tool;
    RedrawWindow(m_hDlg, &m_rcPreview, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void ApiControlSetWatermark::OnMouseMessage(UINT message, POINT at) {
    if (message == WM_LBUTTONDOWN) {
        const RECT preview = ItemRect(m_hDlg, IDC_PREVIEW);
        if (m_pCurrentWM != nullptr && m_CurrentTool != Tool::kNone && PtInRect(&preview, at)) {
            SetCapture(m_hDlg);
            BeginPreviewDrag(m_CurrentTool, at);
        }
    } else if (message == WM_MOUSEMOVE) {
        TrackPreviewDrag(at);
    } else if (message == WM_LBUTTONUP) {
        if (GetCapture() == m_hDlg)
            ReleaseCapture();
        EndPreviewDrag();
    } else if (message == WM_CAPTURECHANGED) {
        // Another window has taken the mouse, so the button's release will not come here.
        EndPreviewDrag();
    }
}

void ApiControlSetWatermark::BeginPreviewDrag(Tool tool, POINT at) {
    m_DragTool = tool;
    m_bDragging = true;
    m_ptDragStart = at;
    m_DragStartOffset = {CurrentNumber(kItemOffsetX), CurrentNumber(kItemOffsetY)};
    m_DragStartAngle = CurrentNumber(kItemAngle);
}

// The result depends on where the drag began and where the mouse is, not on its way there.
void ApiControlSetWatermark::TrackPreviewDrag(POINT at) {
    m_ptDragCurrent = at;
    m_bInDragArea = IsStrictlyInside(m_rcDragArea, at);
    WMSettingsRecord* record = CurrentRecord();
    if (!m_bDragging || !m_bInDragArea || record == nullptr || IsLocked() || IsCurrentReadOnly() ||
        IsFittedImage(*record))
        return;
    if (m_DragTool == Tool::kMove)
        record->Centered = 0;
    if (at.x == m_ptDragStart.x && at.y == m_ptDragStart.y)
        return;
    EnableControl(m_hDlg, IDC_SAVE);

    if (m_DragTool == Tool::kRotate) {
        if (const std::optional<int32_t> angle = DraggedAngle(m_DragStartAngle, m_ptDragStart, at, m_ptAnchor)) {
            record->Angle = *angle;
            ShowDraggedPosition();
        }
    } else if (const auto offset = DraggedOffset(m_DragStartOffset, m_ptDragStart, at, {m_CellWidth, m_CellHeight})) {
        record->OffsetX = offset->x;
        record->OffsetY = offset->y;
        ShowDraggedPosition();
    } else {
        m_bInDragArea = false;
    }
}

void ApiControlSetWatermark::EndPreviewDrag() {
    if (std::exchange(m_bDragging, false) && m_pCurrentWM != nullptr && !IsFittedImage(*CurrentRecord()))
        ShowDraggedPosition();
}

// The preview comes first, since it moves the offsets of a watermark that turns about its corner.
void ApiControlSetWatermark::ShowDraggedPosition() {
    RedrawPreview(m_hDlg);
    RefreshAngleField();
    RefreshOffsetFields();
}
