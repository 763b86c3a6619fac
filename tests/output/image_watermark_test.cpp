/*
 * Prints pages with an image watermark through a recording host and checks the box, the pixels and
 * the clip of the bitmap that reaches it. The fixture's constructor writes a small picture to a
 * temporary folder and puts its path into the settings block; a test then changes the block, the
 * file, the printer or the device mode and prints. PrintBitmap and PrintBox each print a new page,
 * so they see whatever was set just before. The expected boxes follow from an area 2000 dots wide
 * and 3000 high with its corner at (100, 200), at 300 dpi unless a test changes it.
 */
#include <cmath>

#include "base/angles.h"
#include "base/bounded_string.h"
#include "standin/host/image_files.h"
#include "tests/output/print_fixture.h"
#include "tests/support/leak_counts.h"
#include "tests/support/temporary_folder.h"

namespace {

using standin::DrawnBitmap;
using testing::ElementsAre;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Blue, with a red pixel at the top left.
standin::Picture Marked(int width, int height, int dotsPerInch) {
    // Only (0, 0) has a sum of 0, so the one red pixel shows where a turn puts the picture's
    // corner. A dotsPerInch of 0 makes a file without a resolution.
    return {width, height, [](int x, int y) { return x + y == 0 ? kRed : RGB(0, 0, 255); }, dotsPerInch};
}

// 40 x 20 pixels at half the device's resolution, in the middle of the area: at (1100, 1700).
class ImageWatermark : public PrintFixture {
protected:
    // Full color, size and intensity, so that a test changes only what it checks. At 150 dpi a
    // pixel covers two dots each way, which gives a box of 80 x 40.
    ImageWatermark() {
        block.IsImage = block.ImageColor = 1;
        block.ImageScale = block.ImageIntensity = 100;
        Choose(L"logo.bmp", standin::EncodeBmp(Marked(40, 20, 150)));
    }

    // The block takes only the path, so the file has to stay in the folder until the page is
    // printed.
    void Choose(const std::wstring& name, const standin::FileBytes& file) {
        CopyToField(block.ImagePath, folder.Write(name, file));
    }

    // at(0) throws when the page has no bitmap, so a missing one fails the test instead of being
    // read.
    DrawnBitmap PrintBitmap() { return Print().All<DrawnBitmap>().at(0); }

    // Left, top, width and height.
    std::array<LONG, 4> PrintBox() {
        const BitmapDrawParams params = PrintBitmap().params;
        return {params.Origin.x, params.Origin.y, params.Size.cx, params.Size.cy};
    }

