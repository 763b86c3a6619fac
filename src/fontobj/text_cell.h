// The raster that a glyph or a string is drawn into before it is cropped.
#pragma once

#include <cstdint>

#include "host/font_description.h"

// The room that a text takes before it is rotated.
struct TextExtent {
    int32_t width = 0;
    int32_t height = 0;
    int32_t ascent = 0;
    int32_t advance = 0;
};

// How much wider than the text's diagonal the cell of a rotated text is.
inline constexpr double kGlyphCellMargin = 1.2;
inline constexpr double kStringCellMargin = 1.05;

struct TextCell {
    POINT drawAt{};          // the text's top left corner
    GLYPHMETRICS metrics{};  // whose black box is the whole raster

    // Both are 0 for a cell that no raster can be made for.
    uint32_t RowBytes() const;
    uint32_t Size() const;

    // Gives up columns on the right, in whole 32-bit words, until the raster takes at most `size` bytes.
    void NarrowTo(uint32_t size);
};

TextCell LayOutCell(const TextExtent& text, const FontDescription& font, double rotatedMargin);
