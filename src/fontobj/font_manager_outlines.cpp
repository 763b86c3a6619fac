// CFontManager: the glyphs that GDI delivers, and the buffers that they need.
#include <algorithm>
#include <cstdlib>

#include "base/bounded_string.h"
#include "fontobj/character_sets.h"
#include "fontobj/dib_format.h"
#include "fontobj/font_manager.h"
#include "fontobj/gdi_font.h"
#include "fontobj/glyph_codes.h"
#include "fontobj/glyph_raster.h"

namespace {

// GetGlyphOutline in the wide or the ANSI mode.
struct OutlineQuery {
    HDC dc;
    uint32_t format;
    const MAT2* matrix;
    // Present only in the ANSI mode. It decides both which GDI function Fetch() calls and how
    // Code() names a character, so the two cannot disagree.
    std::optional<AnsiGlyphCoder> ansi;

    uint32_t Code(wchar_t character) const { return ansi ? ansi->Code(character) : character; }

    uint32_t Fetch(uint32_t code, void* buffer, uint32_t size, GLYPHMETRICS* metrics) const {
        return (ansi ? GetGlyphOutlineA : GetGlyphOutlineW)(dc, code, format, metrics, size, buffer, matrix);
    }

    uint32_t LargestSize(std::wstring_view text) const {
        uint32_t largest = 0;
        for (const wchar_t character : text) {
            // The metrics are discarded, but GDI wants a place for them even when it is asked just
            // for the size.
            GLYPHMETRICS metrics{};
            const uint32_t size = Fetch(Code(character), nullptr, 0, &metrics);
            // GDI_ERROR is the largest 32-bit value and would win the comparison. A character that
            // fails is skipped, so the others still count; if none succeeds, the result is 0.
            if (size != GDI_ERROR)
                largest = std::max(largest, size);
        }
        return largest;
    }
};

// The slots differ in how they name a character in the ANSI mode.
struct AnsiRules {
    // Has an effect only with HANGUL_CHARSET.
    bool keepsHangulGlyphOne = false;
    // Has an effect only where NeedsNarrowDrawing() is true.
    bool mapsShiftJisRange = false;
};

OutlineQuery MakeQuery(const SelectedFont& font, uint32_t format, const MAT2* matrix, AnsiRules rules) {
    const bool glyphIndices = font.Has(FontDescription::kGlyphIndices);
    // The flag for glyph indices is added here, so callers pass on the format without looking at
    // the font.
    OutlineQuery query{font.dc, glyphIndices ? format | GGO_GLYPH_INDEX : format, matrix, std::nullopt};
    if (font.ansi) {
        query.ansi = {.glyphIndices = glyphIndices,
                      .keepsGlyphOne = rules.keepsHangulGlyphOne && font.CharSet == HANGUL_CHARSET,
                      .codePage = CodePageOfSelectedFont(font.dc, font.CharSet),
                      .mapsShiftJisRange = rules.mapsShiftJisRange && NeedsNarrowDrawing()};
    }
    return query;
}

// On a Traditional Chinese system these are the user's own characters, which only drawing finds.
bool IsEndUserCharacter(const FontDescription& font, wchar_t character) {
    constexpr wchar_t kFirstPrivateUse = 0xE000;
    constexpr wchar_t kLastPrivateUse = 0xF8FF;
    // Symbol fonts are left out because they keep their ordinary characters in this same range, at
    // 0xF000 and above.
    return character >= kFirstPrivateUse && character <= kLastPrivateUse && font.CharSet != SYMBOL_CHARSET &&
           GetACP() == kBig5CodePage;
}

// As a character or as its usual glyph index.
bool IsSpace(wchar_t character) {
    constexpr wchar_t kSpaceGlyph = 3;
    return character == L' ' || character == kSpaceGlyph;
}

// From 0xFFFFFFFF on, a size would read as GDI_ERROR or be cut by the cast, so it becomes 0;
// 0xFFFFFFFE still passes.
uint32_t SizeOrZero(uint64_t size) {
    return size < GDI_ERROR ? static_cast<uint32_t>(size) : 0;
}

}  // namespace

uint32_t CFontManager::GetGlyphOutline(wchar_t character, void* buffer, uint32_t size, GLYPHMETRICS* metrics,
                                       uint32_t format) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        // Here the glyph is drawn as a bitmap, whatever `format` says.
        if (!TakesOutlinesFromGdi(font))
            return GetGlyphBitmapSub(character, buffer, size, metrics);

        const OutlineQuery query =
            MakeQuery(font, format, &kIdentityMatrix, {.keepsHangulGlyphOne = true, .mapsShiftJisRange = true});
        const uint32_t code = query.Code(character);
        uint32_t result = query.Fetch(code, buffer, size, metrics);
        // In the ANSI mode code 0 may deliver nothing; code 1 then gets a try before the glyph is
        // drawn.
        if (font.ansi && result == 0 && code == 0)
            result = query.Fetch(1, buffer, size, metrics);
        // In the wide mode an error goes back to the caller. In the ANSI mode it goes on to the
        // next step, where drawing takes its place.
        if (!font.ansi && result == GDI_ERROR)
            return result;

        if (result == 0 || result == GDI_ERROR || (!font.ansi && IsEndUserCharacter(font, character)))
            return IsSpace(character) ? result : GetGlyphBitmapSub(character, buffer, size, metrics);
        // Only a real size arrives here; 0 and GDI_ERROR have left above.
        if (metrics != nullptr)
            FixBlackBoxWidth(*metrics, result);
        return result;
    });
}