    TemporaryFolder folder;
};

TEST_F(ImageWatermark, HandsTheHostOneBitmapAtItsTrueSize) {
    const DrawnBitmap drawn = PrintBitmap();
    // Value-initialized because the comparison below covers the whole record: a field that gets no
    // value here must be 0.
    BitmapDrawParams expected{};
    expected.BrushContext = standin::PrintHost::kBrushContext;
    expected.SourceSize = {40, 20};
    // The middle less half the size: 1100 - 40 and 1700 - 20.
    expected.Origin = expected.OriginAgain = {1060, 1680};
    expected.Size = {80, 40};
    expected.ForegroundOperation = 0x880000;
    expected.BackgroundOperation = 0xFF0062;
    EXPECT_EQ(memcmp(&drawn.params, &expected, sizeof expected), 0);
    EXPECT_TRUE(EqualRect(&drawn.clip, &*printer.printableArea));
    // Three bytes a pixel make rows of 120 bytes, already a multiple of four, so no padding adds
    // to the 2,400.
    EXPECT_EQ(drawn.bits.size(), 40U * 3 * 20);
    EXPECT_EQ(drawn.Pixel(0, 0), kRed);
}

TEST_F(ImageWatermark, IsScaledAndMoved) {
    // 250 percent of 80 x 40 is 200 x 100, which the printer's scale halves to 100 x 50. The
    // offsets are percentages of the area and are not scaled: 10 percent of 2000 moves the middle
    // right to 1300, and -50 percent of 3000 moves it up to 200.
    block.ImageScale = 250;
    block.OffsetX = 10;
    block.OffsetY = -50;
    block.Centered = 1;  // only for a text
    printer.scale = 0.5;
    EXPECT_THAT(PrintBox(), ElementsAre(1250, 175, 100, 50));
}

TEST_F(ImageWatermark, FitsThePageWithinLimits) {
    block.ImageFitToPage = 1;
    EXPECT_THAT(PrintBox(), ElementsAre(700, 1500, 800, 400)) << "ten times at most";
    // At 300 dpi a pixel is a dot, so the 500 dots grow four times to the full width.
    Choose(L"wide.bmp", standin::EncodeBmp(Marked(500, 100, 300)));
    EXPECT_THAT(PrintBox(), ElementsAre(100, 1500, 2000, 400));
    // At 1 dpi the picture is 300,000 x 3,000 dots. Fitting it would take a factor of 1/150, but
    // the limit of 1/100 leaves 3000 dots, 500 beyond the area on either side.
    Choose(L"huge.bmp", standin::EncodeBmp(Marked(1000, 10, 1)));
    EXPECT_THAT(PrintBox(), ElementsAre(-400, 1685, 3000, 30)) << "a hundredth at least";
}

TEST_F(ImageWatermark, FitsALandscapePageWithoutBeingClipped) {
    driver.SetLandscape(true);
    block.ImageFitToPage = 1;
    // Turned, the picture is 500 x 750 dots, and four times that is exactly the area. A factor
    // taken before the turn, 2000 / 750, would leave it too small.
    Choose(L"page.bmp", standin::EncodeBmp(Marked(750, 500, 300)));
    EXPECT_THAT(PrintBox(), ElementsAre(100, 200, 2000, 3000));
    EXPECT_EQ(PrintBitmap().Pixel(0, 749), kRed) << "the reader's top left";
}

// A picture has one resolution for both axes, so the vertical one is patched into the finished
// header. BMP counts pixels per meter and an inch is 0.0254 m, so 300 dpi become 11,811.
standin::FileBytes OblongPixels(int width, int height, int across, int down) {
    standin::FileBytes file = standin::EncodeBmp(Marked(width, height, across));
    const auto perMeter = static_cast<LONG>(std::lround(down / 0.0254));
    memcpy(&file[sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biYPelsPerMeter)], &perMeter, sizeof perMeter);
    return file;
}

// 40 x 20 pixels at 150 x 300 dpi: 80 x 20 dots on the device.
standin::FileBytes OblongPixels() {
    return OblongPixels(40, 20, 150, 300);
}

TEST_F(ImageWatermark, TurnsCounterClockwiseAndKeepsTheShapeOfOblongPixels) {
    Choose(L"fax.bmp", OblongPixels());
    EXPECT_THAT(PrintBox(), ElementsAre(1060, 1690, 80, 20));
    // The quarter turn swaps the sides around the same middle. The 40 columns become rows, and the
    // top left corner goes to the bottom left, row 39.
    block.Angle = 90;
    EXPECT_THAT(PrintBox(), ElementsAre(1090, 1660, 20, 80));
    EXPECT_EQ(PrintBitmap().Pixel(0, 39), kRed);
}

TEST_F(ImageWatermark, KeepsTheShapeOfOblongPixelsAtAnyAngle) {
    Choose(L"fax.bmp", OblongPixels());
    // 89 and 91 lie next to the quarter turn, so a different treatment of 90 would show as a jump
    // in the box.
    for (const int32_t angle : {0, 45, 89, 90, 91, 200}) {
        SCOPED_TRACE(angle);
        block.Angle = angle;
        const double cosine = std::abs(std::cos(ToRadians(angle)));
        const double sine = std::abs(std::sin(ToRadians(angle)));
        const auto [left, top, width, height] = PrintBox();
        // The upright box around a turned rectangle. At 45 degrees both sides are (80 + 20) x
        // 0.707, about 71 dots; the tolerance allows for rounding to whole pixels and dots.
        EXPECT_NEAR(width, 80 * cosine + 20 * sine, 2);
        EXPECT_NEAR(height, 80 * sine + 20 * cosine, 2);
        EXPECT_NEAR(left + width / 2.0, 1100, 1);
        EXPECT_NEAR(top + height / 2.0, 1700, 1);
    }
}

