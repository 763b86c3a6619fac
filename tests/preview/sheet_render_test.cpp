/*
 * Paints the print preview into a bitmap and checks single pixels, colour bounds and colour counts
 * against the layout and driver settings. A test changes the records it shares with the fixture,
 * such as the layout, the mark and the driver, and then calls Render, whose result also carries
 * the anchor and the cell size. SheetRender starts with the watermark off, while EitherWatermark
 * repeats its tests with a text and with an image. A paint can write back into the mark, so tests
 * that paint repeatedly restore that record or compare it with a copy. Where damaged values go in,
 * returning at all is part of what is tested.
 */
#include <cmath>
#include <cstring>
#include <set>

#include "host/resource_ids.h"
#include "preview/page_marks.h"
#include "preview/preview_state.h"
#include "tests/preview/preview_fixture.h"
#include "tests/support/leak_counts.h"

namespace {

constexpr COLORREF kBlack = 0;
constexpr COLORREF kBackground = 0x808080;
// A COLORREF keeps blue in its high byte and red in its low one, so this is red 0xC7, green 0x1F
// and blue 0x30.
constexpr COLORREF kOrderArrow = 0x301FC7;
constexpr COLORREF kShiftArrow = 0x62579B;
constexpr COLORREF kZoomOutline = 0xB58F6A;

// With the mark off, the sheet, its pages and the arrows make up the whole picture. A test that
// wants the mark turns it on again.
class SheetRender : public PreviewFixture {
protected:
    SheetRender() { watermarkOn = 0; }
};

TEST_F(SheetRender, ShowsOnePageOnAFramedSheet) {
    const Rendering sheet = Render();
    // Right and bottom bounds are exclusive: in a control of 251 by 347 pixels the grey ends at
    // column 249 and row 345, and the last column and row are black.
    EXPECT_EQ(sheet.BoundsOf(kBackground), (RECT{0, 0, 250, 346}));
    EXPECT_EQ(sheet.At(250, 346), kBlack);
    EXPECT_EQ(sheet.At(kSheet.right, kSheet.bottom), kBlack);
    EXPECT_EQ(sheet.BoundsOf(kWhite), (RECT{21, 21, 230, 317}));
    EXPECT_EQ(sheet.BoundsOf(kPageContentColor), (RECT{kPage.left, kPage.top, kPage.right, 302}));
    EXPECT_EQ(sheet.Count(kRed), 0);
    // The sheet spans 20 to 230 and 20 to 317, which is 210 by 297 pixels; the cell is 4 less in
    // each direction.
    EXPECT_EQ(sheet.cell, (SIZE{206, 293}));
}

// The reference is painted before the borders are switched on, so equal pixels also show that a
// lone page gets no border. Counts such as 3 and 65535 have to fall back to one page.
TEST_F(SheetRender, ANumberOfPagesWithoutAGridIsOnePage) {
    watermarkOn = 1;
    const Rendering onePage = Render();
    layout.LayoutFlags = DriverSettingsRecord::kLayoutCellBorders;
    for (const uint16_t pages : {0, 1, 3, 65535}) {
        layout.PagesPerSheet = pages;
        const Rendering sheet = Render();
        EXPECT_TRUE(sheet.pixels == onePage.pixels) << pages;
        EXPECT_EQ(sheet.anchor, kCenter) << pages;
    }
}

TEST_F(SheetRender, SeveralPagesGetBordersAndArrowsOnRequest) {
    layout.PagesPerSheet = 4;
    // The last two points lie between neighbouring pages. An arrow at the upper one means the
    // order runs across first, an arrow at the left one that it runs down first.
    const POINT border{24, 100};
    const POINT betweenUpperPages{125, 94};
    const POINT betweenLeftPages{69, 168};
    Rendering sheet = Render();
    EXPECT_EQ(sheet.At(border.x, border.y), kWhite);
    EXPECT_EQ(sheet.At(betweenUpperPages.x, betweenUpperPages.y), kOrderArrow);
    EXPECT_EQ(sheet.At(betweenLeftPages.x, betweenLeftPages.y), kWhite);

    layout.PageOrder = kOrderDownThenRight;
    layout.LayoutFlags = DriverSettingsRecord::kLayoutCellBorders;
    sheet = Render();
    EXPECT_EQ(sheet.At(border.x, border.y), kPageContentColor);
    EXPECT_EQ(sheet.At(betweenLeftPages.x, betweenLeftPages.y), kOrderArrow);

    layout.PageOrder = kOrderUnnumbered;
    sheet = Render();
    // Comparing the full set of colours proves that no arrow is left anywhere, which a few probed
    // pixels could not.
    EXPECT_EQ(std::set(sheet.pixels.begin(), sheet.pixels.end()),
              (std::set{kBlack, kBackground, kPageContentColor, kWhite}));
}

TEST_F(SheetRender, TheShiftRunsBackwardOnlyWhereTheDeviceAllows) {
    layout.ImageShiftX = 1;
    // The backward direction is requested for both paints. Until the device reports the feature
    // the request is ignored, so the arrow starts at the left edge and the content moves right.
    layout.ShiftDirection = DriverSettingsRecord::kShiftDirectionOn | 1;
    const int shaft = kSheet.top + 5 + 12 * 10;
    Rendering sheet = Render();
    EXPECT_EQ(sheet.At(kSheet.left + 10, shaft), kShiftArrow);
    EXPECT_GT(sheet.BoundsOf(kPageContentColor).left, kSheet.left + 25);

    driver.device.LayoutFeatures = DeviceCapabilityRecord::kHasShiftDirection;
    sheet = Render();
    EXPECT_EQ(sheet.At(kSheet.right - 10, shaft), kShiftArrow);
    EXPECT_LT(sheet.BoundsOf(kPageContentColor).right, kSheet.right - 25);
}

TEST_F(SheetRender, AZoomedPageTakesThePlaceOfThePages) {
    layout.PagesPerSheet = 4;
    layout.ZoomPercent = 50;
    const Rendering sheet = Render();
    // At 50 percent the outline is 105 by 149 pixels, half of the 210 by 297 sheet with the odd
    // half pixel rounded up.
    EXPECT_EQ(sheet.BoundsOf(kZoomOutline), (RECT{21, 21, 126, 170}));
    EXPECT_EQ(sheet.BoundsOf(kPageContentColor), (RECT{25, 26, 121, 160}));
    EXPECT_EQ(sheet.Count(kOrderArrow), 0);
}

TEST_F(SheetRender, ThePaintLandsOnTheControl) {
    const HWND dialog = CreateWindowW(L"STATIC", L"", WS_POPUP, 50, 60, 400, 400, nullptr, nullptr, nullptr, nullptr);
    CreateWindowW(L"STATIC", L"", WS_CHILD, 30, 10, control.cx, control.cy, dialog,
                  reinterpret_cast<HMENU>(IDC_PREVIEW), nullptr, nullptr);
    // The bitmap is made for the screen's DC, because one made for a new memory DC would be
    // monochrome and lose the colours.
    const UniqueBitmap bitmap{CreateCompatibleBitmap(WindowDC{nullptr}.get(), 400, 400)};
    // Declared after the bitmap, the DC is destroyed first. GDI does not delete a bitmap that is
    // still selected into a DC.
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    SelectObject(dc.get(), bitmap.get());
    PatBlt(dc.get(), 0, 0, 400, 400, WHITENESS);
    PAINTSTRUCT paint{};
    paint.hdc = dc.get();

    MakePreview(dialog).DrawPreviewControl(&paint, IDC_PREVIEW);
    // The control's corner is at 30, 10 in the dialog's client area. The pixel just before it must
    // keep the white fill, and the dialog's own place on the screen must not enter the result.
    EXPECT_EQ(GetPixel(dc.get(), 29, 9), kWhite);
    EXPECT_EQ(GetPixel(dc.get(), 30, 10), kBackground);
    EXPECT_EQ(GetPixel(dc.get(), 30 + control.cx - 1, 10 + control.cy - 1), kBlack);

    // Counting starts after one complete paint, so objects that are created once and kept do not
    // look like a leak.
    const int objects = CountGdiObjects();
    MakePreview(dialog).DrawPreviewControl(&paint, IDC_PREVIEW);
    EXPECT_EQ(CountGdiObjects(), objects);
    DestroyWindow(dialog);
}

// Each of these is run with a text and with an image.
class EitherWatermark : public PreviewFixture, public testing::WithParamInterface<bool> {
protected:
    EitherWatermark() {
        if (GetParam())
            UseTwoColorImage({192, 96});
    }
};

INSTANTIATE_TEST_SUITE_P(, EitherWatermark, testing::Bool(), [](auto& test) { return test.param ? "Image" : "Text"; });

TEST_P(EitherWatermark, RepeatedPaintsLeakNothing) {
    layout.PagesPerSheet = 4;
    layout.ImageShiftY = 0.5;
    layout.LayoutFlags = DriverSettingsRecord::kLayoutCellBorders;
    // One preview object paints at two zooms, so whatever it keeps from the first paint has to be
    // reused or released in the second.
    const auto paintTwice = [this] {
        CDrawPreview preview = MakePreview();
        for (const uint16_t zoom : {100, 150}) {
            layout.ZoomPercent = zoom;
            Render(preview);
        }
    };
    // This warm-up run lets one-time allocations happen before the counts are taken.
    paintTwice();
    const int objects = CountGdiObjects();
    const size_t blocks = CountHeapBlocks();
    for (int i = 0; i < 10; ++i)
        paintTwice();
    EXPECT_EQ(CountGdiObjects(), objects);
    // One block lost per round would add 10 and fail. Up to 9 stray blocks are tolerated, as the
    // heap may change for other reasons.
    EXPECT_LT(CountHeapBlocks(), blocks + 10);
}

TEST_P(EitherWatermark, AResolutionCodeIsNoResolution) {
    const Rendering expected = Render();
    // Positive values of dmPrintQuality are dots per inch, but the DMRES codes are negative. Taken
    // as a number, the code would spoil the scale.
    driver.devMode.Public()->dmPrintQuality = DMRES_HIGH;
    EXPECT_TRUE(Render().pixels == expected.pixels);
}

TEST_P(EitherWatermark, WithoutAMeasureNothingIsDrawnOrWrittenBack) {
    // These flags request the paths that write offsets, spacing and scale back. Without a measure
    // the record must stay equal byte for byte, so the request to recalculate the spacing also
    // stays pending.
    mark.AnchorAtCenter = 0;
    mark.RecalcSpacing = 1;
    mark.ImageFitToPage = 1;
    mark.OffsetX = 10;
    const WMSettingsRecord before = mark;
    const auto expectUntouched = [&](const char* what) {
        const Rendering sheet = Render();
        EXPECT_EQ(sheet.Count(kRed), 0) << what;
        EXPECT_EQ(sheet.anchor, POINT{}) << what;
        EXPECT_EQ(std::memcmp(&mark, &before, sizeof mark), 0) << what;
    };

    const SIZE roomy = control;
    for (const SIZE tiny : {SIZE{0, 0}, SIZE{1, 1}, SIZE{40, 300}, SIZE{45, 300}, SIZE{300, 60}}) {
        control = tiny;
        expectUntouched("a tiny control");
    }
    // The control gets its size back, so that the next cases can fail for no reason but their own.
    // The resolution is restored below for the same purpose.
    control = roomy;
    driver.SetResolution(0);
    expectUntouched("no resolution");
    driver.SetResolution(300);
    layout.DocumentPaperIndex = 1;
    // The entry the layout points to is blanked while the list still holds it; the list is emptied
    // only afterwards.
    driver.papers[1] = {};
    expectUntouched("no document paper");
    driver.papers.clear();
    expectUntouched("no papers");
}

TEST_P(EitherWatermark, DamagedValuesNeitherTrapNorHang) {
    mark.AnchorAtCenter = 0;
    mark.Copies = 3;
    mark.Spacing = 1;
    const WMSettingsRecord sound = mark;
    for (const WMItem item : {kItemSize, kItemOffsetX, kItemOffsetY, kItemAngle, kItemCopies, kItemSpacing,
                              kItemImageScale, kItemImageIntensity}) {
        for (const int32_t value : {INT32_MIN, -1, 0, 9000, 1000000, INT32_MAX}) {
            for (const uint32_t recalculates : {0, 1}) {
                // A paint may have rewritten the spacing or the offsets, so each combination
                // starts from the sound record and has one damaged item.
                mark = sound;
                mark.RecalcSpacing = recalculates;
                watermark.SetNumber(item, value);
                Render();
                // NaN or infinity would pass unnoticed through pixel checks, so the stored origin
                // is examined directly.
                EXPECT_TRUE(std::isfinite(g_LastOriginX) && std::isfinite(g_LastOriginY)) << item << ": " << value;
            }
        }
    }
}

// The sheet's frame lies on the rectangle's left and top edges, and just outside its right and bottom ones.
RECT SheetOf(const Rendering& rendering) {
    // White bounds of (21, 21, 230, 317) give the sheet (20, 20, 230, 317).
    const RECT paper = rendering.BoundsOf(kWhite);
    return {paper.left - 1, paper.top - 1, paper.right, paper.bottom};
}

bool Holds(const RECT& outer, const RECT& inner) {
    // The union equals the outer rectangle exactly when the inner one adds nothing to it.
    // UnionRect ignores an empty rectangle, so a picture without a mark passes too.
    RECT both{};
    UnionRect(&both, &outer, &inner);
    return EqualRect(&both, &outer);
}

TEST_P(EitherWatermark, DamagedLayoutsNeitherTrapNorHangNorLeaveTheSheet) {
    for (const uint16_t pages : {1, 2}) {
        layout.PagesPerSheet = pages;
        // The inner loops leave their last shift and zoom behind, so both are reset before the
        // undisturbed sheet is measured.
        layout.ImageShiftX = layout.ImageShiftY = 0;
        layout.ZoomPercent = 100;
        const RECT sheet = SheetOf(Render());
        for (const double shift : {double{NAN}, double{INFINITY}, 1e300, -1e300, 8.27, -8.27, 1e-300}) {
            for (const uint16_t zoom : {0, 1, 100, 65535}) {
                SCOPED_TRACE(testing::Message() << pages << " pages, shift " << shift << ", zoom " << zoom);
                layout.ImageShiftX = layout.ImageShiftY = shift;
                layout.ZoomPercent = zoom;
                const Rendering rendering = Render();
                EXPECT_EQ(rendering.BoundsOf(kBackground), (RECT{0, 0, control.cx - 1, control.cy - 1}));
                EXPECT_TRUE(Holds(sheet, rendering.BoundsOf(kRed)));
            }
        }
    }
}

TEST_P(EitherWatermark, AnyAnswerOfTheHostMayBeMissing) {
    layout.ImageShiftX = 1;
    mark.RecalcSpacing = 1;
    std::set<std::string> slots;
    // The hook returns false to let a call through and true to refuse it. This first pass refuses
    // nothing and collects the names of the calls a paint makes.
    driver.onCall = [&](std::string_view slot) { return slots.emplace(slot), false; };
    const Rendering whole = Render();
    // An empty set would let the loop below pass without testing anything.
    ASSERT_THAT(slots, testing::Contains("GetHostInfo"));
    for (const std::string& refused : slots) {
        SCOPED_TRACE(refused);
        // A paint that succeeds clears this flag, so it is set again to make the next one ask for
        // the same things.
        mark.RecalcSpacing = 1;
        driver.onCall = [&](std::string_view slot) { return slot == refused; };
        const Rendering sheet = Render();
        // Without the paper table there is no sheet to draw. Any other gap leaves the sheet and its pages as they
        // were, and the watermark where it was, if it can still be drawn.
        const bool papers = refused == "GetTableCount" || refused == "GetTableEntry";
        EXPECT_EQ(sheet.Count(kWhite) == 0, papers);
        if (!papers) {
            EXPECT_EQ(sheet.BoundsOf(kPageContentColor), whole.BoundsOf(kPageContentColor));
        }
        if (sheet.Count(kRed) != 0) {
            EXPECT_EQ(sheet.BoundsOf(kRed), whole.BoundsOf(kRed));
        }
    }

    // Null pointers take the place of whole records here: with nothing but a watermark no sheet
    // appears, and without a watermark no red does.
    CDrawPreview bare{nullptr, nullptr, nullptr, nullptr, nullptr, &watermark, 1, nullptr};
    EXPECT_EQ(Render(bare).Count(kWhite), 0);
    CDrawPreview unmarked{nullptr, &layout, nullptr, &driver, driver.devMode.Public(), nullptr, 1, nullptr};
    EXPECT_EQ(Render(unmarked).Count(kRed), 0);
}

}  // namespace
