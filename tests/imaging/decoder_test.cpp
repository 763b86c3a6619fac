/*
 * Decodes sample files and small files built byte by byte, and checks size, pixels, resolution and
 * what is refused. The samples are loaded once from a folder in the program's directory, and their
 * file names say which picture they show, so the expected colour of a pixel follows from the name.
 * A decode goes through one helper that returns the image, and an image that is not valid stands
 * for a refusal. The header check runs on the same bytes as the decode, so that the two can be
 * held against each other. The rarer forms of JPEG, GIF and BMP are joined together from byte
 * lists that differ from a good file in one respect.
 */
#include <gmock/gmock.h>
#include <jpeglib.h>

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

// The type comes from the file's extension, and the bytes are the whole file.
struct Sample {
    ImageType type;
    FileBytes bytes;
};

// The files of write_samples, by name.
const std::map<std::string, Sample>& Samples() {
    // The files are read on the first call and kept until the program ends. A missing folder makes
    // the iterator throw; the map then stays unset, and the next call tries again.
    static const auto samples = [] {
        std::map<std::string, Sample> found;
        for (const auto& entry : std::filesystem::directory_iterator{standin::ProgramDirectory() + L"image_samples"}) {
            // Text mode would turn CR LF into LF and stop at a 0x1A byte, which would spoil binary
            // images.
            std::ifstream file{entry.path(), std::ios::binary};
            found[entry.path().filename().string()] = {ImageTypeFromPath(entry.path().native()),
                                                       {std::istreambuf_iterator<char>{file}, {}}};
        }
        return found;
    }();
    return samples;
}

// The result of Decode is dropped, so callers ask the image whether it is valid. The 0 is the
// angle of a planned turn, which these tests do not use.
CRasterImage Decoded(std::span<const uint8_t> file, ImageType type, int64_t maxPixels = CRasterImage::kMaxPixels) {
    CRasterImage image;
    image.Decode(file, type, 0, maxPixels);
    return image;
}

// The left side is taken by value and returned, so a chain of additions builds one file without
// changing its named parts.
FileBytes operator+(FileBytes left, const FileBytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Returns end() when the pattern does not occur. The callers use the result unchecked, so they
// must pass a pattern that the file holds.
FileBytes::iterator Find(FileBytes& file, const FileBytes& pattern) {
    return std::ranges::search(file, pattern).begin();
}

// What a sample shows at a point, as 0xRRGGBB or as kClear.
constexpr int kClear = -1;
int ExpectedColor(const std::string& name, int x, int y) {
    // The four colours are top left, top right, bottom left and bottom right, split at column 8
    // and row 8. Point (10, 3) has index 1 + 2 * 0, which is green in "color".
    static const std::map<std::string, std::array<int, 4>> quarters{
        {"color", {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}},
        {"clear", {0xFF0000, kClear, 0x0000FF, 0xFFFF00}},
        {"gray", {0, 0x555555, 0xAAAAAA, 0xFFFFFF}},
        {"cleargray", {0, kClear, 0xAAAAAA, 0xFFFFFF}},
        {"mono", {0xFFFFFF, 0, 0, 0}},
    };
    // The picture is the part of the name before the first dash, so "color-type2-8-None.png" shows
    // "color". A picture that is neither "shades" nor in the table makes at() throw.
    const std::string picture = name.substr(0, name.find('-'));
    return picture == "shades" ? (18 - y) * 255 / 18 * 0x010101 : quarters.at(picture)[(x >= 8) + 2 * (y >= 8)];
}

// A clear pixel is compared by alpha alone, since the colour under it is free. Any other pixel
// must be fully opaque, so a half transparent one fails whatever its colour.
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
    // With an empty or half filled folder the loop would pass without having tested much.
    ASSERT_GT(Samples().size(), 40U);
    for (const auto& [name, sample] : Samples()) {
        const CRasterImage image = Decoded(sample.bytes, sample.type);
        // The size has to be right before pixels are read by it, so a failure here ends the test.
        ASSERT_EQ(std::pair(image.GetWidth(), image.GetHeight()), std::pair(21, 19)) << name;
        // JPEG does not keep exact values, so a channel may be off by 2 there and in the shades;
        // elsewhere it must match exactly.
        const int tolerance = sample.type == Jpeg || name.starts_with("shades") ? 2 : 0;
        // Wrong pixels are counted, so a bad file gives one failure and not up to 399.
        int wrong = 0;
        for (int i = 0; i < 21 * 19; ++i)
            wrong += !Shows(image, i % 21, i / 21, ExpectedColor(name, i % 21, i / 21), tolerance);
        EXPECT_EQ(wrong, 0) << name;
        const auto [x, y] = image.GetResolution();
        EXPECT_EQ(std::pair(x, y), name.find("dpi") != name.npos ? std::pair(300, 150) : std::pair(96, 96)) << name;
    }
}

