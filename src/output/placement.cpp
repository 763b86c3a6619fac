/*
 * Turns the reader's settings into device positions. `TurnOfPage` finds how the page lies, and its
 * result steers both the angle and the centre, so the two must be given the same turn. The spacing
 * and the list of copies then build on that centre and angle.
 */
#include "output/placement.h"

#include <algorithm>

#include "base/angles.h"
#include "base/rounding.h"
#include "host/print_host.h"
#include "store/output_rules.h"

PageTurn TurnOfPage(uint32_t pageFlags, const DEVMODEW& devMode) {
    if (!HasAny(pageFlags, kPageLandscapeOutput))
        return PageTurn::None;
    return IsPortrait(devMode) ? PageTurn::Clockwise : PageTurn::CounterClockwise;
}

int32_t WorkingAngle(int32_t angle, PageTurn turn) {
    // An angle from 0 to 360 stays in that range: clockwise, 30 becomes 300 and 120 becomes 30.
    if (turn == PageTurn::Clockwise)
        return angle < 90 ? angle + 270 : angle - 90;
    if (turn == PageTurn::CounterClockwise)
        return angle > 270 ? angle - 270 : angle + 90;
    return angle;
}

POINT WatermarkCentre(const RECT& printableArea, PageTurn turn, int32_t offsetX, int32_t offsetY) {
    const auto& [left, top, right, bottom] = printableArea;
    const double width = static_cast<double>(right) - left;
    const double height = static_cast<double>(bottom) - top;
    // On a turned page the reader's width runs along the device's height, so the two lengths
    // change places.
    const int64_t across = OffsetPosition(offsetX, turn == PageTurn::None ? width : height);
    const int64_t down = OffsetPosition(offsetY, turn == PageTurn::None ? height : width);

    // The reader's right is the device's down, and the reader's down is its left. In an area of
    // 600 by 800 at the origin, 400 across and 300 down give (300, 400).
    if (turn == PageTurn::Clockwise)
        return {SaturateToInt(right - down), SaturateToInt(top + across)};
    if (turn == PageTurn::CounterClockwise)
        return {SaturateToInt(left + down), SaturateToInt(bottom - across)};
    return {SaturateToInt(left + across), SaturateToInt(top + down)};
}

int32_t SpacingInPixels(int32_t millimetres, int32_t resolution, float pageScale) {
    // 10 mm at 600 dpi are 236.2, cut to 236; a scale of 0.5 makes that 118. A scale of 0 leaves
    // the pixels unscaled.
    const int32_t pixels = TruncateToInt(static_cast<double>(millimetres) * resolution / 25.4);
    return pageScale != 0 ? TruncateToInt(static_cast<float>(pixels) * pageScale) : pixels;
}

std::vector<POINT> CopyCentres(POINT centre, int32_t angle, int32_t copies, int32_t spacing) {
    std::vector<POINT> centres;
    const bool odd = copies % 2 == 1;
    if (odd)
        centres.push_back(centre);

    // Four copies around 500 at a spacing of 100 land on 450, 350, 550 and 650; three on 500, 400
    // and 600. Zero or negative counts give no copies.
    for (const double direction : {-1.0, 1.0}) {
        POINT point = centre;
        // A reference into `point`, so each step moves the point itself. Mostly horizontal text is
        // stacked vertically, other text side by side.
        LONG& moving = IsMostlyHorizontal(angle) ? point.y : point.x;
        for (int32_t copy = 0; copy < std::min(copies / 2, kMostCopiesEachWay); ++copy) {
            const double step = copy == 0 && !odd ? spacing / 2.0 : spacing;
            moving = TruncateToInt(moving + direction * step);
            centres.push_back(point);
        }
    }
    return centres;
}
