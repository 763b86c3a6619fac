// The sheet: its grid of pages, and its place in the preview control.
#pragma once

#include "host/device_records.h"
#include "preview/shapes.h"

struct SheetGrid {
    int32_t columns = 1;
    int32_t rows = 1;
    bool portrait = true;  // of the sheet, not of the document

    uint32_t PageCount() const { return static_cast<uint32_t>(columns * rows); }
};

// A number of pages that has no grid of its own is one page.
SheetGrid GridFor(uint32_t pagesPerSheet, bool portraitDocument);

// In tenths of a millimetre, as the reader holds it.
SizeF OrientedSize(const PaperSizeRecord& paper, bool portrait);

// The largest size of these proportions that fits the area; 0 by 0 when either of the two is empty.
SizeF FitInto(SizeF paper, int32_t areaWidth, int32_t areaHeight);

// The part of a control of this size in which the sheet is centred. It may be negative.
SIZE SheetArea(int32_t controlWidth, int32_t controlHeight);
RECT CenterSheet(SizeF sheet, int32_t areaWidth, int32_t areaHeight);

// 0 for a sheet too small to have a scale.
double MillimetresPerPixel(double paperMillimetres, double sheetPixels);
