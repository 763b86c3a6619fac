/*
 * Paints text and image watermarks on a page and checks where their ink lands, which colours it
 * has and what the paint writes back into the mark. The tests write images into a folder and put
 * the path into the mark, then measure the bounds of red and blue in the picture that Render
 * returns. Some tests paint several times on purpose, because the preview remembers the last
 * position and stores a new offset, spacing or scale in the record. Expected sizes follow from an
 * A4 page that is 194 pixels wide.
 */
#include <cmath>
#include <cstring>

#include "base/angles.h"
#include "base/bounded_string.h"
#include "host/stored_values.h"
#include "preview/page_marks.h"
#include "preview/preview_state.h"
#include "standin/host/image_files.h"
#include "tests/preview/preview_fixture.h"

namespace {

// Compares the four edges one by one, so a rectangle of the right size in the wrong place fails as
// well.
MATCHER_P2(IsNear, expected, pixels, "") {
    const auto isNear = [this](LONG left, LONG right) { return std::abs(left - right) <= pixels; };
    return isNear(arg.left, expected.left) && isNear(arg.top, expected.top) && isNear(arg.right, expected.right) &&
           isNear(arg.bottom, expected.bottom);
}

using TextRender = PreviewFixture;

TEST_F(TextRender, LiesBehindTheLinesUnlessAskedOtherwise) {
    const Rendering behind = Render();
    mark.DrawInFront = 1;
    const Rendering inFront = Render();
    EXPECT_GT(inFront.Count(kRed), behind.Count(kRed));
    EXPECT_LT(inFront.Count(kPageContentColor), behind.Count(kPageContentColor));

    environment.hostKind = kHostKindAnsi;
    EXPECT_TRUE(Render().pixels == inFront.pixels);
}

TEST_F(TextRender, StaysInsideItsPage) {
    // Size and spacing are far too large for the page, so the ink has to be clipped.
    mark.Size = 300;
    mark.Copies = 20;
    mark.Spacing = 20;
    const RECT ink = Render().BoundsOf(kRed);
    RECT both{};
    UnionRect(&both, &ink, &kPage);
    EXPECT_EQ(both, kPage);
    // Reaching nearly the full height shows that the text was cut at the edges and not shrunk to
    // fit.
    EXPECT_GT(Height(ink), Height(kPage) - 3);
}

TEST_F(TextRender, IsGreyOnADeviceWithoutColour) {
    driver.SetMonochrome();
    const Rendering sheet = Render();
    EXPECT_EQ(sheet.Count(kRed), 0);
    // Text in red becomes grey 77. The red of an image becomes 76 in a test below, so the two
    // values must not be shared.
    EXPECT_GT(sheet.Count(0x4D4D4D), 100);
}

TEST_F(TextRender, IsSmallerInFinnish) {
    const int width = Width(Render().BoundsOf(kRed));
    driver.language = LANG_FINNISH;
    EXPECT_NEAR(Width(Render().BoundsOf(kRed)), width * 5.0 / 6, 5);
}

TEST_F(TextRender, ATurnAboutTheCornerRewritesTheOffsets) {
    mark.AnchorAtCenter = 0;
    // The first paint gives the preview a position to turn from. Without it the later change of
    // angle would have no corner to keep.
    const POINT corner = Render().anchor;
    EXPECT_FALSE(g_PreviewDirty);
    EXPECT_LT(corner.x, kCenter.x - 20);

    mark.Angle = 90;
    const POINT turned = Render().anchor;
    EXPECT_NEAR(turned.x, corner.x, 1);
    EXPECT_NEAR(turned.y, corner.y, 1);
    // The corner stays where it was, so the centre has to move left and up, and the paint stores
    // that in the offsets.
    EXPECT_LT(mark.OffsetX, 0);
    EXPECT_LT(mark.OffsetY, 0);

    const POINT offset{mark.OffsetX, mark.OffsetY};
    mark.Angle = 180;
    // Setting the flag makes the preview forget the remembered position, so the turn to 180
    // degrees leaves the offsets alone.
    g_PreviewDirty = true;
    Render();
    EXPECT_EQ((POINT{mark.OffsetX, mark.OffsetY}), offset);
}

TEST_F(TextRender, ARecalculatedSpacingFillsThePage) {
    mark.Copies = 3;
    mark.RecalcSpacing = 1;
    const RECT ink = Render().BoundsOf(kRed);
    // The request is cleared once it is served; otherwise each paint would overwrite a spacing
    // entered later.
    EXPECT_EQ(mark.RecalcSpacing, 0U);
    EXPECT_NEAR(mark.Spacing, 120, 10);
    EXPECT_GT(Height(ink), Height(kPage) * 0.85);
    // The second paint works from the stored whole number and must still give the same picture to
    // within a pixel.
    EXPECT_THAT(Render().BoundsOf(kRed), IsNear(ink, 1));
}

// An image of 4 x 2 inches, which is 93 x 46 pixels on the page.
class ImageRender : public PreviewFixture {
protected:
    ImageRender() { UseTwoColorImage({384, 192}); }
};

TEST_F(ImageRender, HasItsTrueSizeBehindTheLines) {
    // The flag moves a text to the front but not an image: the page's line at (100, top + 130)
    // still shows through below.
    mark.DrawInFront = 1;
    const Rendering sheet = Render();
    // 4 of the paper's 8.27 inches on 194 pixels are about 93, centred on the page, and each
    // colour has half of them.
    EXPECT_THAT(sheet.BoundsOf(kRed), IsNear(RECT{79, 145, 125, 191}, 1));
    EXPECT_THAT(sheet.BoundsOf(kBlue), IsNear(RECT{125, 145, 172, 191}, 1));
    EXPECT_EQ(sheet.At(100, kPage.top + 130), kPageContentColor);
    EXPECT_EQ(sheet.anchor, kCenter);
}

TEST_F(ImageRender, HasItsTrueSizeOnACustomPaper) {
    const Rendering onA4 = Render();
    // The same A4 size, given in tenths of a millimetre.
    const CustomPaperSizeRecord a4{{}, 2100, 2970, 1, {}};
    driver.userStore.SetNumber(kCustomPaperCountValue, 1);
    driver.userStore.Set(kCustomPaperDataValue, REG_BINARY, &a4, sizeof a4);
    // The listed papers are numbered from 0, so their count is the index of the first custom
    // paper.
    driver.SetPaper(static_cast<uint16_t>(driver.papers.size()));
    EXPECT_EQ(Render().BoundsOf(kRed), onA4.BoundsOf(kRed));
}

TEST_F(ImageRender, FittingWritesTheScaleBack) {
    mark.ImageFitToPage = 1;
    mark.Angle = 90;
    const Rendering sheet = Render();
    // Turned upright, the 93 pixel side meets the page height of 274 first: 274 / 93 is about
    // 2.95. The blue right half then points up, as the turn runs anticlockwise.
    EXPECT_EQ(mark.ImageScale, 295U);
    EXPECT_THAT(sheet.BoundsOf(kBlue), IsNear(RECT{57, kPage.top, 194, kCenter.y}, 2));
}

TEST_F(ImageRender, ACutImageStaysInPlaceAtEveryAngle) {
    // Far larger than the page, with a spot that stays on it while the image's middle is 20 % right and 10 % up.
    UseImage({900, 700}, [](int x, int y) { return std::hypot(x - 400, y - 350) < 12 ? kRed : kBlue; });
    mark.ImageScale = 300;
    mark.OffsetX = 20;
    mark.OffsetY = -10;
    for (const int angle : {0, 30, 90, 120, 180, 200, 270, 330}) {
        mark.Angle = angle;
        const Rendering sheet = Render();
        const RECT spot = sheet.BoundsOf(kRed);
        // The spot is 50 image pixels left of the image's middle. Tripled and converted from 96
        // dpi to 194 pixels for 210 mm, that is a radius of about 36.7.
        const double radius = 50 * 3 * 194 / (210 / 25.4 * 96);
        // 38.8 and 27.4 are 20 and 10 percent of the page's 194 by 274 pixels. At 0 degrees the
        // spot is 36.7 left of the shifted middle, at 90 degrees the same distance below it.
        EXPECT_NEAR((spot.left + spot.right) / 2.0, kCenter.x + 38.8 - radius * std::cos(ToRadians(angle)), 4) << angle;
        EXPECT_NEAR((spot.top + spot.bottom) / 2.0, kCenter.y - 27.4 + radius * std::sin(ToRadians(angle)), 4) << angle;
        EXPECT_THAT(sheet.BoundsOf(kBlue), IsNear(kPage, 1)) << angle;
    }
}

class OblongPixels : public ImageRender {
protected:
    void UseRedImage(SIZE size, int across, int down) {
        // The encoder takes one resolution, so the vertical one is patched into the finished
        // header. 200 dpi become 200 / 0.0254 = 7874 pixels per metre.
        standin::FileBytes file = standin::EncodeBmp({size.cx, size.cy, [](int, int) { return kRed; }, across});
        const auto perMeter = static_cast<LONG>(std::lround(down / 0.0254));
        memcpy(&file[sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biYPelsPerMeter)], &perMeter,
               sizeof perMeter);
        CopyToField(mark.ImagePath, folder.Write(L"fax.bmp", file));
    }
};

