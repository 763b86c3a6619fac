// The cells of the sheet's grid, each of which holds one page.
#pragma once

#include "preview/shapes.h"

// In pixels of the preview control.
struct PageCellRecord {
    int32_t LinePitch = 0;
    int32_t PageWidth = 0;
    int32_t PageHeight = 0;
    int32_t PageX = 0;
    int32_t PageY = 0;
    int32_t NumberX = 0;
    int32_t NumberY = 0;
    uint16_t PageNumber = 0;  // the place in the page order, from 0
    int32_t CellX = 0;
    int32_t CellY = 0;
    int32_t CellWidth = 0;
    int32_t CellHeight = 0;
    int32_t FullPageX = 0;  // the page on which the watermark is placed
    int32_t FullPageY = 0;
    int32_t FullPageWidth = 0;
    int32_t FullPageHeight = 0;
};

struct CellGrid {
    RECT area{};
    int32_t columns = 1;
    int32_t rows = 1;

    // From one cell to the next; never negative.
    SIZE Pitch() const;
    SIZE CellSize() const;
};

// The place in the page order, from 0, of the cell at this column and row.
uint16_t PageNumberAt(const CellGrid& grid, int32_t column, int32_t row, uint16_t pageOrder);

// Row by row; none when the area has no room for them. The document's paper is given in its orientation.
std::vector<PageCellRecord> LayoutCells(const CellGrid& grid, SizeF documentPaper, bool portraitDocument,
                                        uint16_t pageOrder);

// The size in pixels that stands for the device's extent. The output paper is given in the document's orientation.
SizeF PreviewedPageSize(const CellGrid& grid, SizeF outputPaper);

// Maps a length at the screen's resolution onto the previewed page; 0 when the device gives no measure.
double FontScale(SizeF previewedPage, SIZE screenDpi, SIZE deviceExtent, int32_t deviceDpi, uint16_t percent);
