/*
 * Works out where a shifted page lies on the previewed sheet and which arrows show the shift, as
 * plain geometry without a device context. ShiftRatio turns a setting into a fraction of the
 * sheet, and ShiftedPageArea applies that to the sheet's rectangle. UncoveredStrips then compares
 * sheet and page area, and the arrow functions fill its strips with strokes for the caller to
 * draw.
 */
#include "preview/image_shift.h"

#include <cmath>

#include "preview/paper_sizes.h"

namespace {

// In sheets. A longer shift shows nothing more; it only makes lines that GDI takes long to clip.
constexpr double kLongestShift = 8;

constexpr int32_t kLeastStrip = 3;
constexpr int32_t kFirstArrow = 4;
constexpr int32_t kArrowPitch = 12;

RECT Moved(const RECT& sheet, const ImageShift& shift) {
    const double sign = shift.backward ? -1 : 1;
    const double dx = sign * shift.ratio.x * Width(sheet);
    const double dy = sign * shift.ratio.y * Height(sheet);
    return {ToPixel(sheet.left + dx + 0.5), ToPixel(sheet.top + dy + 0.5), ToPixel(sheet.right + dx + 0.5),
            ToPixel(sheet.bottom + dy + 0.5)};
}

// Cuts the side that overhangs more, and shortens the other in proportion.
RECT ShrunkToSheet(RECT page, const RECT& sheet, bool backward) {
    // Dividing by the page's size needs a page that is not empty, which ShiftedPageArea checks
    // first. Example, forward: a 200 by 300 sheet at 0,0 with its page moved to 40,30 keeps 0.8 of
    // the width and 0.9 of the height. The smaller share wins, giving 40,30 to 200,270, still 2:3.
    RECT cut = page;
    if (backward) {
        cut.left = sheet.left;
        cut.top = sheet.top;
    } else {
        cut.right = sheet.right;
        cut.bottom = sheet.bottom;
    }
    const double widthKept = static_cast<double>(Width(cut)) / Width(page);
    const double heightKept = static_cast<double>(Height(cut)) / Height(page);
    if (widthKept < heightKept)
        return {cut.left, page.top, cut.right, ToPixel(page.top + Height(page) * widthKept)};
    return {page.left, cut.top, ToPixel(page.left + Width(page) * heightKept), cut.bottom};
}

int32_t HeadSize(int32_t arrowLength) {
    return std::max(arrowLength / 4, 2);
}

// Repeats an arrow, given as its shaft and its head, by `step` as long as it moves no farther than `reach`.
Strokes Repeated(const Strokes& arrow, POINT step, int32_t reach) {
    Strokes row;
    // The first arrow is drawn even when `reach` is negative. A reach of 30 gives three, moved by
    // 0, 12 and 24, provided that `step` is one pitch long.
    for (int32_t i = 0; i <= std::max(reach, 0) / kArrowPitch; ++i) {
        for (Stroke stroke : arrow) {
            for (POINT& point : stroke)
                point = {point.x + i * step.x, point.y + i * step.y};
            row.push_back(std::move(stroke));
        }
    }
    return row;
}

}  // namespace

double ShiftRatio(double inches, double paperLength) {
    // NaN would pass through the clamp and reach the conversion to pixels.
    if (!std::isfinite(inches) || paperLength <= 0)
        return 0;
    return std::clamp(inches * kPaperUnitsPerInch / paperLength, -kLongestShift, kLongestShift);
}

RECT ShiftedPageArea(const RECT& sheet, const ImageShift& shift, bool severalPages) {
    if (shift.IsZero())
        return sheet;
    const RECT page = Moved(sheet, shift);
    if (shift.keepsSize || IsEmpty(page))
        return page;
    if (severalPages)
        return {page.left, page.top, sheet.right, sheet.bottom};
    return ShrunkToSheet(page, sheet, shift.backward);
}

ShiftStrips UncoveredStrips(const RECT& sheet, const RECT& pageArea, bool backward) {
    const RECT inside{sheet.left + 1, sheet.top + 1, sheet.right, sheet.bottom};
    ShiftStrips strips{inside, inside};
    if (backward) {
        // Keeps a tiny shift visible: the strip's inner edge stays at least three pixels from the
        // sheet's edge.
        strips.side.left = std::min(pageArea.right, sheet.right - kLeastStrip);
        strips.end.top = std::min(pageArea.bottom, sheet.bottom - kLeastStrip);
    } else {
        strips.side.right = std::max(pageArea.left, sheet.left + kLeastStrip);
        strips.end.bottom = std::max(pageArea.top, sheet.top + kLeastStrip);
    }
    return strips;
}

Strokes ArrowsRight(const RECT& strip) {
    const int32_t h = HeadSize(Width(strip));
    const auto [x, y] = POINT{strip.right, strip.top + kFirstArrow};
    // GDI leaves out a line's last pixel, so the head's final point lies one pixel farther out
    // than its first. With h = 5 both barbs are painted 4 pixels back from the tip.
    const Strokes arrow{{{strip.left, y}, {x, y}}, {{x - h + 1, y - h + 1}, {x, y}, {x - h, y + h}}};
    return Repeated(arrow, {0, kArrowPitch}, strip.bottom - 1 - y);
}

Strokes ArrowsDown(const RECT& strip) {
    const int32_t h = HeadSize(Height(strip));
    const auto [x, y] = POINT{strip.left + kFirstArrow, strip.bottom};
    const Strokes arrow{{{x, strip.top}, {x, y}}, {{x - h + 1, y - h + 1}, {x, y}, {x + h, y - h}}};
    return Repeated(arrow, {kArrowPitch, 0}, strip.right - 1 - x);
}

Strokes ArrowsLeft(const RECT& strip) {
    const int32_t h = HeadSize(Width(strip));
    const auto [x, y] = POINT{strip.left, strip.top + kFirstArrow};
    const Strokes arrow{{{strip.right, y}, {x, y}}, {{x + h - 1, y - h + 1}, {x, y}, {x + h, y + h}}};
    return Repeated(arrow, {0, kArrowPitch}, strip.bottom - 1 - y);
}

Strokes ArrowsUp(const RECT& strip) {
    const int32_t h = HeadSize(Height(strip));
    const auto [x, y] = POINT{strip.right - kFirstArrow, strip.top};
    const Strokes arrow{{{x, strip.bottom}, {x, y}}, {{x + h, y + h}, {x, y}, {x - h - 1, y + h + 1}}};
    // Starts at the right and steps left, so the reach is measured to the strip's left edge.
    return Repeated(arrow, {-kArrowPitch, 0}, x - strip.left);
}
