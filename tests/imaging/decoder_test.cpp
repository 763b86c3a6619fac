#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "standin/host/image_files.h"
#include "standin/host/loaded_module.h"
#include "tests/imaging/letter_images.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/leak_counts.h"

namespace {

using standin::FileBytes;
using enum ImageType;

struct Sample {
    ImageType type;
    FileBytes bytes;
};

// The files of write_samples, by name.
const std::map<std::string, Sample>& Samples() {
    static const auto samples = [] {
        std::map<std::string, Sample> found;
        for (const auto& entry : std::filesystem::directory_iterator{standin::ProgramDirectory() + L"image_samples"}) {
            std::ifstream file{entry.path(), std::ios::binary};
            found[entry.path().filename().string()] = {ImageTypeFromPath(entry.path().native()),
                                                       {std::istreambuf_iterator<char>{file}, {}}};
        }
        return found;
    }();
    return samples;
}

CRasterImage Decoded(std::span<const uint8_t> file, ImageType type, int64_t maxPixels = CRasterImage::kMaxPixels) {
    CRasterImage image;
    image.Decode(file, type, 0, maxPixels);
    return image;
}

FileBytes operator+(FileBytes left, const FileBytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

FileBytes::iterator Find(FileBytes& file, const FileBytes& pattern) {
    return std::ranges::search(file, pattern).begin();
}

// What a sample shows at a point, as 0xRRGGBB or as kClear.
constexpr int kClear = -1;
int ExpectedColor(const std::string& name, int x, int y) {
    static const std::map<std::string, std::array<int, 4>> quarters{
        {"color", {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}},
        {"clear", {0xFF0000, kClear, 0x0000FF, 0xFFFF00}},
        {"gray", {0, 0x555555, 0xAAAAAA, 0xFFFFFF}},
        {"cleargray", {0, kClear, 0xAAAAAA, 0xFFFFFF}},
        {"mono", {0xFFFFFF, 0, 0, 0}},
    };
    const std::string picture = name.substr(0, name.find('-'));
    return picture == "shades" ? (18 - y) * 255 / 18 * 0x010101 : quarters.at(picture)[(x >= 8) + 2 * (y >= 8)];
}

bool Shows(const CRasterImage& image, int x, int y, int expected, int tolerance) {
    if (expected == kClear)
        return image.GetPixelAlpha(x, y) == kAlphaClear;
    const auto close = [=](int sample, int shift) {
        return std::abs(sample - (expected >> shift & 0xFF)) <= tolerance;
    };
    const PixelColor color = image.GetPixelColor(x, y);
    return image.GetPixelAlpha(x, y) == kAlphaOpaque && close(color.Red, 16) && close(color.Green, 8) &&
           close(color.Blue, 0);
}

TEST(Decoders, ReadEveryVarietyOfTheFourFormats) {
    ASSERT_GT(Samples().size(), 40U);
    for (const auto& [name, sample] : Samples()) {
        const CRasterImage image = Decoded(sample.bytes, sample.type);
        ASSERT_EQ(std::pair(image.GetWidth(), image.GetHeight()), std::pair(21, 19)) << name;
        const int tolerance = sample.type == Jpeg || name.starts_with("shades") ? 2 : 0;
        int wrong = 0;
        for (int i = 0; i < 21 * 19; ++i)
            wrong += !Shows(image, i % 21, i / 21, ExpectedColor(name, i % 21, i / 21), tolerance);
        EXPECT_EQ(wrong, 0) << name;
        const auto [x, y] = image.GetResolution();
        EXPECT_EQ(std::pair(x, y), name.find("dpi") != name.npos ? std::pair(300, 150) : std::pair(96, 96)) << name;
    }
}

TEST(Decoders, RefuseTruncatedFilesAndOtherTypesWithoutALeak) {
    const auto refuseAll = [] {
        for (const auto& [name, sample] : Samples()) {
            // The last bytes of a GIF and of a run-length BMP only mark the end.
            for (size_t size = 0; size < sample.bytes.size() - 2; size += 1 + size / 16) {
                const GuardedBuffer part{std::span{sample.bytes}.first(size)};
                ASSERT_FALSE(Decoded(part.Bytes(), sample.type).IsValid()) << name << " cut to " << size;
            }
            for (const ImageType type : {None, Bmp, Gif, Jpeg, Png})
                ASSERT_EQ(Decoded(sample.bytes, type).IsValid(), type == sample.type) << name;
            ASSERT_FALSE(Decoded(sample.bytes, sample.type, 21 * 19 - 1).IsValid()) << name;
        }
    };
    refuseAll();
    const size_t blocks = CountHeapBlocks();
    refuseAll();
    EXPECT_EQ(CountHeapBlocks(), blocks);
}

TEST(Decoders, RefuseDamagedPixelsInSilence) {
    FileBytes png = Samples().at("color-type2-8-None.png").bytes;
    Find(png, {'I', 'D', 'A', 'T'})[12] ^= 1;
    FileBytes jpeg = Samples().at("color-baseline.jpg").bytes;
    jpeg.erase(jpeg.end() - 20, jpeg.end() - 2);  // libjpeg only warns of it, and would paint the rest grey

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Decoded(png, Png).IsValid());
    EXPECT_FALSE(Decoded(jpeg, Jpeg).IsValid());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(JpegDecoder, BoundsTheNumberOfScans) {
    const auto withScans = [](int count) {
        const FileBytes tables = FileBytes{0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0} + FileBytes(64, 1) +
                                 FileBytes{0xFF, 0xC4, 0, 20, 0, 1} + FileBytes(16, 0);
        FileBytes file = tables + FileBytes{0xFF, 0xC2, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0};
        while (count-- > 0)
            file = file + FileBytes{0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0, 0, 0x7F};
        return Decoded(file + FileBytes{0xFF, 0xD9}, Jpeg).IsValid();
    };
    EXPECT_TRUE(withScans(30));
    EXPECT_FALSE(withScans(200));
}

TEST(JpegDecoder, TakesTheResolutionFromExifWhereJfifGivesNone) {
    const FileBytes exif{
        0xFF, 0xE1, 0,   62,   'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 2,  // two entries:
        1,    0x1A, 0,   5,    0,   0,   0,   1,   0, 0, 0,   38,                            // X
        1,    0x1B, 0,   5,    0,   0,   0,   1,   0, 0, 0,   46,  0, 0,  0, 0,              // Y
        0,    0,    0x9, 0x60, 0,   0,   0,   10,  0, 0, 0,   72,  0, 0,  0, 1,              // 2400 / 10, 72 / 1
    };
    for (const auto& [name, expected] :
         {std::pair{"color-cmyk.jpg", std::pair(240, 72)}, {"color-dpi.jpg", {300, 150}}}) {
        FileBytes file = Samples().at(name).bytes;
        file.insert(file.begin() + 2, exif.begin(), exif.end());
        const auto [x, y] = Decoded(file, Jpeg).GetResolution();
        EXPECT_EQ(std::pair(x, y), expected) << name;
    }
}

TEST(GifDecoder, PlacesTheFirstFrameWithItsOwnPalette) {
    const FileBytes screen{'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0, 255, 0, 0, 0, 255, 0};
    const FileBytes twoPixels{2, 2, 0x44, 0x0A, 0};
    const FileBytes first{',', 1, 0, 1, 0, 2, 0, 1, 0, 0x80, 0, 0, 255, 255, 255, 0};
    const FileBytes second{',', 0, 0, 0, 0, 2, 0, 1, 0, 0};
    EXPECT_EQ(LettersOf(Decoded(screen + first + twoPixels + second + twoPixels + FileBytes{';'}, Gif)),
              (Letters{"   ", " BY"}));
}

// A DIB without a file header, as in some .dib files.
FileBytes PackedDib(LONG width, LONG height, WORD bitCount, DWORD compression, const FileBytes& rest,
                    LONG density = 0) {
    const DWORD colors = bitCount <= 8 ? 3 : 0;
    const BITMAPINFOHEADER header{sizeof header, width,   height, 1, bitCount, compression, 0,
                                  density,       density, colors, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&header);
    const FileBytes palette{0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    return FileBytes(bytes, bytes + sizeof header) + (colors != 0 ? palette : FileBytes{}) + rest;
}

TEST(BmpDecoder, ReadsTheRarerForms) {
    const FileBytes tenBitMasks{0xFF, 3, 0, 0, 0, 0xFC, 0x0F, 0, 0, 0, 0xF0, 0x3F};
    const std::pair<FileBytes, Letters> cases[] = {
        {PackedDib(1, -2, 8, BI_RGB, {0, 0, 0, 0, 1, 0, 0, 0}), {"R", "G"}},
        {PackedDib(2, 1, 8, BI_RGB, {2, 200, 0, 0}), {"BK"}},
        {PackedDib(1, 1, 32, BI_RGB, {255, 0, 0, 0}), {"B"}},
        {PackedDib(2, 1, 16, BI_RGB, {0, 0x7C, 0xE0, 3}), {"RG"}},
        {PackedDib(1, 1, 32, BI_BITFIELDS, tenBitMasks + FileBytes{0xFF, 0xFF, 0x0F, 0}), {"Y"}},
        // A run too long for its row, a new line, a move, three pixels as they are, and an early end.
        {PackedDib(4, 4, 4, BI_RLE4, {9, 0x01, 0, 0, 0, 2, 1, 1, 0, 3, 0x21, 0x00, 0, 1}),
         {"    ", " BGR", "    ", "RGRG"}},
        {PackedDib(4, 1, 8, BI_RLE8, {0, 3, 0, 1, 2, 0, 1, 1, 0, 1}), {"RGBG"}},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(LettersOf(Decoded(file, Bmp)), expected);
}

TEST(BmpDecoder, RefusesImpossibleHeaders) {
    const FileBytes end{0, 1, 0, 0};
    for (const FileBytes& file : {PackedDib(16384, 8193, 8, BI_RLE8, end), PackedDib(1, INT32_MIN, 8, BI_RLE8, end),
                                  PackedDib(-1, 1, 8, BI_RLE8, end), PackedDib(1, 0, 8, BI_RLE8, end),
                                  PackedDib(1, 1, 0, BI_RGB, end), PackedDib(1, 1, 24, BI_JPEG, end)})
        EXPECT_FALSE(Decoded(file, Bmp).IsValid());
}

TEST(Decoders, ASenselessResolutionIs96) {
    for (const LONG density : {1, -11811, INT32_MIN})
        EXPECT_EQ(Decoded(PackedDib(1, 1, 24, BI_RGB, {0, 0, 0, 0}, density), Bmp).GetResolution().X, 96);
}

}  // namespace