uint32_t CFontManager::GetTransformedGlyphOutline(wchar_t character, void* buffer, uint32_t size, GLYPHMETRICS* metrics,
                                                  const MAT2* matrix, uint32_t format) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        // Only the outline flag counts here; bold simulation does not lead to drawing, as it can
        // in GetGlyphOutline(). The drawn glyph does not take the matrix into account.
        if (!font.Has(FontDescription::kOutline))
            return GetGlyphBitmapSub(character, buffer, size, metrics);
        const OutlineQuery query = MakeQuery(font, format, matrix, {.keepsHangulGlyphOne = true});
        const uint32_t result = query.Fetch(query.Code(character), buffer, size, metrics);
        if (result != GDI_ERROR && metrics != nullptr)
            FixBlackBoxWidth(*metrics, result);
        return result;
    });
}

uint32_t CFontManager::GetMaxGlyphOutlineSize(const wchar_t* text, uint32_t count, uint32_t format) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        constexpr uint64_t kSpareBytes = 100;
        if (text == nullptr || count == 0)
            return 0U;
        const bool semibold = font.Has(FontDescription::kSemibold);
        uint64_t estimate = 0;
        // A semibold font in GGO_BITMAP format is estimated like a font without outlines, so that
        // the factor below applies to it.
        if (font.Has(FontDescription::kOutline) && !(format == GGO_BITMAP && semibold)) {
            estimate =
                MakeQuery(font, format, &kIdentityMatrix, {.mapsShiftJisRange = true}).LargestSize({text, count});
        } else {
            // A raster of 200 bytes gives 2 * 3 * 200 = 1200 for a semibold font and 2 * 10 * 200
            // = 4000 for a rotated simulated bold one, before the spare bytes. The 64-bit factor
            // keeps the product from wrapping.
            const uint64_t boldFactor = IsRotatedBoldSimulation() ? 10 : semibold ? 3 : 1;
            estimate = 2 * boldFactor * EstimateRasterSize(font, {text, count});
        }
        // An estimate of 0 stays 0, so that the spare bytes do not make a failure look like a
        // size.
        return estimate != 0 ? SizeOrZero(estimate + kSpareBytes) : 0;
    });
}

uint32_t CFontManager::GetMaxStringOutlineSize(const wchar_t* text, const MAT2* matrix, uint32_t format) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        std::wstring_view characters = TextOrEmpty(text);
        // Among glyph indices, what looks like the terminator is glyph 0.
        if (text != nullptr && characters.empty() && font.Has(FontDescription::kGlyphIndices))
            characters = {text, 1};
        // The empty rules switch off both special ways of naming a character. Unlike
        // GetMaxGlyphOutlineSize(), this adds no factor and no spare bytes.
        return font.Has(FontDescription::kOutline) ? MakeQuery(font, format, matrix, {}).LargestSize(characters)
                                                   : EstimateRasterSize(font, characters);
    });
}

bool CFontManager::TakesOutlinesFromGdi(const FontDescription& font) {
    if (font.Has(FontDescription::kOutline) && IsBoldSimulation() == 0)
        return true;
    // The second way in holds even with bold simulation. The names are compared by their text, and
    // two empty ones count as equal.
    return font.Has(FontDescription::kNoHandle) && font.CharSet == SHIFTJIS_CHARSET &&
           TextOrEmpty(font.FaceName) == TextOrEmpty(font.AltFaceName);
}

// The raster of the text's widest character, in device pixels.
uint32_t CFontManager::EstimateRasterSize(const SelectedFont& font, std::wstring_view text) {
    // A character that cannot be measured counts as 0 wide and does not spoil the estimate for the
    // others.
    int32_t widest = 0;
    for (const wchar_t character : text)
        widest = std::max(widest, DrawnAdvance(font, character).value_or(0));
    const std::optional<TextExtent> extent = LargestExtent();
    if (!extent)
        return 0;
    // LPtoDP maps points and not lengths, so both corners are mapped and subtracted, which cancels
    // a shifted origin. If they become (100, 100) and (124, 68), the raster is 24 by 32: the y
    // axis may run upward, hence the absolute values. The subtraction is done in 64 bits so that
    // it cannot overflow.
    POINT corners[] = {{0, 0}, {widest, extent->height}};
    LPtoDP(font.dc, corners, std::size(corners));
    return DibImageSize(std::abs(int64_t{corners[1].x} - corners[0].x), std::abs(int64_t{corners[1].y} - corners[0].y),
                        1)
        .value_or(0);
}
