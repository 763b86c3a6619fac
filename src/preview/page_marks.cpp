/*
 * Turns a cell's record into shapes to draw: text lines, border, number badge and the head of an
 * order arrow. The functions keep no state and depend on coordinates that LayoutCells has filled
 * in. TextLines and CellBorder trim their shapes to the sheet, while the badge and the arrow take
 * their proportions from the page count. OrderArrowOf works on two points such as those from
 * NumberPoint.
 */
#include "preview/page_marks.h"

#include <cmath>

#include "base/angles.h"

namespace {

constexpr int32_t kSheetEdgeClearance = 2;
constexpr uint32_t kMostPages = 25;

struct ArrowStyle {
    double headLength;
    int32_t penWidth;
    double gap;        // from the tip to the number point
    double halfAngle;  // degrees
};

// The gap follows the size of the badge: 5.6 pixels up to 11 pages, 4.8 from 12 on, and 3.6 for
// 25.
ArrowStyle ArrowStyleFor(uint32_t pageCount) {
    const double base = IsCrowded(pageCount) ? 6 : 7;
    const double gap = base * 4 / 5;
    switch (pageCount) {
        case 2:
            return {15, 2, gap, 12};
        case 4:
            return {13, 1, gap, 12};
        case 12:
        case 16:
            return {10, 1, gap, 12};
        case kMostPages:
            return {10, 1, base * 3 / 5, 10};
        default:
            return {12, 1, gap, 12};
    }
}

// Relative to the cell's `NumberX` and `NumberY`.
NumberBadge BadgeShape(uint32_t pageCount, bool twoDigits) {
    if (!IsCrowded(pageCount))
        return {{-7, -1, 11, 15}, {-1, 0}};
    if (pageCount < kMostPages)
        return twoDigits ? NumberBadge{{-4, -2, 11, 12}, {-1, 0}} : NumberBadge{{-4, -2, 10, 11}, {1, 0}};
    return twoDigits ? NumberBadge{{-5, -2, 10, 12}, {-2, 0}} : NumberBadge{{-4, -2, 10, 11}, {0, 0}};
}

}  // namespace

Strokes TextLines(const PageCellRecord& cell, const RECT& sheet) {
    const int32_t pageRight = cell.PageX + cell.PageWidth;
    const int32_t right = pageRight <= sheet.right ? pageRight : sheet.right - kSheetEdgeClearance;
    const int32_t bottom = std::min<int32_t>(cell.PageY + cell.PageHeight, sheet.bottom);
    Strokes lines;
    // A pitch of 0 would keep the loop below from ending.
    if (right <= cell.PageX || cell.LinePitch <= 0)
        return lines;
    // The bottom itself counts: a page at 10 that is 100 high, with a pitch of 25, gets lines at
    // 10, 35, 60, 85 and 110.
    for (int32_t y = cell.PageY; y <= bottom; y += cell.LinePitch)
        lines.push_back({{cell.PageX, y}, {right, y}});
    return lines;
}

Strokes CellBorder(const PageCellRecord& cell, const RECT& sheet) {
    const RECT box{cell.CellX, cell.CellY, cell.CellX + cell.CellWidth, cell.CellY + cell.CellHeight};
    const LONG right = std::min(box.right, sheet.right);
    const LONG bottom = std::min(box.bottom, sheet.bottom);
    // The edges run clockwise, each starting where the one before it ends, so a stroke's missing
    // last pixel is painted by the next. An edge is left out when trimming has moved it, since a
    // line there would show a border where the cell goes on.
    Strokes edges{{{box.left, box.top}, {right, box.top}}};
    if (box.right == right)
        edges.push_back({{right, box.top}, {right, bottom}});
    if (box.bottom == bottom)
        edges.push_back({{right, bottom}, {box.left, bottom}});
    edges.push_back({{box.left, bottom}, {box.left, box.top}});
    return edges;
}

NumberBadge NumberBadgeOf(const PageCellRecord& cell, uint32_t pageCount) {
    // `PageNumber` counts from 0, so the second digit appears at 9, which is shown as 10.
    const auto [circle, text] = BadgeShape(pageCount, cell.PageNumber + 1 >= 10);
    const int32_t x = cell.NumberX;
    const int32_t y = cell.NumberY;
    return {{x + circle.left, y + circle.top, x + circle.right, y + circle.bottom}, {x + text.x, y + text.y}};
}

// On a sheet that is not crowded this is the exact centre of the circle in BadgeShape, (-7 + 11) /
// 2 and (-1 + 15) / 2. Change the two together.
POINT NumberPoint(const PageCellRecord& cell, uint32_t pageCount) {
    return {cell.NumberX + 2, cell.NumberY + (IsCrowded(pageCount) ? 3 : 7)};
}

OrderArrow OrderArrowOf(POINT from, POINT to, uint32_t pageCount) {
    const ArrowStyle style = ArrowStyleFor(pageCount);
    const double length = std::hypot(from.x - to.x, from.y - to.y);
    // The unit vector from the target back to the start. For equal points it is zero, which avoids
    // dividing by 0 and puts all three points on `to`.
    const PointF back = length > 0 ? PointF{(from.x - to.x) / length, (from.y - to.y) / length} : PointF{};
    const PointF tip{to.x + style.gap * back.x, to.y + style.gap * back.y};
    const double along = style.headLength * std::cos(ToRadians(style.halfAngle));
    const double aside = style.headLength * std::sin(ToRadians(style.halfAngle));
    // Goes back from the tip along the arrow, then sideways at a right angle. From (0, 0) to (100,
    // 0) with 2 pages, the tip is at 94.4 and the corners are 14.7 back and 3.1 aside, so the head
    // is (79, 3), (94, 0), (79, -3).
    const auto corner = [&](double side) {
        return ToPixel({tip.x + along * back.x - side * back.y, tip.y + along * back.y + side * back.x});
    };
    return {style.penWidth, {corner(-aside), ToPixel(tip), corner(aside)}};
}
