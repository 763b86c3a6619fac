// Turns a picture.
#pragma once

#include "imaging/plane.h"

struct PlaneSize {
    int64_t Width, Height;
};

// Clockwise, taking the nearest pixel. The result holds the whole picture; its corners have the colour `fill` and,
// where there is an alpha plane, are clear. False, with nothing changed, when its size cannot be had.
bool Rotate(Raster& raster, double degrees, PixelColor fill);

// The storage with which a colour plane turns within its own memory. For a large picture, the first touch of a second
// buffer's pages costs more than the turn itself.
size_t RoomToRotate(PlaneSize size, double degrees);
