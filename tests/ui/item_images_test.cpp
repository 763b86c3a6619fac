/*
 * Checks where pictures are drawn in a dialog's items, which of their colours stay transparent,
 * and that no GDI object or library is left behind. The drawing goes to a Canvas, a bitmap in
 * memory filled with one known background colour. Small cases compare its top row pixel by pixel
 * with a Strip of chosen colours. Larger ones take the bounds of everything that differs from the
 * background and ask with Holds whether they lie inside the item.
 */
#include "ui/item_images.h"

#include "tests/support/leak_counts.h"
#include "tests/support/temporary_folder.h"
#include "tests/ui/dialog_owner.h"
#include "ui/dialog_items.h"
#include "ui/transparent_bitmap.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// Must differ from the colours that the tests draw, because a pixel of this colour counts as not
// painted.
constexpr COLORREF kBackground = RGB(10, 20, 30);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory DC with its own 32-bit bitmap. The order of the members matters: the selection ends
// first, then the DC, then the bitmap, since GDI does not delete a bitmap that is still selected.
class Canvas {
public:
    explicit Canvas(SIZE size) : m_Size{size}, m_Bitmap{CTransparentBitmap::CreateDib(size.cx, size.cy, 32)} {
        const RECT whole{0, 0, size.cx, size.cy};
        FillRect(m_DC.get(), &whole, UniqueBrush{CreateSolidBrush(kBackground)}.get());
    }

    operator HDC() const { return m_DC.get(); }

    std::vector<COLORREF> TopRow() const {
        std::vector<COLORREF> row;
        for (int x = 0; x < m_Size.cx; ++x)
            row.push_back(GetPixel(m_DC.get(), x, 0));
        return row;
    }

    // The bounds of what was drawn.
    RECT Painted() const {
        // GDI may batch its drawing, so it has to finish before the bits are read directly.
        GdiFlush();
        BITMAP bitmap{};
        GetObjectW(m_Bitmap.get(), sizeof bitmap, &bitmap);
        // Rows of 32-bit pixels have no padding, so one pointer can run through the whole bitmap.
        // The first row in memory is taken as y = 0.
        const auto* pixel = static_cast<const RGBQUAD*>(bitmap.bmBits);
        RECT bounds{};
        for (LONG y = 0; y < m_Size.cy; ++y) {
            for (LONG x = 0; x < m_Size.cx; ++x, ++pixel) {
                // Each pixel is a rectangle of one by one. Dots at (2,1) and (4,3) give {2,1,5,4};
                // with nothing painted the bounds stay empty.
                const RECT dot{x, y, x + 1, y + 1};
                if (RGB(pixel->rgbRed, pixel->rgbGreen, pixel->rgbBlue) != kBackground)
                    UnionRect(&bounds, &bounds, &dot);
            }
        }
        return bounds;
    }

private:
    SIZE m_Size;
    UniqueBitmap m_Bitmap;
    UniqueDC m_DC{CreateCompatibleDC(nullptr)};
    ScopedSelection m_Selection{m_DC.get(), m_Bitmap.get()};
};

// One pixel per colour, the first at x = 0, in a bitmap one pixel high.
UniqueBitmap Strip(const std::vector<COLORREF>& colors) {
    UniqueBitmap bitmap{CTransparentBitmap::CreateDib(static_cast<int32_t>(colors.size()), 1, 24)};
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const ScopedSelection selected{dc.get(), bitmap.get()};
    for (int x = 0; const COLORREF color : colors)
        SetPixel(dc.get(), x++, 0, color);
    return bitmap;
}

// The inner rectangle lies inside if the union is no larger than the outer one: {8,8,12,9} would
// widen {0,0,10,10} to 12. UnionRect ignores empty rectangles, so an empty inner one is refused
// explicitly; otherwise a picture that was never drawn would pass.
bool Holds(const RECT& outer, const RECT& inner) {
    RECT both{};
    return UnionRect(&both, &outer, &inner) && !IsRectEmpty(&inner) && EqualRect(&both, &outer);
}

