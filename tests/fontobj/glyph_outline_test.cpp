#include <functional>
#include <span>
#include <utility>

#include "fontobj/glyph_codes.h"
#include "fontobj/glyph_raster.h"
#include "tests/fontobj/test_font.h"
#include "tests/support/debug_output.h"

namespace {

constexpr MAT2 kDoubled{{0, 2}, {0, 0}, {0, 0}, {0, 2}};

// These tests run twice: told of Windows 6.2, and told of Windows 10.0.
constexpr bool kReportsWindows10 = WM_REPORTS_WINDOWS_10;

// A private copy of the test font, under a face whose first letter is `initial`, with one of its tables edited.
class PrivateFontCopy {
public:
    PrivateFontCopy(const standin::FontDataProvider& installed, uint8_t initial, const char* table,
                    const std::function<void(std::span<uint8_t>)>& edit)
        : m_File{installed.InstalledTable(0)} {
        const auto tableBytes = Find(installed.InstalledTable(FontTableTag(table)));
        edit({tableBytes.begin(), tableBytes.end()});
        // The names are stored as narrow and as wide text.
        for (const std::vector<uint8_t>& start : {std::vector<uint8_t>{'L', 'i', 'b', 'e'}, {'L', 0, 'i', 0, 'b'}}) {
            while (const auto name = Find(start))
                name.front() = initial;
        }
        DWORD count = 0;
        m_Resource = AddFontMemResourceEx(m_File.data(), m_File.size(), nullptr, &count);
    }
    PrivateFontCopy(const PrivateFontCopy&) = delete;
    PrivateFontCopy& operator=(const PrivateFontCopy&) = delete;
    ~PrivateFontCopy() { RemoveFontMemResourceEx(m_Resource); }

private:
    std::ranges::subrange<std::vector<uint8_t>::iterator> Find(const std::vector<uint8_t>& bytes) {
        return std::ranges::search(m_File, bytes);
    }

    std::vector<uint8_t> m_File;
    HANDLE m_Resource;
};

// Glyph 0 is empty and glyph 1 has its outline.
class FontWithEmptyGlyphZero : public PrivateFontCopy {
public:
    static constexpr wchar_t kFace[] = L"Xiberation Sans";

    explicit FontWithEmptyGlyphZero(const standin::FontDataProvider& installed)
        : PrivateFontCopy{installed, 'X', "loca", [&installed](std::span<uint8_t> locations) {
                              const bool longOffsets = installed.InstalledTable(FontTableTag("head")).at(51) != 0;
                              std::fill_n(locations.begin(), longOffsets ? 8 : 4, 0);
                          }} {}
};

// The font claims the Japanese code page, so that GDI makes a Shift-JIS font of it, where no Japanese font is
// installed.
class ShiftJisFont : public PrivateFontCopy {
public:
    static constexpr wchar_t kFace[] = L"Jiberation Sans";

    explicit ShiftJisFont(const standin::FontDataProvider& installed)
        : PrivateFontCopy{installed, 'J', "OS/2", [](std::span<uint8_t> os2) {
                              constexpr size_t kCodePageRanges = 78;  // big-endian; bit 17 is the Japanese one
                              os2[kCodePageRanges + 1] |= 0x02;
                          }} {}
};

// What GDI itself gives for a code in the font that the manager has selected.
Glyph NarrowOutline(TestFont& font, uint32_t code, uint32_t format) {
    return Glyph::From([&](void* buffer, uint32_t size, GLYPHMETRICS* metrics) {
        return GetGlyphOutlineA(font.Context().MemoryDC, code, format, metrics, size, buffer, &kIdentityMatrix);
    });
}

class GlyphOutlines : public testing::TestWithParam<bool> {
protected:
    Glyph Doubled(wchar_t character, uint32_t format) {
        return Glyph::From(
            [&](auto... target) { return font->GetTransformedGlyphOutline(character, target..., &kDoubled, format); });
    }

