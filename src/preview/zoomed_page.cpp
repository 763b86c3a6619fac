/*
 * Turns a page area and a zoom into the shapes of the zoomed preview. The fitted paper is first
 * centred in its area and then scaled, and both the outline and the bars are laid out from the
 * scaled rectangle. That rectangle itself may run past the sheet; only the shapes drawn from it
 * are cut there.
 */
#include "preview/zoomed_page.h"

#include "preview/page_marks.h"

namespace {

// One pixel for each 100 percent, to the nearest.
int32_t BarThickness(uint16_t zoomPercent) {
    // Half a step rounds down: 150 percent gives 199 / 100 = 1 pixel, 151 percent gives 2.
    return std::clamp((zoomPercent + 49) / 100, 1, 5);
}

}  // namespace

RECT UnzoomedPage(const RECT& pageArea, SizeF fittedPaper) {
    const double x = pageArea.left + (Width(pageArea) - fittedPaper.width) / 2;
    const double y = pageArea.top + (Height(pageArea) - fittedPaper.height) / 2;
    RECT page{ToPixel(x + 0.5), ToPixel(y + 0.5), ToPixel(x + fittedPaper.width + 0.5),
              ToPixel(y + fittedPaper.height + 0.5)};
    // A tiny paper may round to nothing, so each side gets at least one pixel before the inset.
    page.right = std::max(page.right, page.left + 1);
    page.bottom = std::max(page.bottom, page.top + 1);
    return Inset(page, 1);
}

RECT ZoomedPage(const RECT& page, uint16_t zoomPercent) {
    const double zoom = zoomPercent / 100.0;
    return {page.left, page.top, ToPixel(page.left + Width(page) * zoom + 0.5),
            ToPixel(page.top + Height(page) * zoom + 0.5)};
}

Strokes ZoomedOutline(const RECT& zoomed, POINT sheetEnd) {
    const POINT corner{zoomed.left, zoomed.top};
    const POINT end{std::min(zoomed.right, sheetEnd.x), std::min(zoomed.bottom, sheetEnd.y)};
    // A page that ends exactly on the sheet's edge counts as cut, and that side gets no line.
    const bool showsRight = end.x < sheetEnd.x;
    const bool showsBottom = end.y < sheetEnd.y;
    if (showsRight && showsBottom)
        return {Outline(zoomed)};

    Stroke overTheTop{corner, {end.x, corner.y}};
    Stroke downTheLeft{corner, {corner.x, end.y}};
    // At most one of these two sides shows here; its stroke turns the corner and runs on to the
    // sheet's edge.
    if (showsRight)
        overTheTop.push_back(end);
    if (showsBottom)
        downTheLeft.push_back(end);
    return {overTheTop, downTheLeft};
}

std::vector<RECT> ContentBars(const RECT& zoomed, POINT sheetEnd, uint16_t zoomPercent, bool portraitDocument) {
    const double zoom = zoomPercent / 100.0;
    const PointF margin{std::max(8 * zoom, 1.0), std::max(10 * zoom, 2.0)};
    const double left = zoomed.left + margin.x;
    const double right = std::min<double>(left + Width(zoomed) - 2 * margin.x, sheetEnd.x);
    const double first = zoomed.top + margin.y;
    const double last = zoomed.bottom - margin.y;

    // A page too low for its margins still gets one bar.
    const bool roomy = first < last;
    const int32_t count = roomy ? LinesPerPage(portraitDocument) : 1;
    // Not positive on a page without room, where only index 0 is used. At 100 percent, a page 16
    // pixels high has `first` at top + 10 and `last` at top + 6, so its one bar starts at top + 6.
    const double pitch = (Height(zoomed) - 2 * margin.y) / count;

    std::vector<RECT> bars;
    for (int32_t i = 0; i < count && first + i * pitch < sheetEnd.y; ++i) {
        const double y = roomy ? first + i * pitch : last;
        const int32_t bottom = ToPixel(std::min<double>(y + BarThickness(zoomPercent), sheetEnd.y));
        bars.push_back({ToPixel(left + 0.5), ToPixel(y), ToPixel(right), std::max(bottom, ToPixel(y) + 1)});
    }
    return bars;
}