TEST(ItemImages, Offsets) {
    const auto icon = [](SIZE item, IconPlacement placement) {
        const POINT offset = IconOffset(item, {16, 16}, placement);
        return std::pair<int, int>{offset.x, offset.y};
    };
    // Across, (40 - 16) / 2 = 12. In the next line (8 - 16) / 2 = -4 is raised to 0, so that the
    // icon does not start left of its item.
    EXPECT_EQ(icon({40, 20}, {}), std::pair(12, 3));
    EXPECT_EQ(icon({8, 20}, {}), std::pair(0, 3));
    // 40 - 16 = 24 puts the icon at the right edge, and at the top.
    EXPECT_EQ(icon({40, 20}, {.AlignRight = true}), std::pair(24, 0));
    EXPECT_EQ(icon({40, 8}, {.CenterVertically = true}), std::pair(3, 1));
    // CenterVertically wins over AlignRight: x stays 3 as in the line before, not 24.
    EXPECT_EQ(icon({40, 60}, {.CenterVertically = true, .AlignRight = true}), std::pair(3, 7));
    // Here the smallest offset is 1, not 0: across, -4 becomes 1; down, (41 - 16) / 2 is cut to
    // 12.
    const POINT centered = CenteredOffset({8, 41}, {16, 16});
    EXPECT_THAT((std::array{centered.x, centered.y}), ElementsAre(1, 12));
}

TEST(TransparentBitmap, TheLastPixelsColourLetsTheBackgroundShow) {
    CTransparentBitmap picture;
    const Canvas canvas{{7, 1}};
    EXPECT_FALSE(picture.Draw(canvas, {}));
    // release() keeps the UniqueBitmap from deleting the bitmap at the end of this statement,
    // while the picture still needs it.
    ASSERT_TRUE(picture.AttachBitmap(Strip({kRed, kGreen, RGB(0, 0, 0), kGreen}).release()));
    EXPECT_FALSE(picture.LoadBitmap(standin::ResourceModule(), 1)) << "and the picture is kept";
    // Blits between monochrome and colour bitmaps use the DC's text and background colours. Odd
    // ones here show that a mask drawn that way does not tint the picture.
    SetTextColor(canvas, kBlue);
    SetBkColor(canvas, kRed);
    // Green is the last pixel and so transparent: from x = 1 the row gets red, nothing, black,
    // nothing. The part {2,0,3,1} is the black pixel alone, drawn at x = 6.
    picture.Draw(canvas, {1, 0});
    picture.DrawPart(canvas, {6, 0}, {2, 0, 3, 1});
    EXPECT_THAT(canvas.TopRow(), ElementsAre(kBackground, kRed, kBackground, 0, kBackground, kBackground, 0));
}

TEST(TransparentBitmap, TheGreyCopySparesTheFirstPixelsColour) {
    CTransparentBitmap picture;
    // The strip is deleted at the end of this statement, so the picture has to make its grey copy
    // before the call returns.
    picture.SetGrayBitmap(Strip({kBlue, kRed, RGB(7, 7, 7), kBlue, kGreen}).get());
    const Canvas canvas{{5, 1}};
    picture.DrawGray(canvas, {});
    // Blue, the first pixel's colour, stays blue wherever it occurs. Red becomes 0.299 * 255 = 76,
    // and green, the last pixel, lets the background show.
    EXPECT_THAT(canvas.TopRow(), ElementsAre(kBlue, RGB(76, 76, 76), RGB(7, 7, 7), kBlue, kBackground));
}

TEST(TransparentBitmap, ColourKeyedDrawingStretchesAndTakesAKey) {
    const UniqueBitmap strip = Strip({kGreen, kRed});
    const Canvas canvas{{6, 1}};
    // Two pixels stretched to four: green, the key when none is given, leaves x = 0 and 1 alone,
    // and red fills 2 and 3. With red as the key, the second call draws only the green pixel, at x
    // = 4.
    DrawColorKeyed(canvas, strip.get(), {}, {4, 1});
    DrawColorKeyed(canvas, strip.get(), {4, 0}, {2, 1}, SRCCOPY, kRed);
    EXPECT_THAT(canvas.TopRow(), ElementsAre(kBackground, kBackground, kRed, kRed, kGreen, kBackground));
}

