/*
 * Tests the bitmaps that the font manager draws: their metrics, ink and advance, in both text
 * modes and against GDI's own output. InkOf turns a raster and its metrics into one rectangle
 * relative to the pen, so that glyphs with different cells can be compared; IsBox and Grown state
 * what that rectangle should be. The GDI font is made once, at first use, so whatever shapes it
 * has to be set before the first drawing or be followed by Create. The last tests check cell
 * layout, cropping, the canvas and the bold passes on plain numbers.
 */
#include <array>
#include <cmath>

#include "base/code_page.h"
#include "fontobj/bold_passes.h"
#include "fontobj/glyph_raster.h"
#include "tests/fontobj/test_font.h"
#include "tests/support/debug_output.h"
#include "tests/support/guarded_buffer.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// These tests run twice. Told of Windows 10.0, the ANSI mode draws through the code page; told of 6.2, it does not.
constexpr bool kReportsWindows10 = WM_REPORTS_WINDOWS_10;

// Where the metrics put the raster's ink: relative to the pen on the baseline, y downward.
RECT InkOf(const Glyph& glyph) {
    // Rows are padded to whole 32-bit words: a width of 33 takes 64 bits, or 8 bytes.
    const size_t rowBytes = (glyph.metrics.gmBlackBoxX + 31) / 32 * 4;
    EXPECT_EQ(glyph.bytes.size(), rowBytes * glyph.metrics.gmBlackBoxY);
    // The rectangle starts empty, and UnionRect ignores an empty one, so the first ink pixel sets
    // it. A blank glyph gives all zeros.
    RECT ink{};
    for (size_t bit = 0; bit < glyph.bytes.size() * 8; ++bit) {
        const LONG x = glyph.metrics.gmptGlyphOrigin.x + static_cast<LONG>(bit % (rowBytes * 8));
        // The origin counts upward from the baseline while rows count downward: with an origin of
        // 24, row 0 lies at -24.
        const LONG y = static_cast<LONG>(bit / (rowBytes * 8)) - glyph.metrics.gmptGlyphOrigin.y;
        const RECT pixel{x, y, x + 1, y + 1};
        if ((glyph.bytes[bit / 8] & (0x80 >> bit % 8)) != 0)
            UnionRect(&ink, &ink, &pixel);
    }
    return ink;
}

auto IsBox(RECT box, int tolerance = 0) {
    const auto around = [=](LONG side) {
        return testing::AllOf(testing::Ge(side - tolerance), testing::Le(side + tolerance));
    };
    return FieldsAre(around(box.left), around(box.top), around(box.right), around(box.bottom));
}

RECT Grown(RECT box, LONG left, LONG top, LONG right, LONG bottom) {
    return {box.left - left, box.top - top, box.right + right, box.bottom + bottom};
}

// A second manager for the same font that reports simulated bold. It borrows the TestFont and its
// context, which must outlive it.
class BoldManager : public CFontManager {
public:
    explicit BoldManager(TestFont& font) : CFontManager{&font.Context()} { SetFont(&font); }
    uint32_t IsBoldSimulation() noexcept override { return 1; }
};

class GlyphBitmaps : public testing::TestWithParam<bool> {
protected:
    Glyph Drawn(wchar_t character) { return Glyph::Drawn(font.GetFontManager(), character); }

    Glyph DrawnString(std::wstring_view text) {
        return Glyph::From([&](auto... target) { return font->GetStringBitmap(text.data(), text.size(), target...); });
    }

    RECT GdiInk(wchar_t character) const { return InkOf(reference.Outline(character, GGO_BITMAP)); }

