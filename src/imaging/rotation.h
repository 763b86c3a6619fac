// Turns a picture.
#pragma once

#include "imaging/plane.h"

// Clockwise by a finite angle, taking the nearest pixel. The result holds the whole picture; its corners have the
// colour `fill` and, where there is an alpha plane, are clear. Empty when its size cannot be had.
Raster Rotated(const Raster& source, double degrees, PixelColor fill);
