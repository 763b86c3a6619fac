// CFontManager: the font's TrueType data, which the host's provider delivers.
#include <algorithm>
#include <cstring>

#include "base/bounded_string.h"
#include "fontobj/character_sets.h"
#include "fontobj/font_manager.h"
#include "fontobj/truetype_tables.h"

namespace {

// The one value of `vertical` that asks for the vertical form; other nonzero values do not.
constexpr int32_t kVerticalForm = 1;

template <class Measure>
uint32_t LargestGlyph(std::wstring_view text, Measure measure) {
    uint32_t largest = 0;
    for (const wchar_t character : text)
        largest = std::max(largest, measure(character));
    // A single GDI_ERROR is the largest value, wins the comparison and turns the whole answer into
    // 0. An empty text gives 0 as well.
    return largest != GDI_ERROR ? largest : 0;
}

}  // namespace

CApiFontDataProvider* CFontManager::Provider() {
    // Null without a font object, so the callers test the result before they use it.
    return m_pFont != nullptr ? m_pFont->GetFontDataProvider() : nullptr;
}

BigEndianReader CFontManager::ReadTable(uint32_t tag) noexcept {
    return CatchAll({}, [&] {
        // A tag of 0, no provider and a missing table all end in an empty reader, so callers need
        // not tell these cases apart.
        CApiFontDataProvider* provider = tag != 0 ? Provider() : nullptr;
        uint32_t size = 0;
        const void* table = provider != nullptr ? provider->GetFontTable(tag, &size) : nullptr;
        return table != nullptr ? BigEndianReader{{static_cast<const uint8_t*>(table), size}} : BigEndianReader{};
    });
}

uint32_t CFontManager::GetFontTable(uint32_t tag, uint32_t offset, void* buffer, uint32_t size) noexcept {
    return CatchAll(0U, [&] {
        const BigEndianReader table = ReadTable(tag);
        // A size of 0 asks for the length of the whole table; offset and buffer do not matter
        // then.
        if (size == 0)
            return static_cast<uint32_t>(table.Size());
        // The copy and the result both follow the number of bytes that the reader yields. With a
        // null buffer that number is returned and nothing is copied.
        const std::span<const uint8_t> bytes = table.Bytes(offset, size);
        if (buffer != nullptr)
            std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
        return static_cast<uint32_t>(bytes.size());
    });
}

uint32_t CFontManager::GetGlyphData(uint16_t glyph, void* buffer) noexcept {
    return CatchAll(0, [&] {
        CApiFontDataProvider* provider = Provider();
        uint32_t size = 0;
        const void* data = provider != nullptr ? provider->GetGlyphData(glyph, &size) : nullptr;
        // No size is passed in, so the buffer must have room for the whole glyph. A call with a
        // null buffer tells how much that is.
        if (data != nullptr && buffer != nullptr)
            std::memcpy(buffer, data, size);
        return size;
    });
}

uint32_t CFontManager::GetFontValue() noexcept {
    return CatchAll(0, [&] {
        CApiFontDataProvider* provider = Provider();
        return provider != nullptr ? provider->GetFontValue() : 0;
    });
}

