/*
 * Chooses the grid and orientation of a sheet, fits paper into an area, and places the sheet in
 * the control. SheetArea and CenterSheet share the same margins: the first takes them off the
 * control, the second adds the left and top ones back, so the area passed to CenterSheet should be
 * the one from SheetArea.
 */
#include "preview/sheet_geometry.h"

namespace {

// The wider margins leave room for the tool buttons.
constexpr RECT kSheetMargins{20, 20, 21, 30};
constexpr int32_t kSheetEdgePixels = 4;

// For a portrait document. An oblong grid turns the sheet.
constexpr SheetGrid kGrids[] = {
    {2, 1, false}, {2, 2, true}, {3, 2, false}, {4, 2, false}, {3, 3, true}, {4, 3, false}, {4, 4, true}, {5, 5, true},
};

}  // namespace

// A landscape document swaps columns and rows and turns the sheet: 6 pages are 3 by 2 on a
// landscape sheet, or 2 by 3 on a portrait one. One page is not in the table and gets the default
// grid.
SheetGrid GridFor(uint32_t pagesPerSheet, bool portraitDocument) {
    const auto* found = std::ranges::find(kGrids, pagesPerSheet, &SheetGrid::PageCount);
    const SheetGrid grid = found != std::end(kGrids) ? *found : SheetGrid{};
    return portraitDocument ? grid : SheetGrid{grid.rows, grid.columns, !grid.portrait};
}

SizeF OrientedSize(const PaperSizeRecord& paper, bool portrait) {
    const double width = paper.Width;
    const double height = paper.Height;
    return portrait ? SizeF{width, height} : SizeF{height, width};
}

SizeF FitInto(SizeF paper, int32_t areaWidth, int32_t areaHeight) {
    if (paper.width <= 0 || paper.height <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return {};
    const SizeF area{static_cast<double>(areaWidth), static_cast<double>(areaHeight)};
    const double areaRatio = area.width / area.height;
    const double paperRatio = paper.width / paper.height;
    if (paperRatio == areaRatio)
        return area;
    // The side that runs out first sets the scale. Paper of 2100 by 2970 in 400 by 400 has a ratio
    // of 0.707, below 1, so it takes the full height and a width of 282.8.
    return paperRatio < areaRatio ? SizeF{area.height * paperRatio, area.height}
                                  : SizeF{area.width, area.width / paperRatio};
}

SIZE SheetArea(int32_t controlWidth, int32_t controlHeight) {
    return {controlWidth - kSheetMargins.left - kSheetMargins.right,
            controlHeight - kSheetMargins.top - kSheetMargins.bottom};
}

RECT CenterSheet(SizeF sheet, int32_t areaWidth, int32_t areaHeight) {
    const int32_t left = ToPixel(kSheetMargins.left + (areaWidth - sheet.width) / 2);
    const int32_t top = ToPixel(kSheetMargins.top + (areaHeight - sheet.height) / 2);
    // Measured from the truncated corner, so the fraction lost in centring does not change the
    // sheet's size.
    return {left, top, ToPixel(left + sheet.width), ToPixel(top + sheet.height)};
}

double MillimetresPerPixel(double paperMillimetres, double sheetPixels) {
    // The edge pixels do not count as paper: 210 mm across 424 pixels give 210 / 420 = 0.5.
    return sheetPixels > kSheetEdgePixels ? paperMillimetres / (sheetPixels - kSheetEdgePixels) : 0;
}