// The host stretches the bitmap to the dots it covers, so any finer one only costs memory and time.
TEST_F(ImageWatermark, HandsOverNoFinerOblongPixelsThanTheDotsTheyCover) {
    struct Case {
        int width, height, across, down, angle;
    };
    const Case cases[] = {
        {400, 300, 72, 720, 45},      {400, 300, 720, 72, 1}, {300, 200, 50, 400, 30},
        {1000, 134, 100, 100000, 45},  // turned at its finer resolution, it would not fit in memory
        {1, 1, 1, 100000, 30},         // a hairline, not a one-inch square
    };
    block.ImageFitToPage = 1;
    for (const auto [width, height, across, down, angle] : cases) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << " at " << across << "x" << down << ", " << angle);
        Choose(L"fax.bmp", OblongPixels(width, height, across, down));
        block.Angle = static_cast<int16_t>(angle);
        const auto drawn = Print().All<DrawnBitmap>();
        ASSERT_EQ(drawn.size(), 1U);
        const SIZE source = drawn[0].params.SourceSize;
        const SIZE size = drawn[0].params.Size;

        const double cosine = std::abs(std::cos(ToRadians(angle)));
        const double sine = std::abs(std::sin(ToRadians(angle)));
        // The size in dots before the turn and the fit. In the first case 400 pixels at 72 dpi
        // make 1,667 dots and 300 at 720 dpi make 125; at 45 degrees the box is 1,267 on each
        // side, and the width limits the factor to about 1.58.
        const double trueWidth = 300.0 * width / across;
        const double trueHeight = 300.0 * height / down;
        const double turnedWidth = trueWidth * cosine + trueHeight * sine;
        const double turnedHeight = trueWidth * sine + trueHeight * cosine;
        const double factor = std::min(2000 / turnedWidth, 3000 / turnedHeight);
        EXPECT_NEAR(size.cx, turnedWidth * factor, 2);
        EXPECT_NEAR(size.cy, turnedHeight * factor, 2);
        // No more pixels than dots covered, with four dots of slack a side for rounding. The
        // products have 64 bits so that a far too large bitmap cannot overflow and pass.
        EXPECT_LE(int64_t{source.cx} * source.cy, int64_t{size.cx + 4} * (size.cy + 4));
        EXPECT_NEAR(static_cast<double>(source.cx) / size.cx, static_cast<double>(source.cy) / size.cy, 0.01)
            << "the host stretches both sides alike";
        EXPECT_EQ(drawn[0].info.header.biXPelsPerMeter, drawn[0].info.header.biYPelsPerMeter);
    }
}

