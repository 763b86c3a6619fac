#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "base/handles.h"
#include "host/resource_ids.h"
#include "standin/host/image_files.h"
#include "standin/host/loaded_module.h"
#include "tests/imaging/letter_images.h"
#include "tests/support/leak_counts.h"
#include "tests/support/temporary_folder.h"

namespace {

// A device context over a bitmap that starts as the given letters.
class Canvas {
public:
    explicit Canvas(const CRasterImage& image)
        : m_Size{image.GetWidth(), image.GetHeight()}, m_Bitmap{image.MakeBitmap()} {}

    HDC DC() const { return m_DC.get(); }

    Letters Shown() const {
        Letters rows(m_Size.cy);
        for (int i = 0; i < m_Size.cx * m_Size.cy; ++i) {
            const COLORREF color = GetPixel(DC(), i % m_Size.cx, i / m_Size.cx);
            rows[i / m_Size.cx] += LetterOf(RgbColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        }
        return rows;
    }

private:
    SIZE m_Size;
    UniqueBitmap m_Bitmap;
    UniqueDC m_DC{CreateCompatibleDC(nullptr)};
    ScopedSelection m_Selection{m_DC.get(), m_Bitmap.get()};
};

TEST(ImageDrawing, StretchesAndClipsAndLeavesTransparentPixelsUnpainted) {
    const Canvas canvas{ImageOf({"YYYYYYY", "YYYYYYY", "YYYYYYY"})};
    CRasterImage image = ImageOf({"R G", "B.K"});
    const int objects = CountGdiObjects();
    const RECT clip{0, 0, 6, 3};
    image.SetTransColor(RgbColor(0, 0, 255));
    image.SetTransIndex(0);
    EXPECT_TRUE(image.Draw(canvas.DC(), 1, 1, 6, 2, &clip));
    EXPECT_EQ(canvas.Shown(), (Letters{"YYYYYYY", "YRRYYGY", "YYY..KY"}));
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST(ImageDrawing, BlendsAHalfClearPixelWithWhatLiesUnderIt) {
    const Canvas canvas{ImageOf({"R"})};
    CRasterImage image = ImageOf({"B "});
    image.Resample(1, 1);
    image.Draw(canvas.DC(), 0, 0, 1, 1);
    EXPECT_EQ(GetPixel(canvas.DC(), 0, 0), RGB(127, 0, 128));
}

TEST(ImageDrawing, OnlyTheClearPixelsOfABitmapHaveItsKeyColor) {
    EXPECT_EQ(Canvas{ImageOf({"K.", "R "})}.Shown(), (Letters{"K?", "R."}));
}

TEST(ImageLoading, ReadsALongFileWhoseNameIsInNoCodePage) {
    const TemporaryFolder folder;
    const std::wstring path = folder.Write(L"\u900F\u304B\u3057 \u05D0\u0416.bmp",
                                           standin::EncodeBmp({601, 400, [](int x, int y) { return RGB(x, y, 7); }}));
    CRasterImage image;
    ASSERT_TRUE(image.LoadW(path.c_str(), ImageType::Bmp));
    for (int y = 0; y < 400; ++y)
        ASSERT_EQ(image.GetPixelColor(600 - y, y), RgbColor(600 - y, y, 7));
    EXPECT_TRUE(DeleteFileW(path.c_str())) << "the file is still open";

    for (const wchar_t* other : {path.c_str(), folder.Path().c_str(), L"CON", static_cast<const wchar_t*>(nullptr)})
        EXPECT_FALSE(image.LoadW(other, ImageType::Bmp) || image.IsValid());
}

// An editor that saves the picture while pages print it, in place or as a new file after deleting the old one.
TEST(ImageLoading, LetsOthersWriteAndDeleteTheFileWhileItDecodesAndGivesAWholePictureOrNone) {
    const TemporaryFolder folder;
    constexpr int kSide = 400;  // several pieces of the file stream
    const auto encode = [](COLORREF color) {
        return standin::EncodeBmp({kSide, kSide, [color](int, int) { return color; }});
    };
    const standin::FileBytes versions[] = {encode(RGB(255, 0, 0)), encode(RGB(0, 0, 255))};
    const std::wstring path = folder.Write(L"logo.bmp", versions[0]);

    std::atomic<bool> printing = true;
    // Writes begun and ended: a write that stalls halfway leaves a file at rest that holds two versions, which no
    // reader can tell from a picture of two colours. Only a load that lay wholly within one write may see that.
    std::atomic<int> writesBegun = 0;
    std::atomic<int> writesEnded = 0;
    int decoded = 0;
    int mixed = 0;
    std::thread printer{[&] {
        for (int page = 0; page < 60; ++page) {
            const std::pair before{writesBegun.load(), writesEnded.load()};
            CRasterImage image;
            const bool loaded = image.LoadW(path.c_str(), ImageType::Bmp);
            const bool withinOneWrite =
                before == std::pair{writesBegun.load(), writesEnded.load()} && before.first != before.second;
            if (!loaded)
                continue;
            ++decoded;
            const PixelColor first = image.GetPixelColor(0, 0);
            bool whole = first == RgbColor(255, 0, 0) || first == RgbColor(0, 0, 255);
            for (int i = 0; i < kSide * kSide && whole; ++i)
                whole = image.GetPixelColor(i % kSide, i / kSide) == first;
            mixed += whole || withinOneWrite ? 0 : 1;
        }
        printing = false;
    }};

    int saves = 0;
    int refused = 0;
    for (; printing; ++saves) {
        const bool deleted = saves % 4 >= 2 && DeleteFileW(path.c_str());
        refused += saves % 4 >= 2 && !deleted ? 1 : 0;
        // A deleted file keeps its name until the last handle to it is closed, which a decode does soon.
        UniqueHandle file;
        for (int tries = 0; !file && tries < (deleted ? 100000 : 1); ++tries) {
            file = OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                       deleted ? CREATE_NEW : OPEN_EXISTING, 0, nullptr));
            if (!file)
                std::this_thread::yield();
        }
        const standin::FileBytes& bytes = versions[saves % 2];
        DWORD written = 0;
        ++writesBegun;
        refused += !file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        ++writesEnded;
        // An editor saves now and then, so that some decodes find the file at rest, also on a busy machine.
        file.reset();
        Sleep(1);
    }
    printer.join();
    EXPECT_EQ(refused, 0) << saves;
    EXPECT_EQ(mixed, 0) << decoded;
    EXPECT_GT(decoded, 0);
}

TEST(ImageLoading, ReadsAPngResource) {
    CRasterImage image;
    EXPECT_TRUE(image.LoadPngResource(standin::ResourceModule(), IDP_ANGLE));
    EXPECT_FALSE(image.LoadPngResource(standin::ResourceModule(), IDB_BOLD) || image.IsValid());
}

}  // namespace
