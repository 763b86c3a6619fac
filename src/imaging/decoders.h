// The four decoders. Each gives a whole picture or an empty raster, never a part of one. Each reads the whole header
// before it asks for the memory.
#pragma once

#include <cstdint>

#include "imaging/byte_stream.h"
#include "imaging/plane.h"
#include "imaging/rotation.h"

// Provides the memory for a picture of the size that a header claims.
struct RasterAllocator {
    // Black and, with alpha, clear. Empty when the size is refused, and always for a check of the header.
    Raster Allocate(int64_t width, int64_t height, bool withAlpha) const {
        const bool accepted = width > 0 && height > 0 && width <= MaxPixels / height;
        if (pHeaderAccepted != nullptr)
            *pHeaderAccepted = accepted;
        if (!accepted || pHeaderAccepted != nullptr)
            return {};
        Raster raster{ColorPlane{width, height, RoomToRotate({width, height}, PlannedTurn)},
                      withAlpha ? AlphaPlane{width, height} : AlphaPlane{}};
        return !withAlpha || raster.Alpha ? std::move(raster) : Raster{};
    }

    int64_t MaxPixels;
    double PlannedTurn;
    // When given, the decoder stops where the pixels would start, and this says whether it got so far with a size
    // that it takes.
    bool* pHeaderAccepted = nullptr;
};

Raster DecodeBmp(ByteStream& stream, const RasterAllocator& allocator);
Raster DecodeGif(ByteStream& stream, const RasterAllocator& allocator);
Raster DecodeJpeg(ByteStream& stream, const RasterAllocator& allocator);
Raster DecodePng(ByteStream& stream, const RasterAllocator& allocator);