TEST(Decoders, RefuseTruncatedFilesAndOtherTypesWithoutALeak) {
    // An ASSERT leaves only this lambda, so the block count below is still taken after a failure.
    const auto refuseAll = [] {
        for (const auto& [name, sample] : Samples()) {
            // The last bytes of a GIF and of a run-length BMP only mark the end.
            for (size_t size = 0; size < sample.bytes.size() - 2; size += 1 + size / 16) {
                // The step grows with the size: lengths up to 16 are tried one by one, where the
                // headers lie, and from 160 the next is 171. A large sample so needs few decodes.
                const GuardedBuffer part{std::span{sample.bytes}.first(size)};
                ASSERT_FALSE(Decoded(part.Bytes(), sample.type).IsValid()) << name << " cut to " << size;
            }
            for (const ImageType type : {None, Bmp, Gif, Jpeg, Png})
                ASSERT_EQ(Decoded(sample.bytes, type).IsValid(), type == sample.type) << name;
            // A limit of 398 is one pixel below the 399 of a sample.
            ASSERT_FALSE(Decoded(sample.bytes, sample.type, 21 * 19 - 1).IsValid()) << name;
        }
    };
    // The first pass loads the samples and lets one-time allocations happen. Counting before it
    // would report them as leaks.
    refuseAll();
    const size_t blocks = CountHeapBlocks();
    refuseAll();
    EXPECT_EQ(CountHeapBlocks(), blocks);
}

// The check of a header is decoding that stops where the pixels start, so it passes what decoding passes, and refuses
// what decoding refuses before the pixels.
TEST(Decoders, CheckAHeaderAsTheyDecodeIt) {
    for (const auto& [name, sample] : Samples()) {
        for (const ImageType type : {None, Bmp, Gif, Jpeg, Png})
            EXPECT_EQ(CRasterImage::CanDecodeHeader(sample.bytes, type), type == sample.type) << name;
        // The limit is inclusive: exactly 399 pixels pass.
        EXPECT_TRUE(CRasterImage::CanDecodeHeader(sample.bytes, sample.type, 21 * 19)) << name;
        EXPECT_FALSE(CRasterImage::CanDecodeHeader(sample.bytes, sample.type, 21 * 19 - 1)) << name;
        for (size_t size = 0; size < sample.bytes.size(); size += 1 + size / 16) {
            const auto part = std::span{sample.bytes}.first(size);
            // This holds in one direction only. A file that decodes must pass the header check,
            // while one cut within its pixels may pass the check and still fail to decode.
            EXPECT_TRUE(!Decoded(part, sample.type).IsValid() || CRasterImage::CanDecodeHeader(part, sample.type))
                << name << " cut to " << size;
        }
        EXPECT_FALSE(CRasterImage::CanDecodeHeader(std::span{sample.bytes}.first(10), sample.type)) << name;
    }
    // 11585 x 11585 is just below 2^27 pixels, and 11586 x 11586 just above.
    EXPECT_TRUE(CRasterImage::CanDecodeHeader(standin::PngHeader(11585, 11585), Png));
    EXPECT_FALSE(CRasterImage::CanDecodeHeader(standin::PngHeader(11586, 11586), Png));
    EXPECT_FALSE(Decoded(standin::PngHeader(11585, 11585), Png).IsValid()) << "it has no pixels";
}

// Components whose sampling does not divide the largest: luma 3 x 2, one chroma 2 x 1.
FileBytes UnevenlySampledJpeg() {
    FileBytes file = standin::EncodeJpeg({32, 32, [](int, int) { return 0x808080U; }});
    // Behind the two marker bytes come length (2), precision (1), height (2), width (2) and
    // component count (1), so the first component starts at 10. A component takes three bytes,
    // number, sampling and table, which puts the sampling bytes at 1 and 4. The high half of such
    // a byte is horizontal.
    const size_t components = static_cast<size_t>(Find(file, {0xFF, 0xC0}) - file.begin()) + 10;
    file[components + 1] = 0x32;
    file[components + 4] = 0x21;
    return file;
}

