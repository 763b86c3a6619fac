/*
 * Converts a wide character to the code or bytes that GDI's narrow functions take.
 * AnsiGlyphCoder::Code tests its fields in a fixed order, with glyph indices first and code page
 * conversion last. Text splits the result of Code, so both name the same glyph.
 */
#include "fontobj/glyph_codes.h"

#include "base/code_page.h"
#include "base/windows_version.h"
#include "fontobj/character_sets.h"

namespace {

constexpr wchar_t kFirstMapped = 0x1A00;
constexpr wchar_t kLastMapped = 0x1CFF;

}  // namespace

bool NeedsNarrowDrawing() {
    return GetWindowsVersion().dwMinorVersion <= 1;
}

std::array<uint8_t, 2> MapRangeToSJIS(uint8_t high, uint8_t low) {
    constexpr int kFirstLead = 0xEC;
    constexpr int kFirstTrail = 0x40;
    constexpr int kCodesPerLead = 0x100 - kFirstTrail;
    // U+1B05 has index 261, which is 1 * 192 + 69, and gives 0xED 0x85. The index must not be
    // negative, so NarrowCharacter checks the range before it calls.
    const int index = MAKEWORD(low, high) - kFirstMapped;
    return {static_cast<uint8_t>(kFirstLead + index / kCodesPerLead),
            static_cast<uint8_t>(kFirstTrail + index % kCodesPerLead)};
}

std::string NarrowCharacter(wchar_t character, uint32_t codePage, bool mapsShiftJisRange) {
    if (mapsShiftJisRange && codePage == kShiftJisCodePage && character >= kFirstMapped && character <= kLastMapped) {
        const std::array<uint8_t, 2> bytes = MapRangeToSJIS(HIBYTE(character), LOBYTE(character));
        return {bytes.begin(), bytes.end()};
    }
    return NarrowText({&character, 1}, codePage).value_or("");
}

uint32_t AnsiGlyphCoder::Code(wchar_t character) const {
    if (glyphIndices)
        return character == 1 && !keepsGlyphOne ? 0 : character;
    if (codePage == 0)
        return character;
    if (codePage == CP_SYMBOL)
        return LOBYTE(character);

    const std::string bytes = NarrowCharacter(character, codePage, mapsShiftJisRange);
    // MAKEWORD takes the low byte first, so the bytes 0x82 0xA0 become 0x82A0.
    if (bytes.size() == 2)
        return MAKEWORD(bytes[1], bytes[0]);
    // The cast stops a byte from 0x80 up being sign-extended. A character that the code page
    // cannot express falls back to its low byte.
    return bytes.size() == 1 ? static_cast<uint8_t>(bytes[0]) : LOBYTE(character);
}

std::string AnsiGlyphCoder::Text(wchar_t character) const {
    const uint32_t code = Code(character);
    if (code > UINT8_MAX)
        return {static_cast<char>(HIBYTE(code)), static_cast<char>(LOBYTE(code))};
    return {static_cast<char>(code)};
}
