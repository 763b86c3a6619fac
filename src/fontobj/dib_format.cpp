#include "fontobj/dib_format.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/bitmap_state.h"

namespace {

std::optional<uint32_t> IfItFits(uint64_t size) {
    return std::in_range<uint32_t>(size) ? std::optional{static_cast<uint32_t>(size)} : std::nullopt;
}

}  // namespace

std::optional<uint32_t> DibStride(int64_t width, uint16_t bitCount) {
    if (!std::in_range<uint32_t>(width))
        return std::nullopt;
    return IfItFits((static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4);
}

std::optional<uint32_t> DibImageSize(int64_t width, int64_t rows, uint16_t bitCount) {
    const std::optional<uint32_t> stride = DibStride(width, bitCount);
    if (!stride || !std::in_range<uint32_t>(rows))
        return std::nullopt;
    return IfItFits(*stride * static_cast<uint64_t>(rows));
}

std::optional<uint32_t> DibImageSize(const BITMAPINFOHEADER& header) {
    return DibImageSize(header.biWidth, std::abs(int64_t{header.biHeight}), header.biBitCount);
}

uint32_t DibColorCount(uint32_t bitCount, uint32_t compression, uint32_t colorsUsed) {
    constexpr uint32_t kMaskCount = 3;
    if (bitCount > 8)
        return compression == BI_BITFIELDS ? kMaskCount : 0;
    return colorsUsed != 0 ? std::min(colorsUsed, kMaxBitmapColors) : 1U << bitCount;
}
