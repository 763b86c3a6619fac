// The values that the preview's geometry works with.
#pragma once

#include <windows.h>

#include <vector>

#include "base/rounding.h"

struct PointF {
    double x = 0;
    double y = 0;
};

struct SizeF {
    double width = 0;
    double height = 0;
};

// A line through the points. As always in GDI, its last pixel is left out.
using Stroke = std::vector<POINT>;
using Strokes = std::vector<Stroke>;

// Far beyond any screen, yet so small that sums of a few coordinates cannot overflow.
inline constexpr int32_t kFarthestPixel = 1 << 24;

// Toward zero, for any value.
constexpr int32_t ToPixel(double value) {
    return std::clamp(TruncateToInt(value), -kFarthestPixel, kFarthestPixel);
}

constexpr POINT ToPixel(PointF point) {
    return {ToPixel(point.x), ToPixel(point.y)};
}

constexpr int32_t Width(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int32_t Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

constexpr bool IsEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

constexpr RECT Inset(const RECT& rect, int32_t pixels) {
    return {rect.left + pixels, rect.top + pixels, rect.right - pixels, rect.bottom - pixels};
}

// Clockwise from the top-left corner, through `right` and `bottom` themselves.
inline Stroke Outline(const RECT& rect) {
    const auto [left, top, right, bottom] = rect;
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}
