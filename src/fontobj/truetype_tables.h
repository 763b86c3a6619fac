// What the font manager needs to know from the tables of a TrueType font. Any table may be empty, short or corrupt.
#pragma once

#include <cstdint>
#include <optional>

#include "fontobj/big_endian_reader.h"

enum class LocaFormat : uint8_t { kShort, kLong };

// A glyph's bytes in the "glyf" table.
struct GlyphExtent {
    uint32_t offset;
    uint32_t size;
};

std::optional<LocaFormat> ReadLocaFormat(BigEndianReader head);

// Nothing for a glyph without contours.
std::optional<GlyphExtent> LocateGlyph(BigEndianReader loca, LocaFormat format, uint16_t glyph);

// A glyph's form for vertical writing.
std::optional<uint16_t> FindMortSubstitute(BigEndianReader mort, uint16_t glyph);
std::optional<uint16_t> FindGsubSubstitute(BigEndianReader gsub, uint16_t glyph);

// The first East Asian code page that the "OS/2" table claims, else the Western one.
uint32_t ReadFontCodePage(BigEndianReader os2);