TEST_F(OblongPixels, KeepTheirShapeAtAnyAngle) {
    // 3 x 0.375 inches.
    UseRedImage({300, 75}, 100, 200);
    const double pixelsPerInch = Width(kPage) / (210 / 25.4);
    for (const int angle : {0, 45, 89, 90, 91, 200}) {
        SCOPED_TRACE(angle);
        mark.Angle = angle;
        const double cosine = std::abs(std::cos(ToRadians(angle)));
        const double sine = std::abs(std::sin(ToRadians(angle)));
        const RECT ink = Render().BoundsOf(kRed);
        // This is the bounding box of a turned rectangle. At about 23.5 pixels per inch it
        // measures 70 by 9 at 0 degrees and 9 by 70 at 90. The angles 89 and 91 catch a jump next
        // to the right angle.
        EXPECT_NEAR(Width(ink), (3 * cosine + 0.375 * sine) * pixelsPerInch, 2);
        EXPECT_NEAR(Height(ink), (3 * sine + 0.375 * cosine) * pixelsPerInch, 2);
    }
}

TEST_F(OblongPixels, ThatMakeAHairlineShowOne) {
    // An inch long and a hundred-thousandth of one high.
    UseRedImage({1, 1}, 1, 100000);
    mark.ImageFitToPage = 1;
    for (const int angle : {0, 90}) {
        mark.Angle = angle;
        const RECT ink = Render().BoundsOf(kRed);
        EXPECT_LE(std::min(Width(ink), Height(ink)), 1) << angle;
    }
    // Fitted across the page, its turned box is 0.866 by 0.5 of the paper's width.
    mark.Angle = 30;
    const RECT ink = Render().BoundsOf(kRed);
    EXPECT_NEAR(Width(ink), Width(kPage), 3);
    // The tangent is 0.5 / 0.866, so a width of 194 goes with a height of about 112.
    EXPECT_NEAR(Height(ink), Width(kPage) * std::tan(ToRadians(30)), 6);
}

