#include <gmock/gmock.h>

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

TEST(ImageLoading, ReadsAPngResource) {
    CRasterImage image;
    EXPECT_TRUE(image.LoadPngResource(standin::ResourceModule(), IDP_ANGLE));
    EXPECT_FALSE(image.LoadPngResource(standin::ResourceModule(), IDB_BOLD) || image.IsValid());
}

}  // namespace
