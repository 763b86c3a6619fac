// What a drag on the preview does to a watermark. Points are in pixels, y downward.
#pragma once

#include <cstdint>
#include <optional>

#include "host/win32.h"

// The offsets, in percent of a page cell, after the mouse went from `from` to `to`; none when they are out of range.
std::optional<POINT> DraggedOffset(POINT startOffset, POINT from, POINT to, SIZE cell);

// The angle, from 0 to 360, after the mouse swept from `from` to `to` about the anchor; none for a vertical movement.
std::optional<int32_t> DraggedAngle(int32_t startAngle, POINT from, POINT to, POINT anchor);