// Each pixel twice as wide as high, which at 96 dpi down makes 4 x 1 inches, as the same picture of square pixels.
TEST_F(OblongPixels, OfAPngWithoutAUnitKeepTheirShape) {
    const auto use = [this](int width, int across, int down) {
        standin::Picture picture{width, 96, [](int, int) { return kRed; }};
        picture.aspectAcross = across;
        picture.aspectDown = down;
        CopyToField(mark.ImagePath, folder.Write(L"fax.png", standin::EncodePng(picture)));
    };
    for (const int angle : {0, 30, 90}) {
        mark.Angle = angle;
        use(384, 0, 0);
        const RECT square = Render().BoundsOf(kRed);
        // Half the density across makes each pixel twice as wide, so 192 of them span what 384
        // square ones do.
        use(192, 1, 2);
        EXPECT_THAT(Render().BoundsOf(kRed), IsNear(square, 1)) << angle;
    }
}

TEST_F(ImageRender, IsFadedAndGreyAsItWillPrint) {
    const POINT inRed{100, 165};
    mark.ImageIntensity = 25;
    // A quarter of the strength takes 63 of 255 from white in green and blue, which leaves 192.
    EXPECT_EQ(Render().At(inRed.x, inRed.y), RGB(255, 192, 192));
    driver.info.ModelClass = HostInfoRecord::kModelPostScript;
    // The same intensity has no effect for this model class, and the settings add up: the grey
    // below is also unfaded.
    EXPECT_EQ(Render().At(inRed.x, inRed.y), kRed);
    driver.SetMonochrome();
    EXPECT_EQ(Render().At(inRed.x, inRed.y), RGB(76, 76, 76));
    EXPECT_EQ(mark.ImageColor, 0U);
}