    LONG Advance(std::wstring_view text) const {
        SIZE extent{};
        GetTextExtentPoint32W(reference.DC(), text.data(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }

    const ReferenceFont reference;
    TestFont font{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Mode, GlyphBitmaps, testing::Bool(), TextModeName);

TEST_P(GlyphBitmaps, HaveTheirInkWhereTheMetricsSay) {
    for (const wchar_t character : {L'A', L'j', L'.', L'\u00C9'})
        EXPECT_THAT(InkOf(Drawn(character)), IsBox(GdiInk(character)));
    // Beyond Latin-1, the narrow calls would measure another code than the one drawn. A character that the code page
    // lacks is measured as what is drawn in its place, below.
    for (const wchar_t character : {L'A', L'j', L'.', L'\u00C9', L'\u20AC', L'\u2014'}) {
        const Glyph glyph = Drawn(character);
        EXPECT_EQ(glyph.metrics.gmCellIncX, Advance({&character, 1})) << std::hex << int{character};
        EXPECT_EQ(glyph.metrics.gmCellIncY, 0);
    }
    const Glyph blank = Drawn(L' ');
    // A space still gets a picture, one blank row of 32 pixels, so its size of 4 bytes cannot be
    // mistaken for the 0 that means failure.
    EXPECT_THAT(blank.bytes, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(blank.metrics.gmBlackBoxX, 32U);
    EXPECT_EQ(blank.metrics.gmBlackBoxY, 1U);

    font.description.Flags |= FontDescription::kGlyphIndices;
    EXPECT_THAT(InkOf(Drawn(reference.GlyphOf(L'\u0416'))), IsBox(GdiInk(L'\u0416')));
    // Glyph 58 is "W"; as a character it would be ":".
    ASSERT_EQ(reference.GlyphOf(L'W'), 58);
    for (const wchar_t character : {L'W', L'\u20AC', L'\u0416'})
        EXPECT_EQ(Drawn(reference.GlyphOf(character)).metrics.gmCellIncX, Advance({&character, 1}));
}

// What a glyph advances by is what it draws.
TEST_P(GlyphBitmaps, GoThroughTheCodePageWhereTheWindowsVersionAsksForIt) {
    // Code page 1252 has the euro sign but no Cyrillic letter, so only an ANSI mode that goes
    // through the code page turns this one into a question mark.
    const wchar_t westernZhe = GetParam() && kReportsWindows10 ? L'?' : L'\u0416';
    for (const auto& [character, drawn] : {std::pair{L'\u20AC', L'\u20AC'}, {L'\u0416', westernZhe}}) {
        const Glyph glyph = Drawn(character);
        EXPECT_THAT(InkOf(glyph), IsBox(GdiInk(drawn))) << std::hex << int{character};
        EXPECT_EQ(glyph.metrics.gmCellIncX, Advance({&drawn, 1})) << std::hex << int{character};
    }
}

// A string draws and advances as its glyphs do, through the code page too, and a thickening device thickens what was
// drawn.
TEST_P(GlyphBitmaps, AStringAndAThickenedGlyphAreDrawnAsTheirGlyphs) {
    for (const std::wstring_view text : {std::wstring_view{L"\u0416\u0416"}, std::wstring_view{L"AW\u20AC"}}) {
        int32_t glyphs = 0;
        for (const wchar_t character : text)
            glyphs += Drawn(character).metrics.gmCellIncX;
        EXPECT_EQ(DrawnString(text).metrics.gmCellIncX, glyphs) << std::hex << int{text[0]};
    }
    // The glyph is compared with its own thin drawing, not with GDI's, because the ANSI mode may
    // draw a question mark for it.
    const RECT thin = InkOf(Drawn(L'\u0416'));
    font.Context().deviceInfo.ThickeningLevel = 1001;
    EXPECT_THAT(InkOf(Drawn(L'\u0416')), IsBox(Grown(thin, 0, 0, 1, 1)));
}

// A symbol font takes a symbol as its low byte or as the private-use character above it, as the outlines do.
TEST_P(GlyphBitmaps, OfASymbolFontAreTheGlyphsOfItsOutlines) {
    constexpr wchar_t kSymbolFace[] = L"Wingdings";
    const ReferenceFont symbols{kSymbolFace, SYMBOL_CHARSET};
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(symbols.DC(), LF_FACESIZE, face);
    // GDI silently picks another face when the wanted one is absent, so the name of the face
    // really selected is checked.
    ASSERT_STREQ(face, kSymbolFace) << "the font is not installed";
    const Glyph expected = symbols.Outline(L'\uF0E0', GGO_BITMAP);

    TestFont font{GetParam()};
    // The description owns its name as an array from new[], so the old one is deleted before the
    // pointer is replaced. No handle exists yet, so the new name takes effect.
    delete[] font.description.FaceName;
    font.description.FaceName = NewName(kSymbolFace);
    font.description.CharSet = SYMBOL_CHARSET;
    for (const wchar_t character : {L'\u00E0', L'\uF0E0'}) {
        const Glyph glyph = Glyph::Drawn(font.GetFontManager(), character);
        EXPECT_THAT(InkOf(glyph), IsBox(InkOf(expected))) << std::hex << int{character};
        EXPECT_THAT(InkOf(glyph), IsBox(InkOf(Glyph::Outline(font.GetFontManager(), character, GGO_BITMAP))));
        EXPECT_EQ(glyph.metrics.gmCellIncX, expected.metrics.gmCellIncX) << std::hex << int{character};
    }
}

// Every measuring slot takes a code as GetGlyphBitmapSub does, a glyph index as an index in either mode, and gives
// the advance of the glyph that it draws; the ANSI mode names a character to them by its byte in the code page.
TEST_P(GlyphBitmaps, AreMeasuredAsTheyAreDrawn) {
    const bool ansi = GetParam();
    const auto byteOf = [](wchar_t character) {
        return static_cast<uint8_t>(NarrowText({&character, 1}, kWesternCodePage).value_or("").at(0));
    };
    // Glyphs 36, 58 and 0xA9, which as characters are "$", ":" and "©"; the euro sign's glyph lies above 0xFF.
    ASSERT_THAT((std::array{reference.GlyphOf(L'A'), reference.GlyphOf(L'W'), reference.GlyphOf(L'\u00E9')}),
                ElementsAre(36, 58, 0xA9));
    ASSERT_GT(reference.GlyphOf(L'\u20AC'), 0xFF);
    constexpr std::wstring_view kText = L"AVATAR";

    for (const bool byIndex : {false, true}) {
        TestFont measuring{ansi, FontDescription::kOutline | (byIndex ? FontDescription::kGlyphIndices : 0)};
        CApiFontManager* manager = measuring.GetFontManager();
        const auto codeOf = [&](wchar_t character) { return byIndex ? reference.GlyphOf(character) : character; };

        for (const wchar_t character : {L'A', L'W', L'\u00E9', L'\u20AC'}) {
            SCOPED_TRACE(testing::Message() << (byIndex ? "glyph of " : "character ") << std::hex << int{character});
            const wchar_t code = codeOf(character);
            // The measuring slots take a byte only for characters in the ANSI mode: the euro sign
            // is 0x80 there, while its glyph index is passed whole in both modes.
            const uint32_t measured = ansi && !byIndex ? byteOf(character) : code;
            INT advance = 0;
            ASSERT_TRUE(GetCharWidth32W(reference.DC(), character, character, &advance));
            const Glyph glyph = Glyph::Drawn(manager, code);
            EXPECT_THAT(InkOf(glyph), IsBox(GdiInk(character)));
            EXPECT_EQ(glyph.metrics.gmCellIncX, advance);

            int32_t width = 0;
            ASSERT_TRUE(manager->GetCharWidth(measured, measured, &width));
            EXPECT_EQ(width, advance);
            // GDI has no fractional widths of glyph indices: they get their whole advance. Wine's fractional
            // widths of characters are a sixteenth of that.
            float exactWidth = 0;
            float expectedExactWidth = static_cast<float>(advance);
            if (!byIndex)
                GetCharWidthFloatW(reference.DC(), character, character, &expectedExactWidth);
            ASSERT_TRUE(manager->GetCharWidthFloat(measured, measured, &exactWidth));
            EXPECT_FLOAT_EQ(exactWidth, expectedExactWidth);
            ABC abc{};
            ABC expected{};
            GetCharABCWidthsW(reference.DC(), character, character, &expected);
            ASSERT_TRUE(manager->GetCharABCWidths(measured, measured, &abc));
            EXPECT_THAT(abc, FieldsAre(expected.abcA, expected.abcB, expected.abcC));
            // abcB is unsigned, so it is cast before the sum, in which abcA and abcC may be
            // negative.
            EXPECT_EQ(abc.abcA + static_cast<int>(abc.abcB) + abc.abcC, advance);
        }

        std::wstring codes;
        int32_t drawnAdvance = 0;
        for (const wchar_t character : kText) {
            codes += codeOf(character);
            drawnAdvance += Glyph::Drawn(manager, codes.back()).metrics.gmCellIncX;
        }
        const Glyph string = Glyph::From(
            [&](auto... target) { return manager->GetStringBitmap(codes.data(), codes.size(), target...); });
        // The advance of the string is the plain sum of its glyphs' advances, with no kerning
        // between A and V.
        EXPECT_EQ(string.metrics.gmCellIncX, drawnAdvance) << byIndex;
        EXPECT_EQ(string.metrics.gmCellIncX, Advance(kText)) << byIndex;
        EXPECT_EQ(string, DrawnString(kText)) << byIndex;
    }
}

TEST_P(GlyphBitmaps, OfACyrillicFontAreItsOwnLetters) {
    font.description.CharSet = RUSSIAN_CHARSET;
    // Without kWideFace the Russian character set would become the ANSI one, as the font object
    // tests show, and code page 1252 has no such letter.
    font.description.Flags |= FontDescription::kWideFace;
    EXPECT_THAT(InkOf(Drawn(L'\u0416')), IsBox(GdiInk(L'\u0416')));
}

TEST_P(GlyphBitmaps, AStringReachesFromItsFirstGlyphToItsLast) {
    const RECT first = GdiInk(L'H');
    const RECT last = GdiInk(L'p');
    const Glyph string = DrawnString(L"Hemp");
    // H starts the string and reaches highest, p ends it and reaches lowest, so these two glyphs
    // fix all four sides once the advance of the three letters before the p is added.
    EXPECT_THAT(InkOf(string), IsBox({first.left, first.top, Advance(L"Hem") + last.right, last.bottom}, 1));
    EXPECT_EQ(string.metrics.gmCellIncX, Advance(L"Hemp"));
}

TEST_P(GlyphBitmaps, TurnWithTheFont) {
    const RECT up = GdiInk(L'L');
    const LONG advance = Advance(L"L");
    const struct {
        int32_t angle;
        RECT ink;
        POINT advance;
    } kTurns[] = {
        {900, {up.top, -up.right, up.bottom, -up.left}, {0, advance}},
        {1800, {-up.right, -up.bottom, -up.left, -up.top}, {-advance, 0}},
        {-900, {-up.bottom, up.left, -up.top, up.right}, {0, -advance}},
    };
    // A quarter turn counterclockwise takes the point (x, y) to (y, -x), with y downward: a right
    // edge at 40 becomes a top edge at -40. gmCellIncY counts upward, so the advance is positive
    // there.
    for (const auto& turn : kTurns) {
        font.description.Orientation = font.description.Escapement = turn.angle;
        font.Create();
        for (const Glyph& glyph : {Drawn(L'L'), DrawnString(L"L")}) {
            EXPECT_THAT(InkOf(glyph), IsBox(turn.ink, 2)) << turn.angle;
            EXPECT_NEAR(glyph.metrics.gmCellIncX, turn.advance.x, 1);
            EXPECT_NEAR(glyph.metrics.gmCellIncY, turn.advance.y, 1);
        }
    }
}

TEST_P(GlyphBitmaps, OnlyTheAnsiModeLeavesOutTheUnderline) {
    font.description.Flags |= FontDescription::kUnderline;
    // H stands on the baseline, so ink below it can only be the underline.
    EXPECT_EQ(InkOf(Drawn(L'H')).bottom > 0, !GetParam());
}

TEST_P(GlyphBitmaps, ThickenOnADeviceThatAsksForItUnlessSemibold) {
    const RECT plain = GdiInk(L'H');
    font.Context().deviceInfo.ThickeningLevel = 1000;
    EXPECT_THAT(InkOf(Drawn(L'H')), IsBox(plain));
    // 1000 is the last level without thickening; 1001 adds one pixel on the right and one below.
    font.Context().deviceInfo.ThickeningLevel = 1001;
    EXPECT_THAT(InkOf(Drawn(L'H')), IsBox(Grown(plain, 0, 0, 1, 1)));
    // The handle was made without semibold, so the flag changes only the decision to thicken, and
    // the plain shape returns.
    font.description.Flags |= FontDescription::kSemibold;
    EXPECT_THAT(InkOf(Drawn(L'H')), IsBox(plain));
}

TEST_P(GlyphBitmaps, SimulatedBoldGrowsWithTheFontInTheAnsiMode) {
    const bool ansi = GetParam();
    for (const bool byIndex : {false, true}) {
        const bool narrowDrawer = byIndex || kReportsWindows10;
        // Each row gives the font height, the growth to the left and right, and the growth up and
        // down. At height 150 the vertical growth depends on how the glyph is drawn.
        const std::array<int, 3> kSizes[] = {{100, 1, 0}, {150, 2, narrowDrawer ? 2 : 0}, {700, 4, 4}};
        for (const auto& [height, across, down] : kSizes) {
            TestFont sized{ansi, FontDescription::kOutline | (byIndex ? FontDescription::kGlyphIndices : 0)};
            sized.description.Height = height;
            const wchar_t code = byIndex ? reference.GlyphOf(L'H') : L'H';
            const RECT plain = InkOf(Glyph::Drawn(sized.GetFontManager(), code));
            BoldManager bold{sized};
            EXPECT_THAT(InkOf(Glyph::Outline(&bold, code, GGO_NATIVE)),
                        IsBox(ansi ? Grown(plain, across, down, across, down) : plain))
                << height;
            // The handle already exists, so the Shift-JIS character set changes no shape here; it
            // only switches the simulated bold off.
            sized.description.CharSet = SHIFTJIS_CHARSET;
            EXPECT_THAT(InkOf(Glyph::Drawn(&bold, code)), IsBox(plain));
        }
    }
}

TEST_P(GlyphBitmaps, RotatedBoldNeedsTenTimesTheBuffer) {
    font.description.Flags = 0;
    BoldManager bold{font};
    const uint32_t upright = bold.GetMaxGlyphOutlineSize(L"W", 1, GGO_BITMAP);
    font.description.Orientation = 450;
    EXPECT_FALSE(font->IsRotatedBoldSimulation());
    // Only the part above the fixed 100 bytes is multiplied: an upright size of 300 would become
    // 200 * 10 + 100 = 2100.
    EXPECT_EQ(bold.GetMaxGlyphOutlineSize(L"W", 1, GGO_BITMAP), (upright - 100) * 10 + 100);
}

TEST_P(GlyphBitmaps, NeverOverrunASmallBuffer) {
    GLYPHMETRICS cell{};
    const uint32_t needed = font->GetGlyphBitmapSub(L'W', nullptr, 0, &cell);
    // One column is a strip 32 pixels wide over the full height, four bytes a row, and is the
    // least that is drawn.
    const uint32_t column = 4 * cell.gmBlackBoxY;
    ASSERT_EQ(needed, (cell.gmBlackBoxX + 31) / 32 * column);

    for (const uint32_t size : {0U, 3U, column - 1, column, 3 * column + 5, needed - 1}) {
        const GuardedBuffer buffer{size};
        const DebugOutput output;
        GLYPHMETRICS metrics{};
        const uint32_t glyphSize = font->GetGlyphBitmapSub(L'W', buffer.As<void>(), size, &metrics);
        EXPECT_EQ(glyphSize == 0, size < column);
        // A buffer of 3 * column + 5 bytes holds three whole columns, so the picture is at most 96
        // pixels wide.
        EXPECT_LE(metrics.gmBlackBoxX, size / column * 32);
        EXPECT_THAT(output.lines, ElementsAre(testing::EndsWith("Glyph Size over (" + std::to_string(size) + " < " +
                                                                std::to_string(needed) + "). Adjusted.\n")));
        EXPECT_EQ(font->GetStringBitmap(L"WWW", 3, buffer.As<void>(), size, nullptr) == 0, size < column);
    }

    const GuardedBuffer roomy{needed + 4};
    ASSERT_NE(font->GetGlyphBitmapSub(L'W', roomy.As<void>(), needed + 4, nullptr), 0U);
    EXPECT_THAT(roomy.Bytes().last(4), testing::Each(0xFF)) << "the rest of the buffer is filled";
}

TEST(TextCells, AreLaidOutForAnySizeAndAngle) {
    FontDescription font{};
    // The first argument holds width, height, ascent and advance. A margin of 11 on both sides
    // makes 40 + 22 = 62 pixels; 62 bits take 8 bytes a row, and 30 rows make 240.
    const TextCell upright = LayOutCell({40, 30, 24, 20}, font, kGlyphCellMargin);
    EXPECT_THAT(upright.drawAt, FieldsAre(11, 0));
    EXPECT_THAT(upright.metrics, FieldsAre(62, 30, FieldsAre(-11, 24), 20, 0));
    EXPECT_EQ(upright.Size(), 240U);

    // The radius is 25 * 1.2 + 10, and the corner lies at 53.13 + 30 + 90 degrees.
    font.Orientation = font.Escapement = 300;
    const TextCell rotated = LayOutCell({40, 30, 25, 21}, font, kGlyphCellMargin);
    EXPECT_THAT(rotated.drawAt, FieldsAre(0, 35));
    // Half of 40 by 30 has the diagonal 25, so the radius is 40 and the square is 2 * 40 + 1 = 81
    // wide. From the corner at (0, 35) the pen lies 25 down the turned edge, 12 to the right and
    // 21 below, which gives the origin (-12, 56). The advance of 21 splits into 18 across and 10
    // up.
    EXPECT_THAT(rotated.metrics, FieldsAre(81, 81, FieldsAre(-12, 56), 18, 10));

    EXPECT_EQ(LayOutCell({40, 0, 0, 20}, font, kGlyphCellMargin).Size(), 0U);
    for (const int32_t angle : {0, INT32_MAX}) {
        font.Orientation = font.Escapement = angle;
        // A cell whose size does not fit in 32 bits comes back empty, with or without a turn.
        EXPECT_EQ(LayOutCell({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, font, kGlyphCellMargin).Size(), 0U);
    }
}

TEST(Cropping, KeepsTheBytesWithInkAndPadsTheRows) {
    std::vector<uint8_t> raster(4 * 8, 0xFF);
    // Clear bits are ink here, the reverse of what InkOf reads. The ink lies in the rows 1 and 2
    // and within the bytes 5 to 7.
    raster[1 * 8 + 7] = 0x0F;
    raster[2 * 8 + 5] = 0xFE;
    GLYPHMETRICS metrics{64, 4, {-3, 10}, 0, 0};
    raster.resize(CropGlyphBitmap(raster.data(), 8, 4, metrics));
    EXPECT_THAT(raster, ElementsAre(0xFF, 0xFF, 0x0F, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF));
    // Five bytes cut on the left move the origin by 40, from -3 to 37, and one row cut above
    // lowers it from 10 to 9. Three bytes make a width of 24; the fourth byte of each row is
    // padding.
    EXPECT_THAT(metrics, FieldsAre(24, 2, FieldsAre(37, 9), 0, 0));
}

TEST(GlyphCanvas, ReportsARasterThatGdiCannotMake) {
    // Even at one bit a pixel this raster would need 2^40 bits, or 128 GiB.
    EXPECT_FALSE(GlyphCanvas(nullptr, 1 << 20, 1 << 20));
}

TEST(BoldPasses, CloseTheCircleAsItWidens) {
    const struct {
        int32_t height;
        size_t count;
        LONG reach;
    } kCases[] = {{-500, 2, 1},  {111, 2, 1},   {112, 4, 2},    {168, 6, 2},    {336, 6, 3},     {672, 10, 4},
                  {1343, 10, 6}, {1344, 18, 7}, {4479, 18, 20}, {4480, 66, 21}, {8736, 110, 40}, {223'776, 378, 1000}};
    for (const auto& expected : kCases) {
        // The centre is not the zero point, which shows that the passes are placed relative to it.
        // The negative height gets the smallest circle, although 500 would get a wider one.
        const std::vector<POINT> passes = BoldPasses({100, 200}, expected.height, kWideVerticalBoldHeight);
        ASSERT_EQ(passes.size(), expected.count) << expected.height;
        // Beyond a reach of 1 the first two passes are left out of the distance check. The
        // tolerance of 1.42 is just above the diagonal of one pixel, which leaves room for
        // rounding both coordinates.
        for (const POINT pass : std::span{passes}.subspan(expected.reach == 1 ? 0 : 2))
            EXPECT_NEAR(std::hypot(pass.x - 100, pass.y - 200), expected.reach, 1.42) << expected.height;
    }
}

}  // namespace
