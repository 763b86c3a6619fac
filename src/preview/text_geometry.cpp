/*
 * Sizes watermark text for the preview and spreads its copies over the page. SpacingToFill and
 * SpacingInPixels yield a spacing in pixels, the unit that CopyCorners takes. The spacing runs
 * from the start of one copy to the start of the next, and IsMostlyHorizontal picks the axis in
 * both places, so the two must agree.
 */
#include "preview/text_geometry.h"

#include <cmath>

#include "base/angles.h"
#include "store/output_rules.h"

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerTenthOfInch = 2.54;

}  // namespace

LONG PreviewFontHeight(uint32_t points, int32_t screenDpi, double scale) {
    // Rounded to whole screen pixels before scaling: 12 points at 96 dpi are 16 pixels, and a
    // scale of 0.5 gives -8.
    const double screenPixels = std::round(static_cast<double>(points) * screenDpi / kPointsPerInch);
    return -std::max(ToPixel(RoundToInt(scale * screenPixels)), 1);
}

CopySpacing SpacingToFill(SizeF page, SizeF turnedText, double degrees, int32_t copies, double mmPerPixel,
                          bool metricUnits) {
    if (copies <= 1)
        return {};
    const bool stacked = IsMostlyHorizontal(degrees);
    // The text is taken off once, for the last copy: 4 copies 40 high on a page of 400 start 360 /
    // 3 = 120 apart. Text larger than the page gives 0.
    const double room = stacked ? page.height - turnedText.height : page.width - turnedText.width;
    const int32_t pixels = std::max(ToPixel(room / (copies - 1)), 0);
    const int32_t millimetres = TruncateToInt(pixels * mmPerPixel + 0.5);
    // The settings page would show such a spacing as 0.
    if (!metricUnits && millimetres < kMillimetresPerTenthOfInch)
        return {};
    return {pixels, millimetres};
}

int32_t SpacingInPixels(int32_t millimetres, double mmPerPixel) {
    return mmPerPixel > 0 ? ToPixel(millimetres / mmPerPixel + 0.5) : 0;
}

std::vector<POINT> CopyCorners(POINT middle, double degrees, int32_t copies, int32_t spacing, PointF stretch) {
    if (spacing == 0)
        return {middle};
    const bool odd = copies % 2 == 1;
    const bool stacked = IsMostlyHorizontal(degrees);
    const double step = (stacked ? stretch.y : stretch.x) * spacing;

    std::vector<POINT> corners;
    if (odd)
        corners.push_back(middle);
    for (const bool forward : {false, true}) {
        POINT corner = middle;
        LONG& moving = stacked ? corner.y : corner.x;
        for (int32_t i = 0; i < std::min(copies / 2, kMostCopiesEachWay); ++i) {
            // An even number leaves the middle free, so the first step is half as long: 4 copies
            // 20 apart around 100 land at 90, 70, 110 and 130.
            const double distance = i == 0 && !odd ? step / 2 : step;
            moving = ToPixel(forward ? moving + distance + 0.5 : moving - distance);
            corners.push_back(corner);
        }
    }
    return corners;
}
