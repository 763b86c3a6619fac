// The size of a text watermark in the preview, and the places of its copies.
#pragma once

#include "preview/shapes.h"

// For a LOGFONT: negative, and never 0, which would ask for the default size.
LONG PreviewFontHeight(uint32_t points, int32_t screenDpi, double scale);

struct CopySpacing {
    int32_t pixels = 0;
    int32_t millimetres = 0;
};

// The spacing with which the copies of a text, whose turned box is given, just fill the page.
CopySpacing SpacingToFill(SizeF page, SizeF turnedText, double degrees, int32_t copies, double mmPerPixel,
                          bool metricUnits);

int32_t SpacingInPixels(int32_t millimetres, double mmPerPixel);

// The starting corners of the copies, which spread from `middle` to both sides. Without a spacing there is one.
// `stretch` scales the spacing along each axis.
std::vector<POINT> CopyCorners(POINT middle, double degrees, int32_t copies, int32_t spacing, PointF stretch);
