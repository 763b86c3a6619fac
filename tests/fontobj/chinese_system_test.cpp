/*
 * Checks the font manager on a system whose ANSI code page is 950, Traditional Chinese Big5. SetUp
 * stops a test on any other system, and the bodies then ask for codes at the borders of the
 * private use area in the wide and the ANSI mode.
 */
#include "tests/fontobj/test_font.h"
#include "tests/support/guarded_buffer.h"

namespace {

class ChineseSystem : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 950U); }

    // An outline request that returns the very glyph that drawing returns was answered by drawing.
    static bool IsDrawn(TestFont& font, wchar_t character) {
        return Glyph::Outline(font.GetFontManager(), character, GGO_NATIVE) ==
               Glyph::Drawn(font.GetFontManager(), character);
    }
};

TEST_F(ChineseSystem, DrawsItsUsersOwnCharactersInTheWideMode) {
    TestFont wide;
    EXPECT_TRUE(IsDrawn(wide, 0xE000));
    EXPECT_TRUE(IsDrawn(wide, 0xF8FF));
    // 0xDFFF and 0xF900 lie one code outside the private use area, 0xE000 to 0xF8FF.
    EXPECT_FALSE(IsDrawn(wide, 0xDFFF));
    EXPECT_FALSE(IsDrawn(wide, 0xF900));
    wide.description.CharSet = SYMBOL_CHARSET;
    EXPECT_FALSE(IsDrawn(wide, 0xE000));

    TestFont ansi{true};
    EXPECT_FALSE(IsDrawn(ansi, 0xE000));
}

TEST_F(ChineseSystem, ALeadByteWithoutATrailByteHasOneWidth) {
    constexpr uint32_t kCode = 0xE000;
    TestFont font{true};
    font.description.CharSet = CHINESEBIG5_CHARSET;
    // With no Chinese font installed, Wine gives the stand-in font code page 950 in some runs and 1252 in others.
    if (!font->GetCharWidth(kCode, kCode, GuardedBuffer{sizeof(int32_t)}.As<int32_t>()))
        GTEST_SKIP() << "GDI chose a single-byte code page, which has no such code";
    EXPECT_TRUE(font->GetCharWidthFloat(kCode, kCode, GuardedBuffer{sizeof(float)}.As<float>()));
    EXPECT_TRUE(font->GetCharABCWidths(kCode, kCode, GuardedBuffer{sizeof(ABC)}.As<ABC>()));
}

}  // namespace
