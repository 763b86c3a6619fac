// CFontManager: what GDI knows about the font.
#include <algorithm>
#include <vector>

#include "base/rounding.h"
#include "base/trace.h"
#include "fontobj/font_manager.h"

namespace {

// Hands the structure over only if `read` succeeded, else null. The callers store that result as
// their cache, so after a failure the cache stays empty and the next call asks GDI again.
template <class Metrics, class Read>
std::unique_ptr<Metrics> ReadTextMetrics(HDC dc, Read read) {
    auto metrics = std::make_unique<Metrics>();
    return read(dc, metrics.get()) ? std::move(metrics) : nullptr;
}

template <class Metrics>
TextExtent ExtentOf(const Metrics& metrics) {
    // Ascent and descent are added in 64 bits and brought into the range of int afterwards, so
    // that extreme values cannot overflow on the way. The advance is left to the caller, because
    // it belongs to a character and not to the font.
    return {.width = metrics.tmMaxCharWidth,
            .height = SaturateToInt(int64_t{metrics.tmAscent} + metrics.tmDescent),
            .ascent = metrics.tmAscent};
}

// The format takes GDI's error number.
bool TracedWidths(BOOL measured, const char* failureFormat) {
    // The error number is read before DebugTrace() runs, as calls made in there could replace it.
    if (!measured)
        DebugTrace(failureFormat, static_cast<int>(GetLastError()));
    return measured != FALSE;
}

// In a double-byte code page, a code that is no character may be measured as two, which the caller has no room for.
template <class Measure, class Width>
BOOL MeasureNarrow(Measure measure, HDC dc, uint32_t first, uint32_t last, Width* widths) {
    // Together with first <= last, which the callers check, this limits the count to 65536 and
    // thereby the buffer below.
    if (last > UINT16_MAX)
        return FALSE;
    const size_t count = size_t{last} - first + 1;
    // For the codes 0x20 to 0x7E the count is 95, the buffer has 190 places, and the first 95 are
    // passed on. The caller's array is written only after GDI has succeeded.
    std::vector<Width> measured(2 * count);
    if (!measure(dc, first, last, measured.data()))
        return FALSE;
    std::copy_n(measured.begin(), count, widths);
    return TRUE;
}

// GDI measures glyph indices in whole pixels only.
template <class Width>
bool MeasureGlyphs(HDC dc, uint32_t first, uint32_t last, Width* widths) {
    // Glyph indices have 16 bits; without this test GetCharWidthI would get a first index cut to
    // its low word.
    if (last > UINT16_MAX)
        return false;
    const UINT count = last - first + 1;
    std::vector<INT> measured(count);
    // With a null list of indices GDI measures `count` consecutive ones, beginning at `first`.
    if (!GetCharWidthI(dc, first, count, nullptr, measured.data()))
        return false;
    // The widths arrive as INT whatever the caller wants, so each is converted: 7 becomes 7.0 for
    // a caller that asked for floats.
    std::ranges::transform(measured, widths, [](INT width) { return static_cast<Width>(width); });
    return true;
}

bool MeasureGlyphBearings(HDC dc, uint32_t first, uint32_t last, ABC* widths) {
    // Writes straight into the caller's array, which needs room for last - first + 1 entries.
    return last <= UINT16_MAX && GetCharABCWidthsI(dc, first, last - first + 1, nullptr, widths) != FALSE;
}

// A glyph index as an index in either mode, a character as the mode names it: the ANSI mode by its code in the font's
// code page. The format takes GDI's error number.
template <class Width, class Narrow, class Wide>
bool MeasureWidths(const SelectedFont& font, uint32_t first, uint32_t last, Width* widths, Narrow narrow, Wide wide,
                   const char* failureFormat) {
    // A reversed range has to be stopped here, because the helpers compute last - first + 1
    // without signs and would get a huge count.
    if (last < first || widths == nullptr)
        return false;
    bool measured = false;
    // This comes before the question of the mode, because neither the narrow nor the wide function
    // takes glyph indices.
    if (font.Has(FontDescription::kGlyphIndices))
        measured = MeasureGlyphs(font.dc, first, last, widths);
    else
        measured = (font.ansi ? MeasureNarrow(narrow, font.dc, first, last, widths)
                              : wide(font.dc, first, last, widths)) != FALSE;
    return TracedWidths(measured ? TRUE : FALSE, failureFormat);
}

template <class Char>
void ClearFace(Char* face, uint32_t count) {
    // One terminator is enough to make the face an empty string. A null `face` or a count of 0
    // leaves no place to write to.
    if (face != nullptr && count != 0)
        face[0] = Char{};
}

}  // namespace