uint16_t CFontManager::GetGlyphIndex(wchar_t character) noexcept {
    return CatchAll(uint16_t{0}, [&] {
        constexpr WORD kMissingGlyph = 0xFFFF;
        // The text already consists of glyph indices, so there is nothing to look up and no font
        // to select.
        if (FontHas(FontDescription::kGlyphIndices))
            return uint16_t{character};
        return WithSelectedFont(uint16_t{0}, [&](const SelectedFont& font) {
            WORD glyph = 0;
            // The flag makes GDI answer 0xFFFF for a character that the font lacks. This becomes
            // 0, so callers never take the marker for an index.
            const DWORD result = GetGlyphIndicesW(font.dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
            return result != GDI_ERROR && glyph != kMissingGlyph ? glyph : 0;
        });
    });
}

// A glyph that cannot be looked up stands for itself.
uint16_t CFontManager::GetVerticalGlyphIndex(uint16_t glyph) noexcept {
    return CatchAll(glyph, [&] {
        if (!FontHas(FontDescription::kOutline))
            return glyph;
        // If the font has a "mort" table, it alone decides: "GSUB" is not consulted even when
        // "mort" has no substitute for the glyph.
        if (const BigEndianReader mort = ReadTable(FontTableTag("mort")); mort.Size() != 0)
            return FindMortSubstitute(mort, glyph).value_or(glyph);
        return FindGsubSubstitute(ReadTable(FontTableTag("GSUB")), glyph).value_or(glyph);
    });
}

uint32_t CFontManager::GetTrueTypeGlyph(wchar_t character, int32_t vertical, void* buffer) noexcept {
    return WithSelectedFont(0U, [&](const SelectedFont& font) {
        if (!font.Has(FontDescription::kOutline))
            return 0U;
        uint16_t glyph = GetGlyphIndex(character);
        if (vertical == kVerticalForm)
            glyph = GetVerticalGlyphIndex(glyph);
        // Comes after the vertical form has been looked up, so a substitute with the number 1 is
        // replaced too.
        if (font.ansi && font.Has(FontDescription::kGlyphIndices) && glyph == 1)
            glyph = 0;

        // The tables depend on each other in this order: "head" tells how "loca" stores its
        // offsets, and "loca" tells where the glyph lies in "glyf". In the short format the
        // entries 100 and 150 stand for the bytes 200 to 300, which is a size of 100.
        const std::optional<LocaFormat> format = ReadLocaFormat(ReadTable(FontTableTag("head")));
        const std::optional<GlyphExtent> extent =
            format ? LocateGlyph(ReadTable(FontTableTag("loca")), *format, glyph) : std::nullopt;
        if (!extent)
            return 0U;
        return buffer != nullptr ? GetFontTable(FontTableTag("glyf"), extent->offset, buffer, extent->size)
                                 : extent->size;
    });
}

uint32_t CFontManager::GetMaxTrueTypeGlyphSize(const wchar_t* text, uint32_t count, uint32_t vertical) noexcept {
    return CatchAll(0U, [&] {
        if (text == nullptr || m_hFont == nullptr || !FontHas(FontDescription::kOutline))
            return 0U;
        // All `count` characters are measured, zeros included. The null buffer makes
        // GetTrueTypeGlyph() return the size without copying.
        return LargestGlyph({text, count}, [&](wchar_t character) {
            return GetTrueTypeGlyph(character, static_cast<int32_t>(vertical), nullptr);
        });
    });
}

uint32_t CFontManager::GetMaxGlyphDataSize(const wchar_t* text) noexcept {
    return CatchAll(0U, [&] {
        if (m_hFont == nullptr || !FontHas(FontDescription::kOutline))
            return 0U;
        // This text ends at its terminator, and its characters go to the provider as glyph indices
        // without a lookup.
        return LargestGlyph(TextOrEmpty(text), [&](wchar_t glyph) { return GetGlyphData(glyph, nullptr); });
    });
}

uint32_t CFontManager::GetFontCodePage() noexcept {
    return CatchAll(0U, [&] {
        // A font without outlines gives 0, and its tables are not read.
        return FontHas(FontDescription::kOutline) ? ReadFontCodePage(ReadTable(FontTableTag("OS/2"))) : 0U;
    });
}

// Failing, both answer as they do for a manager without a font.
uint32_t CFontManager::GetCharsetCodePage(wchar_t /*unused*/) noexcept {
    return CatchAll(kWesternCodePage, [&] {
        const FontDescription* font = Description();
        // The answer comes from the character set in the description, not from the "OS/2" table
        // that GetFontCodePage() reads.
        return font != nullptr ? CodePageOfCharset(font->CharSet) : kWesternCodePage;
    });
}

uint32_t CFontManager::GetFontCharset() noexcept {
    // Derived from the code page in the font's own table, so it may differ from the CharSet in the
    // description.
    return CatchAll(uint32_t{DEFAULT_CHARSET}, [&]() -> uint32_t { return CharsetOfCodePage(GetFontCodePage()); });
}
