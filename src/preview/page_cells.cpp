/*
 * Cuts the sheet area into equal cells and places one page in the middle of each. LayoutCells
 * takes the pitch and the cell size from the grid and fits the paper once, since the cells are
 * alike. It then builds each record with CellAt and numbers it with PageNumberAt.
 * PreviewedPageSize and FontScale stand beside that path and give the factor that brings text down
 * to the size of the previewed page.
 */
#include "preview/page_cells.h"

#include "host/driver_settings.h"
#include "preview/page_marks.h"
#include "preview/sheet_geometry.h"

namespace {

constexpr int32_t kCellGap = 4;
constexpr SIZE kPagePadding{8, 12};
constexpr int32_t kCellBorders = 2;
constexpr int32_t kLeastLinePitch = 2;

struct ReadingOrder {
    bool byColumns = false;
    bool leftward = false;
    bool upward = false;
};

// An order that names one direction reads like one of the two-part orders. Unknown values read to
// the right, then down.
ReadingOrder ReadingOrderOf(uint16_t pageOrder) {
    switch (pageOrder) {
        case kOrderLeftward:
        case kOrderLeftThenDown:
            return {.leftward = true};
        case kOrderDownward:
        case kOrderDownThenRight:
            return {.byColumns = true};
        case kOrderUpward:
        case kOrderUpThenLeft:
            return {.byColumns = true, .leftward = true, .upward = true};
        case kOrderDownThenLeft:
            return {.byColumns = true, .leftward = true};
        case kOrderUpThenRight:
            return {.byColumns = true, .upward = true};
        case kOrderRightThenUp:
            return {.upward = true};
        case kOrderLeftThenUp:
            return {.leftward = true, .upward = true};
        default:
            return {};
    }
}

PageCellRecord CellAt(POINT corner, SIZE cellSize, SIZE pageSize) {
    PageCellRecord cell;
    cell.CellX = corner.x;
    cell.CellY = corner.y;
    cell.CellWidth = cellSize.cx;
    cell.CellHeight = cellSize.cy;
    cell.PageX = cell.FullPageX = corner.x + (cellSize.cx - pageSize.cx) / 2;
    cell.PageY = cell.FullPageY = corner.y + (cellSize.cy - pageSize.cy) / 2;
    cell.PageWidth = cell.FullPageWidth = pageSize.cx;
    cell.PageHeight = cell.FullPageHeight = pageSize.cy;
    // A little before the middle, because the offsets in BadgeShape reach further right and down
    // than left and up.
    cell.NumberX = cell.PageX + pageSize.cx * 7 / 16;
    cell.NumberY = cell.PageY + pageSize.cy * 7 / 16;
    return cell;
}

}  // namespace

// One gap comes off before the division, as each pitch holds only the gap before its cell. A width
// of 204 with 2 columns gives a pitch of 100 and cells of 96 at 4 and 104, with the last gap
// ending at 204. The remainder of the division stays unused at the right and the bottom. Neither
// count may be 0.
SIZE CellGrid::Pitch() const {
    return {std::max(Width(area) - kCellGap, 0) / columns, std::max(Height(area) - kCellGap, 0) / rows};
}

// Zero or negative when the pitch is no larger than the gap. LayoutCells tests for this, and
// FitInto turns it into an empty size.
SIZE CellGrid::CellSize() const {
    const SIZE pitch = Pitch();
    return {pitch.cx - kCellGap, pitch.cy - kCellGap};
}

uint16_t PageNumberAt(const CellGrid& grid, int32_t column, int32_t row, uint16_t pageOrder) {
    const ReadingOrder order = ReadingOrderOf(pageOrder);
    // Mirroring the column and the row first leaves a single formula for all orders. With 3
    // columns, 2 rows and kOrderDownThenLeft, the top-left cell has across 2 and down 0, hence 0 +
    // 2 * 2 = 4.
    const int32_t across = order.leftward ? grid.columns - 1 - column : column;
    const int32_t down = order.upward ? grid.rows - 1 - row : row;
    return static_cast<uint16_t>(order.byColumns ? down + across * grid.rows : across + down * grid.columns);
}

std::vector<PageCellRecord> LayoutCells(const CellGrid& grid, SizeF documentPaper, bool portraitDocument,
                                        uint16_t pageOrder) {
    const SIZE pitch = grid.Pitch();
    const SIZE cellSize = grid.CellSize();
    if (cellSize.cx <= 0 || cellSize.cy <= 0)
        return {};
    // In a cell no larger than the padding the page becomes 0 by 0. The cell is still returned,
    // and TextLines draws nothing in it.
    const SizeF fitted = FitInto(documentPaper, cellSize.cx - kPagePadding.cx, cellSize.cy - kPagePadding.cy);
    const SIZE pageSize{ToPixel(fitted.width), ToPixel(fitted.height)};
    const double lines = LinesPerPage(portraitDocument);
    // Rounded to the nearest pixel: a portrait page 100 pixels high gives 100 / 28 + 0.5 = 4.07,
    // so 4.
    const int32_t linePitch = std::max(ToPixel(pageSize.cy / lines + 0.5), kLeastLinePitch);

    std::vector<PageCellRecord> cells;
    const POINT first{grid.area.left + kCellGap, grid.area.top + kCellGap};
    for (int32_t row = 0; row < grid.rows; ++row) {
        for (int32_t column = 0; column < grid.columns; ++column) {
            PageCellRecord cell = CellAt({first.x + column * pitch.cx, first.y + row * pitch.cy}, cellSize, pageSize);
            cell.LinePitch = linePitch;
            cell.PageNumber = PageNumberAt(grid, column, row, pageOrder);
            cells.push_back(cell);
        }
    }
    return cells;
}

SizeF PreviewedPageSize(const CellGrid& grid, SizeF outputPaper) {
    // A single page fills the area less one gap, and the paper's proportions are not applied.
    if (grid.columns == 1 && grid.rows == 1)
        return {static_cast<double>(grid.Pitch().cx), static_cast<double>(grid.Pitch().cy)};
    return FitInto(outputPaper, grid.CellSize().cx - kCellBorders, grid.CellSize().cy - kCellBorders);
}

double FontScale(SizeF previewedPage, SIZE screenDpi, SIZE deviceExtent, int32_t deviceDpi, uint16_t percent) {
    if (screenDpi.cx <= 0 || screenDpi.cy <= 0 || deviceExtent.cx <= 0 || deviceExtent.cy <= 0)
        return 0;
    // Inches on the screen divided by inches on the device: 408 pixels at 96 dpi are 4.25 inches,
    // 5100 dots at 600 dpi are 8.5, so the scale is 0.5. The cast keeps the product out of integer
    // arithmetic.
    const double across = previewedPage.width * deviceDpi / (static_cast<double>(screenDpi.cx) * deviceExtent.cx);
    const double down = previewedPage.height * deviceDpi / (static_cast<double>(screenDpi.cy) * deviceExtent.cy);
    return std::min(across, down) * percent * 0.01;
}
