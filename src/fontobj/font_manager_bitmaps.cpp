// CFontManager: the glyphs and strings that it draws itself.
#include <algorithm>
#include <vector>

#include "base/trace.h"
#include "base/windows_version.h"
#include "fontobj/bold_passes.h"
#include "fontobj/character_sets.h"
#include "fontobj/font_manager.h"
#include "fontobj/gdi_font.h"
#include "fontobj/glyph_codes.h"
#include "fontobj/glyph_raster.h"

namespace {

// Where the caller wants a raster.
struct RasterTarget {
    void* buffer;
    uint32_t size;
    GLYPHMETRICS* metrics;

    // The metrics are written only along with a nonzero size, so a caller that gets 0 finds its
    // GLYPHMETRICS as it left them.
    uint32_t Report(const GLYPHMETRICS& result, uint32_t resultSize) const {
        if (metrics != nullptr && resultSize != 0)
            *metrics = result;
        return resultSize;
    }
};

// What the caller's buffer holds where the raster does not reach.
constexpr uint8_t kBlankPixels = 0xFF;

// Has `draw` put the text on a canvas of the cell's size, and delivers the cropped ink.
template <class Draw>
uint32_t Rasterize(const SelectedFont& font, TextCell cell, const RasterTarget& target, Draw draw) {
    // Without a buffer nothing is drawn. The answer then is the size of the whole cell, while the
    // same call with a buffer reports the size after cropping, so the two numbers may differ.
    if (target.buffer == nullptr)
        return target.Report(cell.metrics, cell.Size());
    // A buffer that is too small is not refused; the cell shrinks instead. The copy further down
    // writes cell.Size() bytes into the buffer, so from here on that size has to be within
    // target.size.
    if (target.size < cell.Size()) {
        DebugTrace("CFontManager::GetGlyphBitmapSub(): Glyph Size over (%d < %d). Adjusted.\n",
                   static_cast<int>(target.size), static_cast<int>(cell.Size()));
        cell.NarrowTo(target.size);
    }
    auto* raster = static_cast<uint8_t*>(target.buffer);
    // The fill covers target.size bytes, not just the cell's, and comes before the early returns
    // below. A call that gives up there still leaves defined bytes, and so does the part of the
    // buffer beyond the cell.
    std::fill_n(raster, target.size, kBlankPixels);
    if (cell.Size() == 0)
        return 0;

    // The font is selected after the canvas is made, so it is released first, while the canvas's
    // DC still exists. The copy below takes its length from Pixels(), hence the check that this
    // equals cell.Size(): a larger canvas would be written past the end of the buffer.
    const GlyphCanvas canvas{font.dc, cell.RowBytes(), cell.metrics.gmBlackBoxY};
    const ScopedSelection selected{canvas.DC(), font.handle};
    if (!canvas || !selected || canvas.Pixels().size() != cell.Size())
        return 0;
    draw(canvas.DC(), cell.drawAt);

    std::ranges::copy(canvas.Pixels(), raster);
    // The crop changes a copy of the metrics, because the row count that it is given still has to
    // be that of the whole cell.
    GLYPHMETRICS cropped = cell.metrics;
    const uint32_t size = CropGlyphBitmap(raster, cell.RowBytes(), cell.metrics.gmBlackBoxY, cropped);
    // Inverted after the crop, which therefore sees the pixels as the canvas has them. Just the
    // delivered bytes are turned over, 0xF0 to 0x0F for example. The cast is needed since ~ works
    // on an int and sets the upper bits too.
    std::transform(raster, raster + size, raster, [](uint8_t pixels) { return static_cast<uint8_t>(~pixels); });
    return target.Report(cropped, size);
}

bool MeasureString(HDC dc, std::wstring_view text, bool glyphIndices, SIZE& extent) {
    const auto count = static_cast<int>(text.size());
    if (!glyphIndices)
        return GetTextExtentPointW(dc, text.data(), count, &extent) != FALSE;
    // GetTextExtentPointI takes WORDs, so the 16-bit units of the text, which are glyph indices
    // here, are copied into an array of that type.
    std::vector<WORD> glyphs(text.begin(), text.end());
    return GetTextExtentPointI(dc, glyphs.data(), count, &extent) != FALSE;
}

// A glyph's raster is to hold the glyph alone.
UniqueFont CreateFontWithoutLines(FontDescription font) {
    // The mask drops underline along with the other flags. `font` is the function's own copy, so
    // the description of the selected font keeps its flags.
    font.Flags &= FontDescription::kCellHeight | FontDescription::kItalic;
    return CreateGdiFont(font);
}

// Chooses between ExtTextOutA and ExtTextOutW. Where NeedsNarrowDrawing() is false, the character
// set decides: glyph indices go narrow except in Shift-JIS, characters only in a symbol font. An
// ANSI-mode symbol font is thus narrow either way, a Shift-JIS one neither way.
bool DrawsNarrow(const SelectedFont& font) {
    if (!font.ansi)
        return false;
    return NeedsNarrowDrawing() || (font.Has(FontDescription::kGlyphIndices) ? font.CharSet != SHIFTJIS_CHARSET
                                                                             : font.CharSet == SYMBOL_CHARSET);
}

bool IsWindowsXPOrLater() {
    constexpr DWORD kWindowsXP = 0x501;
    const OSVERSIONINFOA version = GetWindowsVersion();
    // Major and minor version become one ordered number: 5.0 gives 0x500, 5.1 gives 0x501 and 6.0
    // gives 0x600. This holds as long as the minor version is below 0x100.
    return version.dwMajorVersion * 0x100 + version.dwMinorVersion >= kWindowsXP;
}

// False for just one combination, Shift-JIS in the ANSI mode; the callers still have to ask for
// bold simulation themselves.
bool TakesBoldPasses(const SelectedFont& font) {
    return !font.ansi || font.CharSet != SHIFTJIS_CHARSET;
}

// Draws at the run's place and then, over that, at each of `passes`.
template <class Output, class Char>
void DrawPasses(Output textOut, const TextRun& run, const Char* text, size_t count, std::span<const POINT> passes) {
    const auto drawAt = [&](POINT place, UINT options) {
        textOut(run.dc, place.x, place.y, options, run.rectangle, text, static_cast<UINT>(count), run.spacing);
    };
    drawAt(run.place, run.options);
    // Later passes must leave alone what is already drawn. An opaque background mode or ETO_OPAQUE
    // would paint over the first pass, so both are turned off, though not before that pass has
    // used them. Without passes the DC's mode stays as it was; with them it is still TRANSPARENT
    // on return.
    if (!passes.empty())
        SetBkMode(run.dc, TRANSPARENT);
    for (const POINT place : passes)
        drawAt(place, run.options & ~UINT{ETO_OPAQUE});
}

// One pixel more to the right and downward, of the text that the first pass drew: `narrow` where it went through the
// code page.
void Thicken(const TextRun& run, const std::optional<std::string>& narrow) {
    SetBkMode(run.dc, TRANSPARENT);
    // For a run at (10, 20) the copies go to (10, 21), (11, 20) and (11, 21). With the first pass,
    // each pixel of ink becomes a block of two by two.
    for (const POINT shift : {POINT{0, 1}, POINT{1, 0}, POINT{1, 1}}) {
        const POINT place{run.place.x + shift.x, run.place.y + shift.y};
        if (narrow) {
            ExtTextOutA(run.dc, place.x, place.y, run.options, run.rectangle, narrow->data(),
                        static_cast<UINT>(narrow->size()), run.spacing);
        } else {
            ExtTextOutW(run.dc, place.x, place.y, run.options, run.rectangle, run.text.data(),
                        static_cast<UINT>(run.text.size()), run.spacing);
        }
    }
}

// The bytes that the narrow call draws for a text that goes through the code page, else none.
std::optional<std::string> NarrowlyDrawnString(const SelectedFont& font, std::wstring_view text) {
    if (!NeedsNarrowDrawing())
        return std::nullopt;
    std::string bytes;
    for (const wchar_t character : text) {
        // One character without a narrow form makes the whole string wide, since a string is drawn
        // by a single call. An empty text gives an empty string rather than none.
        const std::optional<std::string> drawn = NarrowlyDrawnText(font, character);
        if (!drawn)
            return std::nullopt;
        bytes += *drawn;
    }
    return bytes;
}

}  // namespace

