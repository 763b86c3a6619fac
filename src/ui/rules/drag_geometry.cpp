#include "ui/rules/drag_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angles.h"
#include "base/rounding.h"
#include "ui/rules/numeric_fields.h"

namespace {

int64_t MovedOffset(LONG start, LONG from, LONG to, LONG cellExtent) {
    return cellExtent != 0 ? start + (int64_t{to} - from) * 100 / cellExtent : start;
}

// Clockwise on the screen, in whole degrees.
int64_t AngleAbout(POINT anchor, POINT point, int32_t atAnchor) {
    const double x = static_cast<double>(point.x) - anchor.x;
    const double y = static_cast<double>(point.y) - anchor.y;
    const double radius = std::sqrt(x * x + y * y);
    if (radius == 0)
        return atAnchor;
    const int32_t angle = TruncateToInt(ToDegrees(std::asin(std::clamp(y / radius, -1.0, 1.0))));
    return x < 0 ? kFullTurn / 2 - angle : angle;
}

// A positive number of whole turns gives 360, not 0.
int32_t WithinOneTurn(int64_t angle) {
    const auto rest = static_cast<int32_t>(angle % kFullTurn);
    return rest < 0 || (rest == 0 && angle > 0) ? rest + kFullTurn : rest;
}

}  // namespace

std::optional<POINT> DraggedOffset(POINT startOffset, POINT from, POINT to, SIZE cell) {
    const int64_t x = MovedOffset(startOffset.x, from.x, to.x, cell.cx);
    const int64_t y = MovedOffset(startOffset.y, from.y, to.y, cell.cy);
    if (std::abs(x) > kMaxOffset || std::abs(y) > kMaxOffset)
        return std::nullopt;
    return POINT{static_cast<LONG>(x), static_cast<LONG>(y)};
}

std::optional<int32_t> DraggedAngle(int32_t startAngle, POINT from, POINT to, POINT anchor) {
    if (to.x == from.x)
        return std::nullopt;
    const int64_t swept = AngleAbout(anchor, to, startAngle) - AngleAbout(anchor, from, startAngle);
    return WithinOneTurn(startAngle - swept);
}
