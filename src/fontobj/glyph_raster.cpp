/*
 * Provides a white one-bit raster for GDI to draw on, and trims rasters and mends glyph metrics.
 * GlyphCanvas owns the bitmap and the DC it is selected into, and Pixels gives a view of the
 * bitmap's memory. CropGlyphBitmap compacts a raster in place, while FixBlackBoxWidth touches only
 * the metrics. A byte of 0xFF counts as blank throughout.
 */
#include "fontobj/glyph_raster.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/rounding.h"
#include "base/trace.h"
#include "fontobj/dib_format.h"

namespace {

constexpr uint8_t kBlank = 0xFF;
constexpr uint32_t kWordBytes = 4;

UniqueBitmap CreateWhiteDib(uint32_t rowBytes, uint32_t rows, std::span<uint8_t>& pixels) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info{{}, {{0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0}}};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = SaturateToInt(int64_t{rowBytes} * 8);
    // The negative height puts the top row first in memory.
    info.header.biHeight = -SaturateToInt(rows);
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;

    void* bits = nullptr;
    UniqueBitmap bitmap{
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (!bitmap || bits == nullptr)
        return nullptr;
    pixels = {static_cast<uint8_t*>(bits), DibImageSize(info.header).value_or(0)};
    std::ranges::fill(pixels, kBlank);
    return bitmap;
}

// Rows and byte columns, both ends included.
struct InkBounds {
    uint32_t left;
    uint32_t top;
    uint32_t right;
    uint32_t bottom;
};

std::optional<InkBounds> FindInk(const uint8_t* raster, uint32_t rowBytes, uint32_t rows) {
    std::optional<InkBounds> ink;
    for (uint32_t row = 0; row < rows; ++row) {
        for (uint32_t column = 0; column < rowBytes; ++column) {
            // The pointer moves on in the condition itself, so blank bytes are stepped over too.
            if (*raster++ == kBlank)
                continue;
            const InkBounds known = ink.value_or(InkBounds{column, row, column, row});
            // Rows are visited downwards: the first ink fixes the top, and the latest ink is
            // always the bottom.
            ink = {std::min(known.left, column), known.top, std::max(known.right, column), row};
        }
    }
    return ink;
}

}  // namespace

// m_Pixels must be declared before m_Bitmap, or its own construction would wipe the view that
// CreateWhiteDib stores. Destruction runs backwards, so the selection ends before the DC and the
// bitmap go.
GlyphCanvas::GlyphCanvas(HDC compatibleWith, uint32_t rowBytes, uint32_t rows)
    : m_Bitmap{CreateWhiteDib(rowBytes, rows, m_Pixels)},
      m_DC{CreateCompatibleDC(compatibleWith)},
      m_Selection{m_DC.get(), m_Bitmap.get()} {}

std::span<const uint8_t> GlyphCanvas::Pixels() const {
    // GDI may batch its drawing, so it has to be flushed before the memory is read.
    GdiFlush();
    return m_Pixels;
}

uint32_t CropGlyphBitmap(uint8_t* raster, uint32_t rowBytes, uint32_t rows, GLYPHMETRICS& metrics) {
    if (rows == 0 || rowBytes < kWordBytes)
        return 0;
    const InkBounds ink = FindInk(raster, rowBytes, rows).value_or(InkBounds{0, 0, kWordBytes - 1, 0});
    const uint32_t usedBytes = ink.right - ink.left + 1;
    // Ink in byte columns 2 to 6 uses 5 bytes, which makes rows of 8 bytes, a black box 40 pixels
    // wide and an origin moved 16 pixels to the right.
    const uint32_t newRowBytes = (usedBytes + kWordBytes - 1) / kWordBytes * kWordBytes;
    const uint32_t newRows = ink.bottom - ink.top + 1;

    // Rows must be moved from the top down: a target never lies past its source, so no row is
    // overwritten before it is read. The two may overlap, hence memmove.
    for (size_t row = 0; row < newRows; ++row) {
        uint8_t* target = raster + row * newRowBytes;
        std::memmove(target, raster + (ink.top + row) * rowBytes + ink.left, usedBytes);
        std::fill(target + usedBytes, target + newRowBytes, kBlank);
    }

    metrics.gmBlackBoxX = usedBytes * 8;
    metrics.gmBlackBoxY = newRows;
    metrics.gmptGlyphOrigin.x = SaturateToInt(metrics.gmptGlyphOrigin.x + int64_t{ink.left} * 8);
    // The origin's y counts upwards, so dropping rows at the top lowers it.
    metrics.gmptGlyphOrigin.y = SaturateToInt(metrics.gmptGlyphOrigin.y - int64_t{ink.top});
    return newRows * newRowBytes;
}

void FixBlackBoxWidth(GLYPHMETRICS& metrics, uint32_t size) {
    const int64_t width = metrics.gmBlackBoxX;
    // The width changes only if it misses the size and one less hits it: 33 pixels by 10 rows need
    // 80 bytes, so a size of 40 means 32. The signed 64-bit width keeps 0 - 1 from wrapping.
    if (DibImageSize(width, metrics.gmBlackBoxY, 1) == size || DibImageSize(width - 1, metrics.gmBlackBoxY, 1) != size)
        return;
    --metrics.gmBlackBoxX;
    DebugTrace("CFontManager::GetGlyphOutline Updated newX = 0x%X\n", metrics.gmBlackBoxX);
}