uint32_t CFontManager::GetGlyphBitmapSub(wchar_t character, void* buffer, uint32_t size,
                                         GLYPHMETRICS* metrics) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        std::optional<TextExtent> extent = LargestExtent();
        if (!extent) {
            DebugTrace("CFontManager::GetGlyphOutline(): Error - Could not get TEXTMETRIC!\n");
            return 0U;
        }
        // The cell is laid out for the font's largest character, but with this character's own
        // advance. An advance that cannot be measured counts as 0 and does not fail the call.
        extent->advance = DrawnAdvance(font, character).value_or(0);
        return Rasterize(font, LayOutCell(*extent, font, kGlyphCellMargin), {buffer, size, metrics},
                         [&](HDC dc, POINT place) { DrawGlyph(font, dc, place, character); });
    });
}

uint32_t CFontManager::GetStringBitmap(const wchar_t* text, uint16_t count, void* buffer, uint32_t size,
                                       GLYPHMETRICS* metrics) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        const std::optional<TextExtent> largest = LargestExtent();
        const bool glyphIndices = font.Has(FontDescription::kGlyphIndices);
        // A string goes through the code page as its glyphs do, so that it draws and advances as they do.
        const std::optional<std::string> narrow =
            text != nullptr ? NarrowlyDrawnString(font, {text, count}) : std::nullopt;
        SIZE measured{};
        // What is measured here has to be what the lambda below draws, or the cell would not fit
        // the text. A null `text` counts as not measured and ends in 0.
        const bool sized = narrow ? GetTextExtentPoint32A(font.dc, narrow->data(), static_cast<int>(narrow->size()),
                                                          &measured) != FALSE
                                  : text != nullptr && MeasureString(font.dc, {text, count}, glyphIndices, measured);
        if (!largest || !sized)
            return 0U;
        // The width of the whole string takes the place of the largest character's. Only the
        // ascent comes from the font, because measuring a string yields no more than width and
        // height.
        const TextExtent extent{measured.cx, measured.cy, largest->ascent, measured.cx};
        const UINT options = ETO_RTLREADING | (glyphIndices ? ETO_GLYPH_INDEX : 0);
        return Rasterize(font, LayOutCell(extent, font, kStringCellMargin), {buffer, size, metrics},
                         [&](HDC dc, POINT place) {
                             // A nonempty `narrow` never meets ETO_GLYPH_INDEX, since
                             // NarrowlyDrawnText() has no bytes for glyph indices.
                             if (narrow)
                                 ExtTextOutA(dc, place.x, place.y, options, nullptr, narrow->data(),
                                             static_cast<UINT>(narrow->size()), nullptr);
                             else
                                 ExtTextOutW(dc, place.x, place.y, options, nullptr, text, count, nullptr);
                         });
    });
}

