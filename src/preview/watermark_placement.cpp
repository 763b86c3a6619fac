/*
 * Finds where a watermark goes on a previewed page. PageBoxOf gives the visible box and the zoomed
 * centre, PositionOnPage turns the pose and the last position into a shift from that centre, and
 * AnchorPoint adds the two. Shifts and box sizes are in unzoomed pixels. The position that
 * PositionOnPage returns is meant to come back as `last` at the next call, which is how a turn
 * keeps the starting corner in place.
 */
#include "preview/watermark_placement.h"

#include <cmath>

#include "base/angles.h"
#include "preview/sheet_geometry.h"
#include "store/output_rules.h"

namespace {

PageBox WholePageBox(POINT corner, SizeF page, double zoom) {
    const SizeF zoomed{page.width * zoom, page.height * zoom};
    return {{corner.x, corner.y, ToPixel(corner.x + zoomed.width), ToPixel(corner.y + zoomed.height)},
            ToPixel({corner.x + zoomed.width / 2 + 0.5, corner.y + zoomed.height / 2 + 0.5}),
            page};
}

// Centres the document's paper within the cell's page before zooming, so the zoom grows it from
// its own top-left corner. The size handed on is still that of the cell's page, not of the fitted
// paper.
PageBox FittedPageBox(POINT corner, SizeF page, double zoom, SizeF fitted) {
    const SizeF zoomed{fitted.width * zoom, fitted.height * zoom};
    const int32_t left = ToPixel(corner.x + (page.width - fitted.width) / 2);
    const int32_t top = ToPixel(corner.y + (page.height - fitted.height) / 2);
    return {{left, top, ToPixel(left + zoomed.width + 0.5), ToPixel(top + zoomed.height + 0.5)},
            ToPixel({left + zoomed.width / 2, top + zoomed.height / 2}),
            page};
}

// Unlike the print, which places a watermark in whole pixels from the page's edge, the preview keeps the distance from
// the middle unrounded: the starting corner is worked out from it exactly, and the zoom scales it about the middle.
PointF PercentOf(SizeF page, PointF percent) {
    return {OffsetDistance(percent.x, page.width), OffsetDistance(percent.y, page.height)};
}

}  // namespace

std::optional<PageBox> PageBoxOf(const PageCellRecord& cell, const RECT& sheet, double zoom,
                                 const std::optional<SizeF>& documentPaper) {
    const POINT corner{cell.FullPageX, cell.FullPageY};
    const SizeF page{static_cast<double>(cell.FullPageWidth), static_cast<double>(cell.FullPageHeight)};
    const SizeF fitted = documentPaper ? FitInto(*documentPaper, cell.FullPageWidth, cell.FullPageHeight) : page;
    if (fitted.width <= 0 || fitted.height <= 0 || zoom <= 0)
        return std::nullopt;
    PageBox box = documentPaper ? FittedPageBox(corner, page, zoom, fitted) : WholePageBox(corner, page, zoom);
    // Only the clip is trimmed. The centre stays, so a watermark on a page that runs off the sheet
    // is cut and not moved.
    box.clip.right = std::min(box.clip.right, sheet.right);
    box.clip.bottom = std::min(box.clip.bottom, sheet.bottom);
    if (IsEmpty(box.clip))
        return std::nullopt;
    return box;
}

SizeF TurnedSize(SizeF size, double degrees) {
    const auto [width, height] = TurnedSides(size.width, size.height, degrees);
    return {width, height};
}

// Turns the top-left corner counterclockwise about the middle, with y pointing down. A box of 100
// by 20 starts at (-49.5, -9.5) for 0 degrees and at (-9.5, 50.5) for 90. The 0.5 is there for the
// later truncation to pixels.
PointF StartingCorner(SizeF size, double degrees) {
    const double cosine = std::cos(ToRadians(degrees));
    const double sine = std::sin(ToRadians(degrees));
    return {-size.width / 2 * cosine - size.height / 2 * sine + 0.5,
            size.width / 2 * sine - size.height / 2 * cosine + 0.5};
}

// The page's sides must not be 0, which holds for the size of a box from PageBoxOf.
WatermarkPosition PositionOnPage(const WatermarkPose& pose, SizeF page, const LastPosition& last) {
    PointF percent{static_cast<double>(pose.offset.x), static_cast<double>(pose.offset.y)};
    // `center` is computed here, once, from the pose's offsets. The later change to `percent` does
    // not reach it.
    const auto cornerAt = [&, center = PercentOf(page, percent)](double angle) {
        const PointF corner = StartingCorner(pose.size, angle);
        return PointF{center.x + corner.x, center.y + corner.y};
    };

    PointF corner = cornerAt(pose.angle);
    if (!pose.turnsAboutCenter) {
        // The remembered corner is exact, so turn after turn does not add up the rounding of the offsets.
        const bool moved = pose.offset.x != last.offset.x || pose.offset.y != last.offset.y;
        // New offsets are applied at the old angle first, and the turn then starts from the corner
        // found there.
        if (!last.stale)
            corner = moved ? cornerAt(last.angle) : last.corner;
        const PointF fromCenter = StartingCorner(pose.size, pose.angle);
        // Works back from the fixed corner to the offsets; the 0.5 in both corners cancels out. On
        // a page of 400 by 600, the 100 by 20 box turned from 0 to 90 degrees moves its middle by
        // (-40, -60), which is -10 percent each way.
        percent = {(corner.x - fromCenter.x) / page.width * 100, (corner.y - fromCenter.y) / page.height * 100};
        // Only a turn may change the offsets. The corner can be that of a page on which the watermark has another size.
        const bool drifts = RoundToInt(percent.x) != pose.offset.x || RoundToInt(percent.y) != pose.offset.y;
        // Starts again from the offsets alone. This relies on a default LastPosition being stale,
        // which keeps the second call from coming back here.
        if (drifts && !last.stale && pose.angle == last.angle)
            return PositionOnPage(pose, page, {});
    }
    const PointF shift = PercentOf(page, percent);
    // The offsets are rounded to whole percents, but the corner is passed on exact for the next
    // turn.
    return {{ToPixel(RoundToInt(shift.x)), ToPixel(RoundToInt(shift.y))},
            {false, pose.angle, corner, {RoundToInt(percent.x), RoundToInt(percent.y)}}};
}

POINT AnchorPoint(const PageBox& box, const WatermarkPose& pose, POINT shift, bool severalPages) {
    // With several pages neither the shift nor the pose counts.
    if (severalPages)
        return ToPixel({box.center.x + box.size.width / 2, box.center.y + box.size.height / 2});
    const PointF pivot = pose.turnsAboutCenter ? PointF{} : StartingCorner(pose.size, pose.angle);
    return ToPixel({box.center.x + shift.x + pivot.x, box.center.y + shift.y + pivot.y});
}