TEST(ItemImages, PicturesLandInTheirItemsAndLeakNothing) {
    const BareDialog page{IDD_PAGE};
    const auto draw = [&] {
        const Canvas icon{WindowSize(page)};
        PAINTSTRUCT paint{};
        paint.hdc = icon;
        EXPECT_FALSE(PlaceItemPng(nullptr, page, nullptr, IDP_SCALE, IDC_SCALE_ICON));
        EXPECT_FALSE(PlaceItemPng(nullptr, page, &paint, IDP_SCALE, 1234)) << "no such item";
        // An existing item counts as placed even without a picture, unlike in PlaceItemBitmap
        // below.
        EXPECT_TRUE(PlaceItemPng(nullptr, page, &paint, 1234, IDC_ANGLE_ICON)) << "no such picture";
        EXPECT_TRUE(PlaceItemPng(nullptr, page, &paint, IDP_SCALE, IDC_SCALE_ICON));
        EXPECT_TRUE(Holds(ItemRect(page, IDC_SCALE_ICON), icon.Painted()));

        const Canvas logo{WindowSize(page)};
        EXPECT_FALSE(PlaceItemBitmap(InstanceOf(page), page, logo, 1234, IDC_PREVIEW));
        EXPECT_TRUE(PlaceItemBitmap(InstanceOf(page), page, logo, IDB_LOGO, IDC_PREVIEW));
        RECT middle = ItemRect(page, IDC_PREVIEW);
        // Shrinks or grows the item to about 34 by 34 around its centre. A width of 100 changes by
        // 17 - 50 = -33 on each side and leaves 34.
        InflateRect(&middle, 17 - SizeOf(middle).cx / 2, 17 - SizeOf(middle).cy / 2);
        EXPECT_TRUE(Holds(middle, logo.Painted()));
    };
    // The first round may create objects that are kept for later use, so counting starts after it.
    // Only growth in the second round is a leak.
    draw();
    const int objects = CountGdiObjects();
    draw();
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST(ItemImages, TheDriversLibraryIsReadByFullPathOnlyAndLetGo) {
    const TemporaryFolder folder;
    const std::wstring library = folder.Path() + L"OEMRes.dll";
    ASSERT_TRUE(CopyFileW((standin::ProgramDirectory() + L"VRWM60_EN.dll").c_str(), library.c_str(), TRUE));
    const BareDialog page{IDD_PAGE};
    const Canvas canvas{WindowSize(page)};
    const auto place = [&](std::wstring_view directory, uint32_t mode) {
        return PlaceOemItemBitmap(directory, mode, page, canvas, IDB_LOGO, IDC_PREVIEW);
    };

    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    // With the library in the current directory, a relative path would find it, so the refusals
    // show that such paths are not tried. The last two have a full path but the wrong mode.
    SetCurrentDirectoryW(folder.Path().c_str());
    EXPECT_THAT((std::array{place(L"", kOemModeLibrary), place(L".\\", kOemModeLibrary),
                            place(folder.Path(), kOemModeNone), place(folder.Path(), 0)}),
                Each(false));
    // Goes back before the folder is removed, as Windows does not remove a process's current
    // directory.
    SetCurrentDirectoryW(previous);

    EXPECT_TRUE(place(folder.Path(), kOemModeLibrary));
    EXPECT_TRUE(Holds(ItemRect(page, IDC_PREVIEW), canvas.Painted()));
    EXPECT_EQ(GetModuleHandleW(L"OEMRes.dll"), nullptr);
    EXPECT_TRUE(DeleteFileW(library.c_str())) << "it is still mapped";
}

}  // namespace
