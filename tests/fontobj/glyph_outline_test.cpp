#include "fontobj/glyph_codes.h"
#include "fontobj/glyph_raster.h"
#include "tests/fontobj/test_font.h"
#include "tests/support/debug_output.h"

namespace {

constexpr MAT2 kDoubled{{0, 2}, {0, 0}, {0, 0}, {0, 2}};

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
    font.description.Flags = FontDescription::kOutline | FontDescription::kSemibold;
    EXPECT_EQ(font->GetMaxGlyphOutlineSize(L"iWl", 3, GGO_BITMAP), 6 * raster + 100);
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
