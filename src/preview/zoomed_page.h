// The driver's zoom: one page, scaled from its top-left corner, with bars in place of lines of text.
#pragma once

#include "preview/shapes.h"

inline constexpr uint16_t kNoZoom = 100;

// The document's page before the zoom, centred in the area.
RECT UnzoomedPage(const RECT& pageArea, SizeF fittedPaper);
RECT ZoomedPage(const RECT& page, uint16_t zoomPercent);

// Both leave out what lies beyond `sheetEnd`, the sheet's bottom-right corner.
Strokes ZoomedOutline(const RECT& zoomed, POINT sheetEnd);
std::vector<RECT> ContentBars(const RECT& zoomed, POINT sheetEnd, uint16_t zoomPercent, bool portraitDocument);
