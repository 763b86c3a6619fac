/*
 * Tests how CObjFont turns its FontDescription into a GDI font and how CalculateXForm fills in
 * size and angle. LogFontOf asks for the handle, which creates the font at first use, and reads
 * the LOGFONT back from GDI, so a test sets the description first and then looks at the result.
 * Further tests release fonts that share one device context and count what is left, and feed the
 * transform values at the limits of their types.
 */
#include <cmath>

#include "tests/fontobj/test_font.h"
#include "tests/support/debug_output.h"
#include "tests/support/leak_counts.h"

namespace {

using Font = FontDescription;
using testing::FieldsAre;

constexpr XFORM kIdentity{1, 0, 0, 1, 0, 0};

LOGFONTW LogFontOf(CObjFont& font) {
    LOGFONTW logFont{};
    EXPECT_NE(GetObjectW(font.GetFontHandle(), sizeof logFont, &logFont), 0);
    return logFont;
}

TEST(FontObject, MakesItsHandleOnceFromTheDescription) {
    // kCellHeight keeps the height positive in the LOGFONT; without it the height is negated, as
    // the next test shows with -20.
    TestFont font{false, Font::kWideFace | Font::kCellHeight | Font::kOblique | Font::kSemibold | Font::kStrikeout};
    font.description.Width = 30;
    font.description.Escapement = 100;
    font.description.Orientation = 200;
    font.description.CharSet = RUSSIAN_CHARSET;
    font.description.PitchAndFamily = FF_SWISS;
    font.description.FaceName[0] = 0x416;
    EXPECT_THAT(LogFontOf(font),
                FieldsAre(100, 30, 100, 200, 600, 1, 0, 1, RUSSIAN_CHARSET, OUT_TT_PRECIS, CLIP_EMBEDDED, PROOF_QUALITY,
                          FF_SWISS, testing::StrEq(L"\u0416iberation Sans")));
    EXPECT_TRUE(font.description.Has(Font::kItalic));
    // The handle exists by now, so a later change of the description does not reach the font.
    font.description.Height = 5;
    EXPECT_EQ(LogFontOf(font).lfHeight, 100);
}

TEST(FontObject, ANarrowFaceIsCutAndLosesTheDosCharacterSets) {
    for (const uint8_t charset : {RUSSIAN_CHARSET, OEM_CHARSET}) {
        CObjFont font{nullptr};
        Font& description = *font.GetFontDesc();
        description.Height = 20;
        description.CharSet = charset;
        // Without kWideFace each character keeps only its low byte, so 0x441 becomes 0x41, an A.
        // Of the forty, 31 fit in LF_FACESIZE beside the terminator.
        description.FaceName = NewName(std::wstring(40, 0x441));
        const LOGFONTW made = LogFontOf(font);
        EXPECT_EQ(made.lfHeight, -20);
        EXPECT_EQ(made.lfFaceName, std::wstring(31, L'A'));
        EXPECT_EQ(made.lfCharSet, ANSI_CHARSET);
        EXPECT_EQ(description.CharSet, ANSI_CHARSET);
    }
}

TEST(FontObject, NeedsAHeightButNoFaceAndNoContext) {
    for (const uint32_t flags : {0U, Font::kWideFace}) {
        CObjFont font{nullptr};
        font.GetFontDesc()->Flags = flags;
        EXPECT_EQ(font.GetFontHandle(), nullptr);
        // The negation of INT32_MIN does not fit in 32 bits, yet this height still has to give a
        // font.
        font.GetFontDesc()->Height = INT32_MIN;
        EXPECT_STREQ(LogFontOf(font).lfFaceName, L"");

        // An existing handle would be returned again, so it has to go before kNoHandle can show
        // its effect.
        font.ReleaseFontHandle();
        font.GetFontDesc()->Flags |= Font::kNoHandle;
        EXPECT_EQ(font.GetFontHandle(), nullptr);
    }
}

TEST(FontObject, FontsThatShareAContextGoInAnyOrderAndLeaveNothing) {
    standin::DeviceContext context;
    const auto useFonts = [&](bool olderFirst) {
        UniqueApiObject<CApiObjFont> fonts[2];
        for (auto& font : fonts) {
            font.reset(new CObjFont{&context});
            Font& description = *font->GetFontDesc();
            description.Height = 20;
            for (wchar_t** name :
                 {&description.FaceName, &description.SecondName, &description.ThirdName, &description.AltFaceName})
                *name = NewName(kTestFace);
            // Reading the metrics selects the font into the shared memory DC, where the second
            // font displaces the first.
            EXPECT_NE(font->GetFontManager()->GetTextMetricW(), nullptr);
        }
        fonts[olderFirst ? 0 : 1].reset();
        fonts[olderFirst ? 1 : 0].reset();
        EXPECT_EQ(GetCurrentObject(context.MemoryDC, OBJ_FONT), context.InitialObject);
    };
    // A first run lets GDI and the heap create what they keep, so that only the later runs are
    // counted.
    useFonts(true);
    const int objects = CountGdiObjects();
    const size_t blocks = CountHeapBlocks();
    useFonts(true);
    useFonts(false);
    EXPECT_EQ(CountGdiObjects(), objects);
    EXPECT_EQ(CountHeapBlocks(), blocks);
}

TEST(FontTransform, WithoutOneTheNominalHeightFillsIn) {
    CObjFont object{nullptr};
    Font& font = *object.GetFontDesc();
    font.NominalHeight = 100;
    font.Width = font.Orientation = font.Escapement = 7;
    object.CalculateXForm(300, false, 0, 1);
    EXPECT_THAT(std::tie(font.Height, font.Width, font.Orientation, font.Escapement, font.Flags),
                FieldsAre(100, 0, 0, 0, 0));
    // A height of 100 at 300 dots per inch is 100 * 72 / 300 = 24 points.
    EXPECT_FLOAT_EQ(font.PointSize, 24);

    font.Height = 50;
    font.Width = 7;
    // kTransformSkip wins over the request: the transform counts as done but never becomes active,
    // and the height that is already set stays.
    font.Flags = Font::kTransformSkip | Font::kTransformRequest;
    object.CalculateXForm(300, false, 0, 2);
    EXPECT_THAT(std::tie(font.Height, font.Width, font.Flags),
                FieldsAre(50, 7, Font::kTransformRequest | Font::kTransformDone));
}

TEST(FontTransform, GivesSizeAndAngle) {
    const struct {
        XFORM transform;
        bool rotate;
        uint32_t mode;
        float scale;
        int32_t height, width, turn;
    } kCases[] = {
        {kIdentity, false, 1, 2, 100, 40, 0},
        {kIdentity, true, 1, 1, 50, 20, -900},
        {kIdentity, true, 2, 1, 50, 20, 900},
        {kIdentity, true, 3, 1, 50, 20, 0},
        {{3, 0, 0.6F, 0.8F, 0, 0}, false, 0, 0.5F, 25, 30, 369},
        {{0, 0, 1, 0, 0, 0}, false, 0, 2, 100, 0, 0},
    };
    const DebugOutput output;
    // The fifth case by hand: the height follows the second row, hypot(0.6, 0.8) = 1, times the
    // scale 0.5, times 50 = 25; the width is 3 * 0.5 * 20 = 30; the angle is atan2(0.6, 0.8), 36.9
    // degrees or 369 tenths. The last matrix is singular and gives neither a width nor a turn.
    for (const auto& expected : kCases) {
        CObjFont object{nullptr};
        Font& font = *object.GetFontDesc();
        font.Transform = expected.transform;
        font.NominalHeight = 50;
        font.Width = 20;
        font.Orientation = 10;
        font.Flags = Font::kTransformRequest;
        object.CalculateXForm(600, expected.rotate, expected.mode, expected.scale);
        EXPECT_THAT(std::tie(font.Height, font.Width, font.Orientation, font.Escapement),
                    FieldsAre(expected.height, expected.width, 10 + expected.turn, expected.turn));
        EXPECT_FLOAT_EQ(font.PointSize, expected.height * 72 / 600.0F);
        EXPECT_EQ(font.Flags, Font::kTransformRequest | Font::kTransformActive | Font::kTransformDone);
    }
    EXPECT_THAT(output.lines, testing::ElementsAre("Vl User  : CObjFont::CalculateXForm(): Error - Illegal XForm\n"));
}

TEST(FontTransform, HostileValuesStayInRange) {
    for (const float scale : {NAN, INFINITY, 1e30F}) {
        CObjFont object{nullptr};
        Font& font = *object.GetFontDesc();
        font.Transform = kIdentity;
        // Orientation is already at its limit, so whatever the turn adds must saturate. A
        // resolution of 0 leaves no point size to compute, hence the 0 below.
        font.NominalHeight = font.Width = font.Orientation = INT32_MAX;
        font.Flags = Font::kTransformAlways;
        object.CalculateXForm(0, true, kTurnFontCounterclockwise, scale);
        EXPECT_EQ(font.Orientation, INT32_MAX);
        EXPECT_EQ(font.PointSize, 0);
    }
}

}  // namespace
