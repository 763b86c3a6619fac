// Changes the number of a picture's pixels.
#pragma once

#include "imaging/plane.h"

// Each new pixel averages those that it covers, weighted by area and by alpha: the colour that hides under a clear
// pixel does not bleed into its neighbours. The picture keeps its size on paper: the pixels per metre of each axis
// change with its number of pixels, unless `pixelsPerMeter` names one value for both. Empty when the new size cannot
// be had.
Raster Resampled(const Raster& source, int32_t width, int32_t height, int32_t pixelsPerMeter = 0);
