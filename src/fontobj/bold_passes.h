// Simulated bold: a text is drawn again around its place, farther out the larger the font is.
#pragma once

#include <cstdint>
#include <vector>

#include "host/win32.h"

// The font heights from which the passes also go straight up and down.
inline constexpr int32_t kWideVerticalBoldHeight = 168;
inline constexpr int32_t kAnsiVerticalBoldHeight = 144;

// Where the text that stands at `place` is drawn again, in order.
std::vector<POINT> BoldPasses(POINT place, int32_t fontHeight, int32_t verticalFromHeight);