    const ReferenceFont reference;
    TestFont font{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Mode, GlyphOutlines, testing::Bool(), TextModeName);

// The euro sign has another code in the ANSI code page.
TEST_P(GlyphOutlines, AreThoseOfGdiByCharacterOrByIndex) {
    for (const bool byIndex : {false, true}) {
        font.description.Flags |= byIndex ? FontDescription::kGlyphIndices : 0;
        for (const wchar_t character : {L'g', L'\u20AC'}) {
            const wchar_t code = byIndex ? reference.GlyphOf(character) : character;
            for (const uint32_t format : {GGO_NATIVE, GGO_BITMAP}) {
                ASSERT_FALSE(reference.Outline(character, format).bytes.empty());
                EXPECT_EQ(Glyph::Outline(font.GetFontManager(), code, format), reference.Outline(character, format));
                EXPECT_EQ(Doubled(code, format), reference.Outline(character, format, kDoubled));
            }
        }
    }
}

TEST_P(GlyphOutlines, AreDrawnWhereGdiHasNone) {
    constexpr wchar_t kNoBreakSpace = 0xA0;
    EXPECT_THAT(Glyph::Outline(font.GetFontManager(), L' ', GGO_NATIVE).bytes, testing::IsEmpty());
    EXPECT_THAT(Glyph::Outline(font.GetFontManager(), kNoBreakSpace, GGO_NATIVE).bytes,
                testing::ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Doubled(kNoBreakSpace, GGO_NATIVE).bytes, testing::IsEmpty());
    EXPECT_NE(Glyph::Outline(font.GetFontManager(), 0xE000, GGO_NATIVE), Glyph::Drawn(font.GetFontManager(), 0xE000))
        << "only a Chinese system draws the private-use characters";

    font.description.Flags = 0;
    const Glyph drawn = Glyph::Drawn(font.GetFontManager(), L'g');
    EXPECT_EQ(Glyph::Outline(font.GetFontManager(), L'g', GGO_NATIVE), drawn);
    EXPECT_EQ(Doubled(L'g', GGO_NATIVE), drawn);

    // A handle that is held already still serves a Japanese font whose two face names agree.
    font.description.Flags = FontDescription::kNoHandle;
    font.description.CharSet = SHIFTJIS_CHARSET;
    EXPECT_EQ(Glyph::Outline(font.GetFontManager(), L'g', GGO_NATIVE), drawn);
    font.description.AltFaceName = NewName(kTestFace);
    EXPECT_EQ(Glyph::Outline(font.GetFontManager(), L'g', GGO_NATIVE), reference.Outline(L'g', GGO_NATIVE));
}

TEST_P(GlyphOutlines, TheAnsiModeTriesGlyphOneWhenGlyphZeroIsEmpty) {
    const FontWithEmptyGlyphZero added{font.provider};
    delete[] std::exchange(font.description.FaceName, NewName(added.kFace));
    font.description.Flags |= FontDescription::kGlyphIndices;

    const Glyph zero = Glyph::Outline(font.GetFontManager(), 0, GGO_NATIVE);
    const Glyph one = NarrowOutline(font, 1, GGO_NATIVE | GGO_GLYPH_INDEX);
    ASSERT_FALSE(one.bytes.empty());
    EXPECT_EQ(zero, GetParam() ? one : Glyph::Drawn(font.GetFontManager(), 0));
    EXPECT_THAT(Doubled(0, GGO_NATIVE).bytes, testing::IsEmpty());

    // With a matrix there is no second try, so it shows that glyph 1 is asked for as glyph 0, except in Korean.
    EXPECT_EQ(Doubled(1, GGO_NATIVE).bytes.empty(), GetParam());
    font.description.CharSet = HANGUL_CHARSET;
    EXPECT_FALSE(Doubled(1, GGO_NATIVE).bytes.empty());
    font.ReleaseFontHandle();
}

TEST_P(GlyphOutlines, OnlyTheWideModePassesOnGdisError) {
    constexpr uint32_t kUnknownFormat = 0x40;
    GLYPHMETRICS metrics{};
    EXPECT_EQ(font->GetGlyphOutline(L'g', nullptr, 0, &metrics, kUnknownFormat),
              GetParam() ? font->GetGlyphBitmapSub(L'g', nullptr, 0, &metrics) : GDI_ERROR);
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(L"g", 1, kUnknownFormat), 0U);
}

TEST_P(GlyphOutlines, BuffersAreSizedForTheLargestGlyph) {
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(L"iW@", 2, GGO_BITMAP),
              reference.Outline(L'W', GGO_BITMAP).bytes.size() + 100);
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(L" ", 1, GGO_NATIVE), 0U);
    EXPECT_EQ(font->GetMaxStringOutlineSize(L"iWl", &kDoubled, GGO_BITMAP),
              reference.Outline(L'W', GGO_BITMAP, kDoubled).bytes.size());
    EXPECT_EQ(font->GetMaxStringOutlineSize(L"", &kDoubled, GGO_NATIVE), 0U);
    font.description.Flags |= FontDescription::kGlyphIndices;
    EXPECT_GT(font->GetMaxStringOutlineSize(L"", &kDoubled, GGO_NATIVE), 0U);

    TEXTMETRICW metrics{};
    GetTextMetricsW(reference.DC(), &metrics);
    const uint32_t raster = 12 * metrics.tmHeight;  // "W" is 65 to 96 pixels wide
    font.description.Flags = 0;
    EXPECT_EQ(font->GetMaxStringOutlineSize(L"iWl", &kDoubled, GGO_BITMAP), raster);
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(L"iWl", 3, GGO_BITMAP), 2 * raster + 100);
    const uint32_t euroRaster = 8 * metrics.tmHeight;  // 33 to 64 pixels wide
    EXPECT_EQ(font->GetMaxStringOutlineSize(L"\u20AC", &kDoubled, GGO_BITMAP), euroRaster);
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(L"\u20AC", 1, GGO_BITMAP), 2 * euroRaster + 100);
    font.description.Flags = FontDescription::kGlyphIndices;
    const wchar_t glyphs[] = {reference.GlyphOf(L'i'), reference.GlyphOf(L'W'), 0};
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(glyphs, 2, GGO_BITMAP), 2 * raster + 100);
    font.description.Flags = FontDescription::kOutline | FontDescription::kSemibold;
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(L"iWl", 3, GGO_BITMAP), 6 * raster + 100);
}

