#include "tests/fontobj/test_font.h"

namespace {

class RussianSystem : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 1251U); }
};

// For the default character set GDI makes a font of the system's own, whose code page names the glyphs in the ANSI
// mode.
TEST_F(RussianSystem, TheAnsiModeNamesGlyphsInTheCodePageOfTheFontThatGdiMade) {
    const struct {
        uint8_t charset;
        wchar_t character;
    } cases[] = {
        {DEFAULT_CHARSET, L'\u0416'},
        {RUSSIAN_CHARSET, L'\u0416'},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "character set " << int{test.charset});
        TestFont ansi{true, FontDescription::kOutline | FontDescription::kWideFace};
        TestFont wide{false, FontDescription::kOutline | FontDescription::kWideFace};
        ansi.description.CharSet = wide.description.CharSet = test.charset;

        const Glyph outline = ReferenceFont{}.Outline(test.character, GGO_NATIVE);
        ASSERT_NE(outline, ReferenceFont{}.Outline(L'?', GGO_NATIVE));
        EXPECT_EQ(Glyph::Outline(ansi.GetFontManager(), test.character, GGO_NATIVE), outline);
        const Glyph drawn = Glyph::Drawn(wide.GetFontManager(), test.character);
        ASSERT_NE(drawn, Glyph::Drawn(wide.GetFontManager(), L'?'));
        EXPECT_EQ(Glyph::Drawn(ansi.GetFontManager(), test.character), drawn);
    }
}

}  // namespace
