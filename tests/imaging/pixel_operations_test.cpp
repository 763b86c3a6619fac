/*
 * Applies the operations of a raster image to small pictures and compares the pixels with values
 * worked out by hand or by a plain second calculation. Small cases are written as letters, while
 * larger images carry their coordinates as colours, so that a misplaced pixel shows. Turns are
 * tested in three steps: quarter turns by letters, other angles against the geometry in floating
 * point, and then all of them bit for bit against a fixed-point reference. The operations change
 * the image in place, so a test keeps or computes what it compares with before the call.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include <cmath>

#include "base/angles.h"
#include "standin/host/image_files.h"
#include "tests/imaging/letter_images.h"

namespace {

CRasterImage Filled(int width, int height, PixelColor color) {
    Raster raster{ColorPlane{width, height}, {}};
    for (int y = 0; y < height; ++y)
        std::ranges::fill(raster.Color.Row(y), color);
    return CRasterImage{std::move(raster)};
}

TEST(PixelOperations, GrayScaleWeighsTheChannels) {
    CRasterImage image = ImageOf({"RGB."});
    image.GrayScale();
    // Red, green and blue weigh about 0.299, 0.587 and 0.114. Green comes to 149.7 and is cut to
    // 149, and white must stay 255.
    for (int x = 0; const uint8_t gray : {76, 149, 29, 255})
        EXPECT_EQ(image.GetPixelColor(x++, 0), RgbColor(gray, gray, gray));
}

TEST(PixelOperations, FadingBlendsEveryPixelOverWhite) {
    // The percentage is limited to 0 through 100, even for values beyond 32 signed bits. At 25 a
    // channel goes three quarters of the way to white: 0 becomes 192, 100 becomes 216, and 255
    // stays.
    const std::pair<int64_t, PixelColor> cases[] = {
        {100, RgbColor(0, 100, 255)},
        {UINT32_MAX, RgbColor(0, 100, 255)},
        {25, RgbColor(192, 216, 255)},
        {0, kWhitePixel},
        {-1, kWhitePixel},
    };
    for (const auto& [intensity, expected] : cases) {
        CRasterImage image = Filled(37, 2, RgbColor(0, 100, 255));  // whole blocks and a rest
        image.FadeToWhite(intensity);
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(image.GetPixelColor(x, x % 2), expected) << intensity << " at " << x;
    }
}

TEST(PixelOperations, FadingTurnsTheFilesClearPixelsWhite) {
    CRasterImage image = ImageOf({"K "});
    image.FadeToWhite(50);
    EXPECT_EQ(image.GetPixelColor(0, 0), RgbColor(128, 128, 128));
    // Half faded black is a grey that has no letter. The second pixel hid red under its blank and
    // now shows as plain white, no longer clear.
    EXPECT_EQ(LettersOf(image), Letters{"?."});
}

TEST(PixelOperations, AlphaStripBlendsOverTheTransparentColor) {
    CRasterImage image = Filled(20, 1, RgbColor(0, 0, 0));
    image.AlphaCreate();
    image.AlphaSet(128);
    image.SetTransColor(RgbColor(200, 100, 50));
    image.AlphaStrip();
    // Black at alpha 128 leaves 127/255 of the colour behind it: 200 becomes 99.6, rounded to 100.
    for (int x = 0; x < 20; ++x)
        ASSERT_EQ(image.GetPixelColor(x, 0), RgbColor(100, 50, 25));
    EXPECT_EQ(image.GetPixelAlpha(0, 0), kAlphaOpaque);
}

TEST(PixelOperations, CropCountsFromTheTopAndStaysInside) {
    CRasterImage image = ImageOf({"R GB", "YKYK", "...."});
    // Column 4 is just behind the last one, so nothing is left to keep. The next rectangle has its
    // sides swapped, with a difference that overflows 32 bits. Both refusals leave the image
    // whole, which the third crop relies on: it is cut to columns 1 to 3 and rows 0 and 1.
    EXPECT_FALSE(image.Crop({4, 0, 9, 3}));
    EXPECT_FALSE(image.Crop({INT32_MAX, 0, INT32_MIN, 3}));
    EXPECT_TRUE(image.Crop({1, -5, 9, 2}));
    EXPECT_EQ(LettersOf(image), (Letters{" GB", "KYK"}));
}

TEST(PixelOperations, ResampleAveragesByArea) {
    CRasterImage image = ImageOf({"K.K...", "K.K..K"});
    // A height of 0 gives one row that averages both. The left half has 2 white pixels of 6, so
    // 255 * 2 / 6 = 85; the right half has 5 of 6, so 212.5 rounds to 213.
    ASSERT_TRUE(image.Resample(2, 0));
    EXPECT_EQ(image.GetPixelColor(0, 0), RgbColor(85, 85, 85));
    EXPECT_EQ(image.GetPixelColor(1, 0), RgbColor(213, 213, 213));

    image = ImageOf({"RB"});
    // The middle one of three columns covers half of the red pixel and half of the blue one.
    ASSERT_TRUE(image.Resample(3, 2));
    EXPECT_EQ(LettersOf(image), (Letters{"R?B", "R?B"}));
    EXPECT_EQ(image.GetPixelColor(1, 1), RgbColor(128, 0, 128));
}

TEST(PixelOperations, ResampleKeepsTheSizeOnPaperUnlessGivenASquareResolution) {
    CRasterImage image{Raster{ColorPlane{40, 20}, {}, 5906, 11811}};  // 150 x 300 dpi
    // Twice the pixels on the same width of paper double 150 dpi to 300, while the height keeps
    // both its pixels and its 300 dpi.
    ASSERT_TRUE(image.Resample(80, 20));
    EXPECT_EQ(image.GetResolution().X, 300);
    EXPECT_EQ(image.GetResolution().Y, 300);
    ASSERT_TRUE(image.Resample(20, 10, 100));
    EXPECT_EQ(image.GetDIB().XPixelsPerMeter, 3937);
    EXPECT_EQ(image.GetDIB().YPixelsPerMeter, 3937);
}

TEST(PixelOperations, ResampleIgnoresTheColorUnderClearPixels) {
    CRasterImage image = ImageOf({"B ", "  "});
    ASSERT_TRUE(image.Resample(1, 1));
    EXPECT_EQ(LettersOf(image), Letters{"B"});
    // One opaque pixel of four gives 255 / 4, rounded to 64. Its colour stays pure blue, because
    // the red hidden under the blanks has no weight.
    EXPECT_EQ(image.GetPixelAlpha(0, 0), 64);
}

TEST(PixelOperations, QuarterTurnsAreExactAndClockwise) {
    const Letters start{"RGB", "YK "};
    // At 90 degrees the left column, read from the bottom up, becomes the top row: R above Y turns
    // into YR. -270 degrees must give the same.
    const std::pair<double, Letters> cases[] = {
        {-360, start},         {90, {"YR", "KG", " B"}},  {-270, {"YR", "KG", " B"}},
        {180, {" KY", "BGR"}}, {-90, {"B ", "GK", "RY"}},
    };
    for (const auto& [degrees, expected] : cases) {
        CRasterImage image = ImageOf(start);
        EXPECT_TRUE(image.Rotate2(degrees));
        EXPECT_EQ(LettersOf(image), expected) << degrees;
    }
}

// Each pixel's colour is its own place, in an image that spans several tiles.
CRasterImage Coordinates(int width, int height) {
    // Both sides must stay below 256 for a colour to name one place; the test uses 250 x 101.
    Raster raster{ColorPlane{width, height}, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            raster.Color.Row(y)[x] = RgbColor(x, y, 0);
    }
    return CRasterImage{std::move(raster)};
}

TEST(PixelOperations, AnyTurnTakesTheNearestPixelAndLeavesWhiteCorners) {
    for (const double degrees : {1, 45, 100, 203, -31}) {
        CRasterImage image = Coordinates(250, 101);
        ASSERT_TRUE(image.Rotate2(degrees));
        const double cos = std::cos(ToRadians(degrees));
        const double sin = std::sin(ToRadians(degrees));
        ASSERT_EQ(image.GetWidth(), std::ceil(250 * std::abs(cos) + 101 * std::abs(sin)));
        ASSERT_EQ(image.GetHeight(), std::ceil(101 * std::abs(cos) + 250 * std::abs(sin)));
        for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
            const auto [y, x] = std::div(i, image.GetWidth());
            // A pixel's centre is taken relative to the centre of the result, turned back by the
            // angle and moved to the centre of the source at (125, 50.5). Cutting off the fraction
            // then gives the source pixel.
            const double right = x + 0.5 - image.GetWidth() / 2.0;
            const double down = y + 0.5 - image.GetHeight() / 2.0;
            const double fromX = 125 + right * cos + down * sin;
            const double fromY = 50.5 - right * sin + down * cos;
            // This close to a border between pixels, rounding decides which side is taken.
            if (std::abs(std::remainder(fromX, 1)) < 1e-4 || std::abs(std::remainder(fromY, 1)) < 1e-4)
                continue;  // either neighbour will do
            const bool inside = fromX > 0 && fromX < 250 && fromY > 0 && fromY < 101;
            ASSERT_EQ(image.GetPixelColor(x, y), inside ? RgbColor(fromX, fromY, 0) : kWhitePixel) << degrees;
        }
    }
}

// The turn as plainly as it can be written: each pixel of the result finds its place in the source on its own, with
// the same fixed-point steps of 2^-28 pixel from the same centre. Quarter turns use exact sines.
CRasterImage ReferenceTurn(const CRasterImage& source, double degrees) {
    constexpr int64_t kOne = int64_t{1} << 28;
    const double reduced = std::fmod(degrees, 360);
    double cos = std::cos(ToRadians(reduced));
    double sin = std::sin(ToRadians(reduced));
    // The cosine of 90 degrees comes out as a tiny number and not as 0, which would tilt the steps
    // slightly.
    if (std::fmod(reduced, 90) == 0) {
        cos = std::round(cos);
        sin = std::round(sin);
    }
    const int64_t width = source.GetWidth();
    const int64_t height = source.GetHeight();
    const auto extent = [&](int64_t along, int64_t across) {
        // The small deduction keeps rounding noise from adding a row or column: 101.0000000001
        // stays 101.
        return std::llround(std::ceil(std::abs(along * cos) + std::abs(across * sin) - 1e-6));
    };
    const int64_t turnedWidth = extent(width, height);
    const int64_t turnedHeight = extent(height, width);
    const int64_t xPerColumn = std::llround(cos * kOne);
    const int64_t xPerRow = std::llround(sin * kOne);
    const int64_t yPerColumn = std::llround(-sin * kOne);
    const int64_t yPerRow = std::llround(cos * kOne);
    // This is the source position of the first result pixel, chosen so that both centres meet.
    // Without a turn and with width 7 it is (7 - 6) / 2 = 0.5, the middle of pixel 0; at 180
    // degrees it is (7 + 6) / 2 = 6.5, in pixel 6.
    const int64_t xOrigin = (width * kOne - (turnedWidth - 1) * xPerColumn - (turnedHeight - 1) * xPerRow) / 2;
    const int64_t yOrigin = (height * kOne - (turnedWidth - 1) * yPerColumn - (turnedHeight - 1) * yPerRow) / 2;

    Raster raster{ColorPlane{turnedWidth, turnedHeight}, AlphaPlane{turnedWidth, turnedHeight}};
    for (int64_t row = 0; row < turnedHeight; ++row) {
        for (int64_t column = 0; column < turnedWidth; ++column) {
            const int64_t x = xOrigin + column * xPerColumn + row * xPerRow;
            const int64_t y = yOrigin + column * yPerColumn + row * yPerRow;
            // The test comes before the shift by 28, which rounds down to a whole pixel, so no
            // pixel outside the source is read.
            const bool inside = x >= 0 && x < width * kOne && y >= 0 && y < height * kOne;
            raster.Color.Row(row)[column] = inside ? source.GetPixelColor(x >> 28, y >> 28) : kWhitePixel;
            raster.Alpha.Row(row)[column] = inside ? source.GetPixelAlpha(x >> 28, y >> 28) : kAlphaClear;
        }
    }
    return CRasterImage{std::move(raster)};
}

TEST(PixelOperations, EveryTurnMatchesAPlainOneExactly) {
    // The large one holds whole tiles that are walked along their diagonals, near 45 degrees either way.
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {7, 4}, {250, 101}, {33, 530}, {1201, 9}, {520, 390}};
    for (const auto& [width, height] : sizes) {
        for (const double degrees :
             {0.0, 90.0, 180.0, 270.0, -90.0, 1.0, 30.0, 40.0, 45.0, 100.0, 135.0, 203.0, -31.0, 359.5}) {
            Raster raster{ColorPlane{width, height}, AlphaPlane{width, height}};
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    raster.Color.Row(y)[x] = RgbColor(x, y, x * 7 + y * 13);
                    // Alpha varies from pixel to pixel as well, so colour and alpha taken from
                    // different places would be noticed.
                    raster.Alpha.Row(y)[x] = static_cast<uint8_t>(x * 31 + y);
                }
            }
            CRasterImage image{std::move(raster)};
            // The reference must be made first, since Rotate2 replaces the pixels of the image.
            const CRasterImage expected = ReferenceTurn(image, degrees);
            ASSERT_TRUE(image.Rotate2(degrees));
            ASSERT_EQ(std::pair(image.GetWidth(), image.GetHeight()),
                      std::pair(expected.GetWidth(), expected.GetHeight()))
                << width << " x " << height << " at " << degrees;
            int wrong = 0;
            for (int y = 0; y < image.GetHeight(); ++y) {
                for (int x = 0; x < image.GetWidth(); ++x) {
                    wrong += image.GetPixelColor(x, y) != expected.GetPixelColor(x, y) ||
                             image.GetPixelAlpha(x, y) != expected.GetPixelAlpha(x, y);
                }
            }
            EXPECT_EQ(wrong, 0) << width << " x " << height << " at " << degrees;
        }
    }
}

TEST(PixelOperations, APlannedTurnGivesTheSameBytesInTheImagesOwnMemory) {
    const standin::FileBytes file = standin::EncodeBmp({601, 45, [](int x, int y) { return RGB(x, y + 1, 9); }});
    for (const double degrees : {1, 45, 90, 180, -200}) {
        CRasterImage plain;
        CRasterImage planned;
        ASSERT_TRUE(plain.Decode(file, ImageType::Bmp) && planned.Decode(file, ImageType::Bmp, degrees));
        // The address is kept from before the turn. If it is the same afterwards, the turn stayed
        // in the memory that Decode got when it was told the angle.
        const uint8_t* memory = planned.GetBits();
        ASSERT_TRUE(plain.Rotate2(degrees) && planned.Rotate2(degrees));
        EXPECT_EQ(planned.GetBits(), memory) << degrees;
        ASSERT_EQ(planned.GetBitsSize(), plain.GetBitsSize());
        // The whole buffer is compared, so any padding behind the rows has to match too.
        EXPECT_EQ(memcmp(planned.GetBits(), plain.GetBits(), plain.GetBitsSize()), 0) << degrees;
    }
}

TEST(PixelOperations, ATurnBeyond32BitsOfBytesIsRefused) {
    // Turned by 45 degrees, the line needs a square of about 42,428 pixels a side. That is 1.8
    // billion pixels, or 5.4 billion bytes at three bytes each, above the 4.29 billion that 32
    // bits can count.
    CRasterImage image = Filled(60000, 1, kWhitePixel);
    EXPECT_FALSE(image.Rotate2(45));
    EXPECT_FALSE(image.Rotate2(std::nan("")));
    // A refused turn leaves the image as it was.
    EXPECT_EQ(image.GetWidth(), 60000);
}

TEST(PixelOperations, AreHarmlessOnAnInvalidImage) {
    CRasterImage image;
    image.GrayScale();
    image.FadeToWhite(25);
    // The chain stops at the first true, so all five are called only as long as they return false,
    // which is what the test expects.
    EXPECT_FALSE(image.Crop({0, 0, 1, 1}) || image.Resample(1, 1) || image.Rotate2(0) || image.IsValid());
    EXPECT_EQ(image.GetBits(0), nullptr);
    EXPECT_EQ(image.MakeBitmap(), nullptr);
}

}  // namespace
