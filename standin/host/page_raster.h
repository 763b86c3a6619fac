#pragma once

#include "standin/host/printed_page.h"

namespace standin {

struct Raster {
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // row by row from the top
};

// The page as the reader holds it, one pixel for each of the device's.
Raster RenderPage(const PrintedPage& page);

std::string EncodePng(const Raster& raster);

}  // namespace standin
