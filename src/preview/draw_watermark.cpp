// What the drawings of a text and of an image have in common.
#include "preview/draw_preview.h"
#include "preview/preview_state.h"
#include "preview/sheet_geometry.h"
#include "preview/watermark_placement.h"
#include "store/wm_settings.h"

namespace {

constexpr int32_t kCenterMarkRadius = 2;

LastPosition RecallPosition() {
    return {g_PreviewDirty, g_LastAngle, {g_LastOriginX, g_LastOriginY}, {g_LastOffsetX, g_LastOffsetY}};
}

void RememberPosition(const LastPosition& position) {
    g_PreviewDirty = position.stale;
    g_LastAngle = position.angle;
    g_LastOriginX = position.corner.x;
    g_LastOriginY = position.corner.y;
    g_LastOffsetX = position.offset.x;
    g_LastOffsetY = position.offset.y;
}

}  // namespace

CDrawPreview::PageScope::PageScope(HDC dc, const PageBox& box, const RECT& sheet) : m_hDC{dc} {
    // A page that a shift has pushed past the sheet's left or top edge would otherwise spill onto the margin.
    RECT clip{};
    IntersectRect(&clip, &box.clip, &sheet);
    SetPageClip(dc, &clip);
    const auto [x, y] = box.center;
    Ellipse(dc, x - kCenterMarkRadius, y - kCenterMarkRadius, x + kCenterMarkRadius, y + kCenterMarkRadius);
    SetBkMode(dc, TRANSPARENT);
}

CDrawPreview::PageScope::~PageScope() {
    SetBkMode(m_hDC, OPAQUE);
    SetPageClip(m_hDC, nullptr);
}

void CDrawPreview::SetPageClip(HDC dc, const RECT* rect) {
    const UniqueRegion region{rect != nullptr ? CreateRectRgnIndirect(rect) : nullptr};
    SelectClipRgn(dc, region.get());
}

double CDrawPreview::WatermarkAngle() const {
    return static_cast<uint32_t>(m_pSettings->GetRecord()->Angle);
}

std::optional<PageBox> CDrawPreview::FindPageBox(const PageCellRecord& cell, const RECT& sheet) const {
    if (m_pDriverSettings->OutputPaperIndex == m_pDriverSettings->DocumentPaperIndex)
        return PageBoxOf(cell, sheet, Zoom(), std::nullopt);
    return PageBoxOf(cell, sheet, Zoom(), OrientedSize(m_DocumentPaper, IsPortraitDocument()));
}

POINT CDrawPreview::PlaceWatermark(const PageBox& box, const WatermarkPose& pose) {
    const WatermarkPosition position = PositionOnPage(pose, box.size, RecallPosition());
    RememberPosition(position.next);
    if (!pose.turnsAboutCenter) {
        // The corner kept in place while the user turns the watermark is part of that turn, and so is stored with it.
        m_pSettings->SetWorkedOut({{kItemOffsetX, position.next.offset.x}, {kItemOffsetY, position.next.offset.y}});
    }
    m_Anchor = AnchorPoint(box, pose, position.shift, PageCount() > 1);
    return position.shift;
}
