// Changes the number of a picture's pixels.
#pragma once

#include "imaging/plane.h"

// Each new pixel averages those that it covers, weighted by area and by alpha: the colour that hides under a clear
// pixel does not bleed into its neighbours. Empty when the new size cannot be had.
Raster Resampled(const Raster& source, int32_t width, int32_t height);
