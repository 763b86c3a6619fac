// How a wide character is named to GDI's narrow functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Whether the Windows version is one whose narrow text functions need the conversions below to draw a character.
// Only the minor number is looked at.
bool NeedsNarrowDrawing();

// U+1A00 to U+1CFF stand for the Shift-JIS codes with the lead bytes 0xEC to 0xEF. The lead byte comes first.
std::array<uint8_t, 2> MapRangeToSJIS(uint8_t high, uint8_t low);

// Empty when the code page cannot express the character.
std::string NarrowCharacter(wchar_t character, uint32_t codePage, bool mapsShiftJisRange);

// Gives the code that GetGlyphOutlineA takes.
struct AnsiGlyphCoder {
    bool glyphIndices = false;
    bool keepsGlyphOne = false;  // otherwise glyph 1, the null glyph, is asked for as glyph 0
    uint32_t codePage = 0;       // 0: no conversion
    bool mapsShiftJisRange = false;

    uint32_t Code(wchar_t character) const;
    // The same code as the text that ExtTextOutA takes: one byte, or a lead byte and a trail byte.
    std::string Text(wchar_t character) const;
};