// A JPEG file without a resolution of its own, with an Exif block in Intel order whose directory lies `directoryAt`
// bytes into the block and the two values of 300 dpi that it points to `valuesAt`. Zeros fill the space between, as a
// long description would.
standin::FileBytes WithExifResolutionAt(uint32_t directoryAt, uint32_t valuesAt) {
    std::vector<uint8_t> tiff{'I', 'I', 42, 0};
    // Writes the low bytes of a value, least significant first, and fills any gap before them with
    // zeros. It never shrinks the block, so the values may also lie before the directory.
    const auto put = [&tiff](uint32_t at, uint32_t value, int bytes) {
        tiff.resize(std::max<size_t>(tiff.size(), at + bytes));
        for (int i = 0; i < bytes; ++i)
            tiff[at + i] = static_cast<uint8_t>(value >> 8 * i);
    };
    put(4, directoryAt, 4);
    put(directoryAt, 3, 2);
    const std::array<std::array<uint32_t, 4>, 3> entries{{
        {0x11A, 5, 1, valuesAt},      // horizontal resolution, a rational
        {0x11B, 5, 1, valuesAt + 8},  // vertical resolution
        {0x128, 3, 1, 2},             // in inches
    }};
    for (uint32_t i = 0; i < entries.size(); ++i) {
        // The entries follow the two bytes of their count. Each takes 12 bytes: tag, type, number
        // of values, and the value itself or its offset in the block.
        const uint32_t entry = directoryAt + 2 + 12 * i;
        put(entry, entries[i][0], 2);
        put(entry + 2, entries[i][1], 2);
        put(entry + 4, entries[i][2], 4);
        put(entry + 8, entries[i][3], 4);
    }
    put(directoryAt + 2 + 12 * 3, 0, 4);
    // A rational is a pair of 32-bit numbers, here 300 / 1.
    for (const uint32_t at : {valuesAt, valuesAt + 8}) {
        put(at, 300, 4);
        put(at + 4, 1, 4);
    }
    // The length counts its own two bytes and the six of the Exif mark. It is stored high byte
    // first, unlike the numbers in the block, and has only 16 bits, so a block longer than 65,535
    // - 8 bytes does not fit.
    const size_t length = 2 + 6 + tiff.size();
    standin::FileBytes segment{
        0xFF, 0xE1, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    standin::FileBytes file = standin::EncodeJpeg(Marked(60, 30, 0));
    // The segment goes behind the two-byte start marker, which has to stay first in the file.
    file.insert(file.begin() + 2, segment.begin(), segment.end());
    return file;
}

TEST_F(ImageWatermark, TakesTheExifResolutionWhereverItLiesInItsSegment) {
    struct Case {
        uint32_t directoryAt, valuesAt;
    };
    // The largest segment holds 65,527 bytes of its block.
    const Case cases[] = {{8, 46}, {8, 4090}, {8, 5000}, {4090, 4200}, {5000, 5100}, {8, 65511}, {65400, 64000}};
    // An offset of 65511 plus the 16 bytes of both values fills the largest block to its last
    // byte.
    for (const auto [directoryAt, valuesAt] : cases) {
        Choose(L"photograph.jpg", WithExifResolutionAt(directoryAt, valuesAt));
        // 300 dpi on a device of 300 dpi, where 96 dpi would give 187 x 93.
        EXPECT_THAT(PrintBox(), ElementsAre(1070, 1685, 60, 30)) << directoryAt << ", " << valuesAt;
    }
}

// The finer axis has 96 dpi, and the other keeps the shape of the pixels.
TEST_F(ImageWatermark, KeepsThePixelShapeOfAPngWithoutAUnit) {
    struct Case {
        int across, down;
        LONG width, height;
    };
    // The last is coarser than a dot per inch across, which stays a dot per inch.
    const Case cases[] = {{2, 1, 125, 125}, {1, 2, 250, 62}, {3, 1, 125, 187},
                          {7, 7, 125, 62},  {0, 0, 125, 62}, {1, 200, 2400, 62}};
    // For 2:1, 40 pixels at 96 dpi and 20 at 48 dpi both give 125 dots. Fractions are cut off, so
    // 187.5 becomes 187. For 1:200 the horizontal 0.48 dpi is raised to 1, and 8 pixels make 2400
    // dots.
    for (const auto [across, down, width, height] : cases) {
        standin::Picture picture = Marked(across == 1 && down == 200 ? 8 : 40, 20, 0);
        picture.aspectAcross = across;
        picture.aspectDown = down;
        Choose(L"fax.png", standin::EncodePng(picture));
        const auto box = PrintBox();
        EXPECT_EQ(std::pair(box[2], box[3]), std::pair(width, height)) << across << ":" << down;
    }
}

TEST_F(ImageWatermark, IsMadeGrayAndFadedOverWhite) {
    // The folder's name contains .gif, so a search for the extension anywhere in the path would
    // take the file for another type.
    Choose(L"a.gifs\\b.png",
           standin::EncodePng({2, 1, [](int x, int) { return x == 0 ? kRed : standin::kClearPixel; }}));
    block.ImageIntensity = 25;
    // A quarter of the color over white: green and blue keep about three quarters of 255, and red
    // stays full.
    EXPECT_EQ(PrintBitmap().Pixel(0, 0), RGB(255, 192, 192));
    EXPECT_EQ(PrintBitmap().Pixel(1, 0), kWhite);
    block.ImageColor = 0;
    // Red has a gray of about 76. A quarter of its distance to white is 45, and 255 - 45 = 210.
    EXPECT_EQ(PrintBitmap().Pixel(0, 0), RGB(210, 210, 210));
}

TEST_F(ImageWatermark, HasFullIntensityInOutputsThatCannotMix) {
    block.ImageIntensity = 25;
    printer.outputType = kOutputPatternFill;
    EXPECT_EQ(PrintBitmap().Pixel(0, 0), kRed);
    printer.outputType = kOutputPostScript;
    EXPECT_EQ(PrintBitmap().Pixel(0, 0), kRed);
    // This requires two separate WriteOutput calls but not their order.
    EXPECT_THAT(calls, testing::IsSupersetOf({"WriteOutput", "DrawBitmap", "WriteOutput"}));
    // The full intensity applies to the page alone and is not written back to the settings.
    EXPECT_EQ(block.ImageIntensity, 25U);
}

TEST_F(ImageWatermark, TakesTheVerticalResolutionWhenTheQualityIsACode) {
    DEVMODEW& devMode = *driver.devMode.Public();
    // The DMRES codes are negative and no count of dots, so dmYResolution decides: at 600 dpi the
    // 40 pixels of 150 dpi cover 160 dots. With 0 there is no resolution to use, and nothing is
    // drawn.
    devMode.dmPrintQuality = DMRES_HIGH;
    devMode.dmYResolution = 600;
    EXPECT_THAT(PrintBox(), ElementsAre(1020, 1660, 160, 80));
    devMode.dmYResolution = 0;
    EXPECT_TRUE(Print().items.empty());
}

TEST_F(ImageWatermark, IsLeftOutWhenTheHostOrTheFileFails) {
    printer.outputType = kOutputPostScript;
    for (const char* slot : {"CreateBitmap", "GetInfoHeader", "SetBits", "CreateClip"}) {
        refused = slot;
        EXPECT_TRUE(Print().items.empty()) << slot;
    }
    refused = {};
    for (const std::string_view failing : {"CheckFilePath", "GetHostInfo"}) {
        // A hook that returns true makes the call fail.
        driver.onCall = [failing](std::string_view slot) { return slot == failing; };
        EXPECT_TRUE(Print().items.empty()) << failing;
    }
    driver.onCall = {};
    // BMP data under the name of a JPEG file is refused, and so is a picture whose header
    // announces about 134 million pixels. Both times the drawing must still be ended.
    for (const auto& [name, file] : {std::pair{L"really-a-bmp.jpg", standin::EncodeBmp(Marked(4, 4, 0))},
                                     std::pair{L"poster.png", standin::PngHeader(11586, 11586)}}) {
        Choose(name, file);
        EXPECT_TRUE(Print().items.empty()) << name;
        EXPECT_THAT(calls, testing::Contains("EndDraw"));
    }
}

TEST_F(ImageWatermark, SurvivesExtremeStoredValuesAndKeepsNothing) {
    block.Angle = block.OffsetX = INT16_MIN;
    block.OffsetY = INT16_MAX;
    block.ImageScale = block.ImageIntensity = UINT32_MAX;
    // A page before the count lets anything that is set up once exist already, so that it does not
    // look like a leak.
    Print();
    const size_t blocks = CountHeapBlocks();
    // The scale is about 43 million times, which would make even 80 dots more than 3 billion, so
    // the width stops at the largest 32-bit value.
    EXPECT_EQ(PrintBitmap().params.Size.cx, INT32_MAX);
    // Leaves no terminator in the whole field, so it holds no usable path.
    std::ranges::fill(block.ImagePath, L'x');
    EXPECT_TRUE(Print().items.empty());
    EXPECT_EQ(CountHeapBlocks(), blocks);
}

}  // namespace
