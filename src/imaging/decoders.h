// The four decoders. Each gives a whole picture or an empty raster, never a part of one.
#pragma once

#include <cstdint>

#include "imaging/byte_stream.h"
#include "imaging/plane.h"

Raster DecodeBmp(ByteStream& stream, int64_t maxPixels);
Raster DecodeGif(ByteStream& stream, int64_t maxPixels);
Raster DecodeJpeg(ByteStream& stream, int64_t maxPixels);
Raster DecodePng(ByteStream& stream, int64_t maxPixels);

// Room for a picture of the size that a header claims, black and (with alpha) clear. Empty when the size is refused.
inline Raster AllocateRaster(int64_t width, int64_t height, bool withAlpha, int64_t maxPixels) {
    if (width <= 0 || height <= 0 || width > maxPixels / height)
        return {};
    Raster raster{ColorPlane{width, height}, withAlpha ? AlphaPlane{width, height} : AlphaPlane{}};
    return !withAlpha || raster.Alpha ? std::move(raster) : Raster{};
}