bool CFontManager::IsRotatedBoldSimulation() noexcept {
    return CatchAll(false, [&] {
        const FontDescription* font = Description();
        return IsBoldSimulation() != 0 && font != nullptr && font->Orientation != 0;
    });
}

void CFontManager::DrawGlyph(const SelectedFont& font, HDC dc, POINT place, wchar_t character) {
    // An underline would become part of the glyph's raster, so an underlined ANSI font is replaced
    // for this drawing. `plain` is declared before the selection and thus outlives it: GDI must
    // not lose a font that a DC still has selected.
    const UniqueFont plain =
        font.ansi && font.Has(FontDescription::kUnderline) ? CreateFontWithoutLines(font) : nullptr;
    const ScopedSelection selected{dc, plain.get()};

    const UINT options = font.Has(FontDescription::kGlyphIndices) ? ETO_GLYPH_INDEX : 0;
    // The run views the parameter `character` and is valid only during this call.
    const TextRun run{dc, place, options, nullptr, {&character, 1}, nullptr};
    if (DrawsNarrow(font))
        DrawTextBoldA(font, run);
    else
        DrawTextBoldW(font, run);

    const DeviceInfoRecord* device = m_pDeviceContext->GetDeviceInfo();
    // Runs last, as it thickens what the call above drew. For glyph indices there are no narrow
    // bytes, so the copies go through ExtTextOutW, with ETO_GLYPH_INDEX still among the options.
    if (device != nullptr && device->ThickensGlyphs() && !font.Has(FontDescription::kSemibold))
        Thicken(run, DrawsNarrow(font) ? NarrowlyDrawnString(font, run.text) : std::nullopt);
}

void CFontManager::DrawTextBoldW(const SelectedFont& font, const TextRun& run) {
    std::vector<POINT> passes;
    // Outside the ANSI mode the extra passes are drawn only before Windows XP; in the ANSI mode
    // the version does not matter.
    if (IsBoldSimulation() != 0 && TakesBoldPasses(font) && (font.ansi || !IsWindowsXPOrLater()))
        passes = BoldPasses(run.place, font.Height, kWideVerticalBoldHeight);
    DrawPasses(ExtTextOutW, run, run.text.data(), run.text.size(), passes);
}

void CFontManager::DrawTextBoldA(const SelectedFont& font, const TextRun& run) {
    std::vector<POINT> passes;
    if (IsBoldSimulation() != 0 && TakesBoldPasses(font))
        passes = BoldPasses(run.place, font.Height, kAnsiVerticalBoldHeight);

    // The run must not be empty, and only its first character is converted, which suits the
    // one-character runs of DrawGlyph(). In the other branch the count is in 16-bit units: one
    // glyph index counts as 1 although it takes two bytes.
    if (const std::optional<std::string> text = NarrowlyDrawnText(font, run.text.front())) {
        DrawPasses(ExtTextOutA, run, text->data(), text->size(), passes);
    } else {
        // The narrow call takes glyph indices as 16-bit values too.
        DrawPasses(ExtTextOutA, run, reinterpret_cast<const char*>(run.text.data()), run.text.size(), passes);
    }
}

// DrawGlyph() and DrawnAdvance() both get their bytes here, so a character is measured in the form
// in which it is drawn. None means that the text is drawn wide or is a glyph index. Where
// NeedsNarrowDrawing() is false, 0xF041 in a symbol font gives the single byte 0x41.
std::optional<std::string> NarrowlyDrawnText(const SelectedFont& font, wchar_t character) {
    if (!DrawsNarrow(font) || font.Has(FontDescription::kGlyphIndices))
        return std::nullopt;
    // Told of no such version, the narrow call gets the wide text, whose first byte is the character's low byte.
    if (!NeedsNarrowDrawing())
        return std::string(1, static_cast<char>(LOBYTE(character)));
    // As the outline slots name it, so that a glyph and its outline are one; a symbol is its low byte.
    const AnsiGlyphCoder coder{.codePage = CodePageOfSelectedFont(font.dc, font.CharSet), .mapsShiftJisRange = true};
    return coder.Text(character);
}