// Measures the code in the form in which it is drawn: as a glyph index, as narrow bytes or as a
// wide character. None means that GDI failed, which the raster code counts as 0.
std::optional<int32_t> DrawnAdvance(const SelectedFont& font, wchar_t code) {
    int32_t width = 0;
    if (font.Has(FontDescription::kGlyphIndices))
        return MeasureGlyphs(font.dc, code, code, &width) ? std::optional{width} : std::nullopt;
    if (const std::optional<std::string> text = NarrowlyDrawnText(font, code)) {
        SIZE extent{};
        // The bytes are measured as one text, so the two bytes of a double-byte character give one
        // width and not the sum of two.
        return GetTextExtentPoint32A(font.dc, text->data(), static_cast<int>(text->size()), &extent) != FALSE
                   ? std::optional{extent.cx}
                   : std::nullopt;
    }
    return GetCharWidth32W(font.dc, code, code, &width) != FALSE ? std::optional{width} : std::nullopt;
}

TEXTMETRICW* CFontManager::GetTextMetricW() noexcept {
    return CatchAll(static_cast<TEXTMETRICW*>(nullptr), [&] {
        // The metrics are read once and then kept, so later calls need no selected font. The
        // pointer belongs to the manager, and the caller must not free it.
        if (m_pTextMetricW)
            return m_pTextMetricW.get();
        return WithSelectedFont<TEXTMETRICW*>(nullptr, [&](const SelectedFont& font) {
            // In the ANSI mode nothing is read and the result is the empty cache, without a trace
            // message, since this is no failure. GetTextMetricA() does the reverse.
            if (!font.ansi) {
                m_pTextMetricW = ReadTextMetrics<TEXTMETRICW>(font.dc, GetTextMetricsW);
                if (!m_pTextMetricW)
                    DebugTrace("CFontManager::GetTextMetricW(): Error - Could not get the TEXTMETRICW!\n");
            }
            return m_pTextMetricW.get();
        });
    });
}

TEXTMETRICA* CFontManager::GetTextMetricA() noexcept {
    return CatchAll(static_cast<TEXTMETRICA*>(nullptr), [&] {
        if (m_pTextMetricA)
            return m_pTextMetricA.get();
        return WithSelectedFont<TEXTMETRICA*>(nullptr, [&](const SelectedFont& font) {
            // The mirror of the wide getter: outside the ANSI mode this returns null, and
            // LargestExtent() depends on that.
            if (font.ansi) {
                m_pTextMetricA = ReadTextMetrics<TEXTMETRICA>(font.dc, GetTextMetricsA);
                if (!m_pTextMetricA)
                    DebugTrace("CFontManager::GetTextMetricA(): Error - Could not get the TEXTMETRICA!\n");
            }
            return m_pTextMetricA.get();
        });
    });
}

std::optional<TextExtent> CFontManager::LargestExtent() {
    // There is no need to ask for the mode: the getter that does not fit it returns null, and the
    // other one decides. None therefore means that the metrics could not be read.
    if (const TEXTMETRICW* wide = GetTextMetricW())
        return ExtentOf(*wide);
    if (const TEXTMETRICA* narrow = GetTextMetricA())
        return ExtentOf(*narrow);
    return std::nullopt;
}

bool CFontManager::GetCharWidth(uint32_t first, uint32_t last, int32_t* widths) noexcept {
    return WithSelectedFont(false, [&](const SelectedFont& font) {
        return MeasureWidths(font, first, last, widths, GetCharWidthA, GetCharWidth32W,
                             "CFontManager::GetCharWidth(): Error #%d - Could not get the charater widths!\n");
    });
}

bool CFontManager::GetCharWidthFloat(uint32_t first, uint32_t last, float* widths) noexcept {
    return WithSelectedFont(false, [&](const SelectedFont& font) {
        return MeasureWidths(font, first, last, widths, GetCharWidthFloatA, GetCharWidthFloatW,
                             "CFontManager::GetCharWidthFloat(): Error #%d - Could not get the charater widths!\n");
    });
}

