// Rasters of one bit a pixel, top row first, whose rows are whole 32-bit words.
#pragma once

#include <cstdint>
#include <span>

#include "base/handles.h"
#include "host/win32.h"

// A white raster with a memory DC that draws on it.
class GlyphCanvas {
public:
    GlyphCanvas(HDC compatibleWith, uint32_t rowBytes, uint32_t rows);

    explicit operator bool() const { return static_cast<bool>(m_Selection); }
    HDC DC() const { return m_DC.get(); }
    // Ink is 0.
    std::span<const uint8_t> Pixels() const;

private:
    std::span<uint8_t> m_Pixels;
    UniqueBitmap m_Bitmap;
    UniqueDC m_DC;
    ScopedSelection m_Selection;
};

// Moves the rows and the byte columns that hold ink (0) to the start of the raster, adjusts the black box and the
// origin, and gives the new size. A blank raster keeps one word; one without a word gives 0.
uint32_t CropGlyphBitmap(uint8_t* raster, uint32_t rowBytes, uint32_t rows, GLYPHMETRICS& metrics);

// GDI may report a glyph one pixel wider than the bitmap of `size` bytes that it delivers. Mends that width.
void FixBlackBoxWidth(GLYPHMETRICS& metrics, uint32_t size);