// What the decode refuses once it has started is refused by the header check too.
TEST(Decoders, CheckAJpegHeaderForWhatTheDecodeRefusesOnceItStarts) {
    // Two components have no colour space that could be converted.
    const FileBytes twoComponents = standin::EncodeJpeg({16, 16, [](int, int) { return 0x808080U; }}, 2);
    for (const FileBytes& file : {twoComponents, UnevenlySampledJpeg()}) {
        EXPECT_FALSE(Decoded(file, Jpeg).IsValid());
        EXPECT_FALSE(CRasterImage::CanDecodeHeader(file, Jpeg));
    }
}

TEST(Decoders, RefuseDamagedPixelsInSilence) {
    FileBytes png = Samples().at("color-type2-8-None.png").bytes;
    // Find points at the I, so index 12 is the ninth byte of compressed data behind the four
    // letters. One flipped bit there no longer agrees with the chunk's checksum.
    Find(png, {'I', 'D', 'A', 'T'})[12] ^= 1;
    FileBytes jpeg = Samples().at("color-baseline.jpg").bytes;
    // Eighteen bytes go and the last two stay, so the end marker is still found and only pixel
    // data is short.
    jpeg.erase(jpeg.end() - 20, jpeg.end() - 2);  // libjpeg only warns of it, and would paint the rest grey

    // By default libjpeg and libpng print their messages to stderr, so any output here means that
    // a default handler ran.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Decoded(png, Png).IsValid());
    EXPECT_FALSE(Decoded(jpeg, Jpeg).IsValid());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(JpegDecoder, BoundsTheNumberOfScans) {
    // Builds a progressive JPEG of one 8 x 8 block in one component. The Huffman table has a
    // single one-bit code, so the data of a scan fits into the byte 0x7F: a 0 bit for no
    // difference, then padding. A scan takes 11 bytes of file but costs a pass over the image,
    // which is why their number needs a bound. The bound may lie anywhere from 30 to below 200 for
    // this test.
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

// One entry of an Exif block. A short lies in the entry; any other value takes eight bytes after the directory.
struct ExifEntry {
    // The denominator is ignored for a short. The count is written as it stands, even 0, except
    // for text, which gets 8.
    uint16_t tag, type;
    uint32_t numerator, denominator;
    uint32_t count = 1;
};

// An APP1 segment in Motorola order.
FileBytes ExifSegment(const std::vector<ExifEntry>& entries) {
    // Writes the highest byte first: 300 in two bytes becomes 1, 0x2C.
    const auto number = [](uint64_t value, int bytes) {
        FileBytes out;
        while (bytes-- > 0)
            out.push_back(static_cast<uint8_t>(value >> 8 * bytes));
        return out;
    };
    const size_t count = entries.size();
    FileBytes directory = number(count, 2);
    FileBytes values;
    for (const ExifEntry& entry : entries) {
        directory =
            directory + number(entry.tag, 2) + number(entry.type, 2) + number(entry.type == 2 ? 8 : entry.count, 4);
        // A short fills the first two of the four value bytes, and zeros fill the rest.
        if (entry.type == 3) {
            directory = directory + number(entry.numerator, 2) + number(0, 2);
        } else {
            // Offsets count from the start of the TIFF header: 8 bytes of header, 2 of entry
            // count, 12 per entry, 4 for the link to a next directory, then the values so far.
            // With two rationals they are 38 and 46.
            directory = directory + number(8 + 2 + 12 * count + 4 + values.size(), 4);
            values = values + number(entry.numerator, 4) + number(entry.denominator, 4);
        }
    }
    const FileBytes tiff = FileBytes{'M', 'M', 0, 42, 0, 0, 0, 8} + directory + number(0, 4) + values;
    // The segment length includes its own two bytes and the six of the Exif mark, but not the
    // marker in front.
    return FileBytes{0xFF, 0xE1} + number(2 + 6 + tiff.size(), 2) + FileBytes{'E', 'x', 'i', 'f', 0, 0} + tiff;
}

TEST(JpegDecoder, TakesTheResolutionFromExifOnlyAsAnUnsignedRational) {
    constexpr uint16_t kRational = 5;
    constexpr uint16_t kText = 2;
    constexpr uint16_t kSignedRational = 10;
    const ExifEntry x240{0x11A, kRational, 2400, 10};
    const ExifEntry y72{0x11B, kRational, 72, 1};
    // "300.0" and "150.0" as text, which a reader of rationals takes for about 1 dpi.
    const ExifEntry xText{0x11A, kText, 0x3330302E, 0x30000000};
    const ExifEntry yText{0x11B, kText, 0x3135302E, 0x30000000};
    // Tag 0x128 is the unit, and 3 means centimetres: 300 and 150 per centimetre times 2.54 are
    // 762 and 381 dpi. One unusable axis, be it text, signed or divided by zero, sets both back to
    // 96.
    const std::tuple<const char*, std::vector<ExifEntry>, std::pair<int, int>> cases[] = {
        {"color-cmyk.jpg", {x240, y72}, {240, 72}},
        {"color-dpi.jpg", {x240, y72}, {300, 150}},  // JFIF comes first
        {"color-cmyk.jpg", {xText, yText}, {96, 96}},
        {"color-cmyk.jpg", {x240, yText}, {96, 96}},
        {"color-cmyk.jpg", {{0x11A, kSignedRational, 300, 1}, y72}, {96, 96}},
        {"color-cmyk.jpg", {{0x11A, kRational, 300, 0}, y72}, {96, 96}},
        {"color-cmyk.jpg", {{0x11A, kRational, 300, 1}, {0x11B, kRational, 150, 1}, {0x128, 3, 3, 0}}, {762, 381}},
        // A unit that is not a short, or of no value, leaves inches.
        {"color-cmyk.jpg", {{0x11A, kRational, 300, 1}, {0x11B, kRational, 150, 1}, {0x128, 4, 3, 0}}, {300, 150}},
        {"color-cmyk.jpg", {{0x11A, kRational, 300, 1}, {0x11B, kRational, 150, 1}, {0x128, 3, 3, 0, 0}}, {300, 150}},
    };
    for (const auto& [name, entries, expected] : cases) {
        FileBytes file = Samples().at(name).bytes;
        const FileBytes exif = ExifSegment(entries);
        // The segment goes right behind the two bytes that start a JPEG. It thus stands before the
        // JFIF data of color-dpi.jpg, whose resolution must win all the same.
        file.insert(file.begin() + 2, exif.begin(), exif.end());
        const auto [x, y] = Decoded(file, Jpeg).GetResolution();
        EXPECT_EQ(std::pair(x, y), expected)
            << name << " with " << entries.size() << " entries, first of type " << entries[0].type;
    }
}

// The screen is 2 x 2 with a red and green palette, but the first frame starts at (1, 1) and is 2
// wide, so the image grows to 3 columns. The frame's indices 0 and 1 mean blue and yellow in its
// own palette. The second frame would paint red and green at the top left, which has to stay
// clear.
TEST(GifDecoder, PlacesTheFirstFrameWithItsOwnPalette) {
    const FileBytes screen{'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0, 255, 0, 0, 0, 255, 0};
    const FileBytes twoPixels{2, 2, 0x44, 0x0A, 0};
    const FileBytes first{',', 1, 0, 1, 0, 2, 0, 1, 0, 0x80, 0, 0, 255, 255, 255, 0};
    const FileBytes second{',', 0, 0, 0, 0, 2, 0, 1, 0, 0};
    EXPECT_EQ(LettersOf(Decoded(screen + first + twoPixels + second + twoPixels + FileBytes{';'}, Gif)),
              (Letters{"   ", " BY"}));
}

TEST(GifDecoder, GivesAFrameWithoutAnyColorTableAGrayRampOfItsCodeSize) {
    const FileBytes screen{'G', 'I', 'F', '8', '9', 'a', 3, 0, 1, 0, 0x00, 0, 0};
    const std::pair<FileBytes, std::vector<PixelColor>> cases[] = {
        // Code size 2: the indices 3, 0 and 2 of four greys.
        {{',', 0, 0, 0, 0, 3, 0, 1, 0, 0, 2, 2, 0x1C, 0x54, 0},
         {RgbColor(255, 255, 255), RgbColor(0, 0, 0), RgbColor(170, 170, 170)}},
        // Code size 8: the indices 255 and 0 of 256 greys.
        {{',', 0, 0, 0, 0, 2, 0, 1, 0, 0, 8, 5, 0x00, 0xFF, 0x01, 0x08, 0x08, 0},
         {RgbColor(255, 255, 255), RgbColor(0, 0, 0)}},
    };
    for (const auto& [frame, expected] : cases) {
        const CRasterImage image = Decoded(screen + frame + FileBytes{';'}, Gif);
        ASSERT_TRUE(image.IsValid());
        ASSERT_EQ(image.GetWidth(), 3);
        // Element 5 is the low byte of the frame's width. The second frame is 2 wide on a screen
        // of 3, so its last column is not compared.
        for (int x = 0; x < static_cast<int>(frame[5]); ++x)
            EXPECT_EQ(image.GetPixelColor(x, 0), expected[x]) << "code size " << +frame[10] << " at " << x;
    }
}

// A DIB without a file header, as in some .dib files.
FileBytes PackedDib(LONG width, LONG height, WORD bitCount, DWORD compression, const FileBytes& rest,
                    std::pair<LONG, LONG> pixelsPerMeter = {}) {
    // Indexed images get three colours, stored blue first: red, green and blue.
    const DWORD colors = bitCount <= 8 ? 3 : 0;
    const BITMAPINFOHEADER header{
        sizeof header,         width,  height, 1, bitCount, compression, 0, pixelsPerMeter.first,
        pixelsPerMeter.second, colors, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&header);
    const FileBytes palette{0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    return FileBytes(bytes, bytes + sizeof header) + (colors != 0 ? palette : FileBytes{}) + rest;
}

TEST(BmpDecoder, ReadsTheRarerForms) {
    const FileBytes tenBitMasks{0xFF, 3, 0, 0, 0, 0xFC, 0x0F, 0, 0, 0, 0xF0, 0x3F};
    // A negative height stores the top row first. Index 200 lies beyond the palette and gives
    // black. In the RLE4 case the run of nine fills the bottom row with RGRG and is cut there; the
    // new line and the move by (1, 1) lead to column 1 of the third row from below, where indices
    // 2, 1, 0 give BGR. Pixels passed over stay clear.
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
    // For the run-length files this is an end mark, which is complete pixel data by itself, so the
    // header is what gets them refused. 16384 x 8193 is one row above 2^27 pixels, and INT32_MIN
    // has no positive counterpart in 32 bits.
    const FileBytes end{0, 1, 0, 0};
    for (const FileBytes& file : {PackedDib(16384, 8193, 8, BI_RLE8, end), PackedDib(1, INT32_MIN, 8, BI_RLE8, end),
                                  PackedDib(-1, 1, 8, BI_RLE8, end), PackedDib(1, 0, 8, BI_RLE8, end),
                                  PackedDib(1, 1, 0, BI_RGB, end), PackedDib(1, 1, 24, BI_JPEG, end)})
        EXPECT_FALSE(Decoded(file, Bmp).IsValid());
}

TEST(Decoders, AResolutionThatNoDeviceHasMakesBoth96) {
    // Pixels per metre times 0.0254 give dpi: 11811 is 299.9994 and rounds to 300. One axis out of
    // range discards the good one too.
    const std::pair<std::pair<LONG, LONG>, std::pair<int, int>> cases[] = {
        {{11811, 5906}, {300, 150}},
        {{3937008, 3937008}, {100000, 100000}},
        {{3, 30000000}, {96, 96}},
        {{11811, 3937030}, {96, 96}},  // 100,001 dpi
        {{1, 11811}, {96, 96}},        // below half a dot per inch
        {{11811, 0}, {96, 96}},
        {{-11811, 11811}, {96, 96}},
        {{INT32_MIN, INT32_MAX}, {96, 96}},
    };
    for (const auto& [pixelsPerMeter, expected] : cases) {
        const auto [x, y] = Decoded(PackedDib(1, 1, 24, BI_RGB, {0, 0, 0, 0}, pixelsPerMeter), Bmp).GetResolution();
        EXPECT_EQ(std::pair(x, y), expected) << pixelsPerMeter.first << " by " << pixelsPerMeter.second;
    }
}

}  // namespace