TEST_F(ImageRender, IsPreparedOnceForAllPages) {
    layout.PagesPerSheet = 9;
    layout.PageOrder = kOrderUnnumbered;
    int preparations = 0;
    driver.onCall = [&](std::string_view slot) {
        // After the layout, only the colour test of an image being prepared reads a table.
        if (slot == "GetDeviceExtent")
            preparations = 0;
        preparations += slot == "GetTableEntry";
        return false;
    };
    const Rendering sheet = Render();
    EXPECT_EQ(preparations, 1);
    const RECT ink = sheet.BoundsOf(kRed);
    EXPECT_EQ(sheet.At(ink.left + 2 * sheet.cell.cx, ink.top + 2 * sheet.cell.cy), sheet.At(ink.left, ink.top));
    EXPECT_GT(Width(ink), 2 * sheet.cell.cx);
    EXPECT_GT(Height(ink), 2 * sheet.cell.cy);
    // Nine identical copies must have a red count divisible by 9, so a page whose image was cut
    // differently shows up here.
    EXPECT_EQ(sheet.Count(kRed) % 9, 0);
}

TEST_F(ImageRender, NothingShowsOffThePageOrAtScaleZero) {
    // 150 percent of the width moves the centre 291 pixels, while the image reaches only about 47
    // from it.
    mark.OffsetX = 150;
    EXPECT_EQ(Render().Count(kRed), 0);
    mark.OffsetX = 0;
    mark.ImageScale = 0;
    EXPECT_EQ(Render().Count(kRed), 0);
}

TEST_F(ImageRender, AMissingFileShowsThePlaceholderAndKeepsItsSettings) {
    CopyToField(mark.ImagePath, folder.Path() + L"gone.png");
    // Painted before any setting changes, this is the reference: angle, offset, scale and
    // intensity must not affect the placeholder.
    const Rendering neutral = Render();

    mark.Angle = 30;
    mark.OffsetX = 20;
    mark.AnchorAtCenter = 0;
    mark.ImageScale = 7;
    mark.ImageIntensity = 1;
    const WMSettingsRecord before = mark;
    const Rendering sheet = Render();
    EXPECT_TRUE(sheet.pixels == neutral.pixels);
    EXPECT_EQ(sheet.anchor, kCenter);
    EXPECT_EQ(std::memcmp(&mark, &before, sizeof mark), 0);

    // The placeholder comes from the module's resources. Without them its area stays white, which
    // the higher count shows.
    resources = nullptr;
    EXPECT_GT(Render().Count(kWhite), sheet.Count(kWhite) + 1000);
}

}  // namespace