TEST(AnsiGlyphOutlines, MapTheShiftJisRangeByWindowsVersionAndOnlyWithoutAMatrix) {
    TestFont font{true};
    const ShiftJisFont added{font.provider};
    delete[] std::exchange(font.description.FaceName, NewName(added.kFace));
    font.description.CharSet = SHIFTJIS_CHARSET;
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const ScopedSelection selected{dc.get(), font.GetFontHandle()};
    ASSERT_EQ(GetTextCharset(dc.get()), SHIFTJIS_CHARSET);
    const Glyph plain = Glyph::Outline(font.GetFontManager(), 0x1B85, GGO_NATIVE);
    const Glyph transformed = Glyph::From([&](auto... target) {
        return font->GetTransformedGlyphOutline(0x1B85, target..., &kIdentityMatrix, GGO_NATIVE);
    });

    ASSERT_NE(NarrowOutline(font, 0xEE45, GGO_NATIVE), NarrowOutline(font, '?', GGO_NATIVE));
    EXPECT_EQ(plain, NarrowOutline(font, kReportsWindows10 ? 0xEE45 : '?', GGO_NATIVE));
    EXPECT_EQ(transformed, NarrowOutline(font, '?', GGO_NATIVE));
}

// The host pairs the Cyrillic character set with the DOS code page, but GDI makes the font on 1251. Only a font made
// by its wide face keeps that character set.
TEST(AnsiGlyphOutlines, OfACyrillicFontAreNamedInTheCodePageOfTheFontGdiMade) {
    TestFont font{true, FontDescription::kOutline | FontDescription::kWideFace};
    font.description.CharSet = RUSSIAN_CHARSET;
    const ReferenceFont reference;
    constexpr wchar_t kZhe = 0x0416;
    const Glyph expected = reference.Outline(kZhe, GGO_NATIVE);
    EXPECT_EQ(Glyph::Outline(font.GetFontManager(), kZhe, GGO_NATIVE), expected);
    EXPECT_EQ(Glyph::From([&](auto... target) {
                  return font->GetTransformedGlyphOutline(kZhe, target..., &kIdentityMatrix, GGO_NATIVE);
              }),
              expected);
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(&kZhe, 1, GGO_NATIVE), expected.bytes.size() + 100);
    EXPECT_EQ(font->GetCharsetCodePage(kZhe), 866U);
}

TEST(AnsiGlyphCodes, FollowTheCodePage) {
    constexpr AnsiGlyphCoder kShiftJis{.codePage = 932, .mapsShiftJisRange = true};
    const struct {
        AnsiGlyphCoder coder;
        wchar_t character;
        uint32_t code;
    } kCases[] = {
        {{.glyphIndices = true}, 1, 0},
        {{.glyphIndices = true, .keepsGlyphOne = true}, 1, 1},
        {{.glyphIndices = true, .codePage = 1252}, 0x20AC, 0x20AC},
        {{.codePage = 0}, 0x20AC, 0x20AC},
        {{.codePage = CP_SYMBOL}, 0xF0B7, 0xB7},
        {{.codePage = 1252}, 0x20AC, 0x80},
        {{.codePage = 12345}, 0x20AC, 0xAC},
        {{.codePage = 932}, 0x1B85, '?'},
        {{.codePage = 936, .mapsShiftJisRange = true}, 0x1B85, '?'},
        {kShiftJis, 0x3042, 0x82A0},
        {kShiftJis, 0x1A00, 0xEC40},
        {kShiftJis, 0x1ABF, 0xECFF},
        {kShiftJis, 0x1AC0, 0xED40},
        {kShiftJis, 0x1B85, 0xEE45},
        {kShiftJis, 0x1C3F, 0xEEFF},
        {kShiftJis, 0x1CFF, 0xEFFF},
    };
    for (const auto& expected : kCases)
        EXPECT_EQ(expected.coder.Code(expected.character), expected.code) << std::hex << int{expected.character};
}

TEST(BlackBoxWidth, ShrinksOnlyWhenTheBitmapIsAWordNarrower) {
    const auto fixed = [](UINT width, uint32_t size) {
        GLYPHMETRICS metrics{width, 10, {}, 0, 0};
        FixBlackBoxWidth(metrics, size);
        return metrics.gmBlackBoxX;
    };
    const DebugOutput output;
    EXPECT_EQ(fixed(33, 80), 33U);
    EXPECT_EQ(fixed(34, 40), 34U);
    EXPECT_EQ(fixed(0, 0), 0U);
    EXPECT_EQ(fixed(33, 40), 32U);
    EXPECT_EQ(fixed(1, 0), 0U);
    EXPECT_THAT(output.lines, testing::ElementsAre("Vl User  : CFontManager::GetGlyphOutline Updated newX = 0x20\n",
                                                   testing::EndsWith("0x0\n")));
}

}  // namespace
