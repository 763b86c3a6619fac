// The four decoders. Each gives a whole picture or an empty raster, never a part of one.
#pragma once

#include <cstdint>

#include "imaging/byte_stream.h"
#include "imaging/plane.h"
#include "imaging/rotation.h"

// Provides the memory for a picture of the size that a header claims.
struct RasterAllocator {
    // Black and, with alpha, clear. Empty when the size is refused.
    Raster Allocate(int64_t width, int64_t height, bool withAlpha) const {
        if (width <= 0 || height <= 0 || width > MaxPixels / height)
            return {};
        Raster raster{ColorPlane{width, height, RoomToRotate({width, height}, PlannedTurn)},
                      withAlpha ? AlphaPlane{width, height} : AlphaPlane{}};
        return !withAlpha || raster.Alpha ? std::move(raster) : Raster{};
    }

    int64_t MaxPixels;
    double PlannedTurn;
};

Raster DecodeBmp(ByteStream& stream, const RasterAllocator& allocator);
Raster DecodeGif(ByteStream& stream, const RasterAllocator& allocator);
Raster DecodeJpeg(ByteStream& stream, const RasterAllocator& allocator);
Raster DecodePng(ByteStream& stream, const RasterAllocator& allocator);