bool CFontManager::GetCharABCWidths(uint32_t first, uint32_t last, ABC* widths) noexcept {
    return WithSelectedFont(false, [&](const SelectedFont& font) {
        // Checked before the branches, since all of them count on an ordered range and a place to
        // write to.
        if (last < first || widths == nullptr)
            return false;
        // Glyph indices need a GDI function of their own; the character functions below would take
        // them for character codes.
        if (font.Has(FontDescription::kOutline) && font.Has(FontDescription::kGlyphIndices))
            return MeasureGlyphBearings(font.dc, first, last, widths);
        if (font.Has(FontDescription::kOutline)) {
            return (font.ansi ? MeasureNarrow(GetCharABCWidthsA, font.dc, first, last, widths)
                              : GetCharABCWidthsW(font.dc, first, last, widths)) != FALSE;
        }

        // GDI knows no bearings of a font without outlines.
        std::vector<int32_t> advances(size_t{LOWORD(last - first)} + 1);
        // Both ends are cut to 16 bits. If the cut range still runs forward, its length equals the
        // size of `advances`; if it runs backward, as from 0xFFFF to 0, GetCharWidth() refuses it.
        // This is the member, so glyph indices and the ANSI mode are handled as usual.
        if (!GetCharWidth(LOWORD(first), LOWORD(last), advances.data()))
            return false;
        // The whole advance counts as the black part: 8 becomes {0, 8, 0}, so that the sum of the
        // three is still the advance.
        std::ranges::transform(advances, widths, [](int32_t advance) {
            return ABC{.abcA = 0, .abcB = static_cast<UINT>(advance), .abcC = 0};
        });
        return true;
    });
}

uint32_t CFontManager::GetTextAlign() noexcept {
    // The `::` picks GDI's function; without it the name would mean this member.
    return WithSelectedFont(0U, [](const SelectedFont& font) { return ::GetTextAlign(font.dc); });
}

uint32_t CFontManager::GetKerningPairs(uint32_t count, KERNINGPAIR* pairs) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        // In the ANSI mode the pairs hold codes of the font's code page, otherwise UTF-16 units,
        // so the caller has to know the mode to read them.
        return (font.ansi ? GetKerningPairsA : GetKerningPairsW)(font.dc, count, pairs);
    });
}

uint32_t CFontManager::GetOutlineTextMetricsW(uint32_t size, OUTLINETEXTMETRICW* metrics) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        // A font without outlines has no such metrics, and the answer is 0 without asking GDI.
        return font.Has(FontDescription::kOutline) ? ::GetOutlineTextMetricsW(font.dc, size, metrics) : 0;
    });
}

uint32_t CFontManager::GetOutlineTextMetricsA(uint32_t size, OUTLINETEXTMETRICA* metrics) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        return font.Has(FontDescription::kOutline) ? ::GetOutlineTextMetricsA(font.dc, size, metrics) : 0;
    });
}

uint32_t CFontManager::GetFontLanguageInfo() noexcept {
    // Failure has a value of its own here, because 0 is a valid answer of GDI.
    return WithSelectedFont(kNoFontLanguageInfo,
                            [](const SelectedFont& font) { return ::GetFontLanguageInfo(font.dc); });
}

uint32_t CFontManager::GetTextFaceW(uint32_t count, wchar_t* face) noexcept {
    return CatchAll(0U, [&] {
        // Cleared before a font is selected, so that a call that fails leaves an empty name
        // instead of old text.
        ClearFace(face, count);
        // GDI takes the count as an int. A count of 0xFFFFFFFF would turn into -1 by a plain
        // conversion, and is therefore limited to the largest int.
        return WithSelectedFont(
            0U, [&](const SelectedFont& font) { return ::GetTextFaceW(font.dc, SaturateToInt(count), face); });
    });
}

uint32_t CFontManager::GetTextFaceA(uint32_t count, char* face) noexcept {
    return CatchAll(0U, [&] {
        // As in the wide variant, the name is emptied before anything can fail.
        ClearFace(face, count);
        return WithSelectedFont(
            0U, [&](const SelectedFont& font) { return ::GetTextFaceA(font.dc, SaturateToInt(count), face); });
    });
}
