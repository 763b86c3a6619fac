/*
 * Checks the layout arithmetic of the preview with plain numbers, without drawing anything. It
 * goes from the grid for the pages per sheet through the place of the sheet, its cells and their
 * pages to the lines, arrows, shifts and zoom that are laid over them. Many expectations follow
 * from kSheet, which is 200 by 300 pixels with its corner at (20, 20). Where a size leaves no room
 * or a ratio has no meaning, the result must be empty or zero.
 */
#include "preview/sheet_geometry.h"

#include <gmock/gmock.h>

#include <cmath>

#include "host/driver_settings.h"
#include "preview/image_shift.h"
#include "preview/page_marks.h"
#include "preview/zoomed_page.h"
#include "tests/support/win32_values.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr SizeF kA4{2100, 2970};
constexpr RECT kSheet{20, 20, 220, 320};

TEST(SheetGrid, FollowsThePagesPerSheetAndTheDocument) {
    // turnsSheet means that the sheet lies the other way round from the document: two upright
    // pages stand side by side on a landscape sheet. Numbers without a grid of their own, such as
    // 0, 3 and 65535, get a single cell.
    const struct {
        uint32_t pages;
        int32_t columns, rows;
        bool turnsSheet;
    } cases[] = {{2, 2, 1, true},  {4, 2, 2, false}, {6, 3, 2, true},   {8, 4, 2, true},
                 {9, 3, 3, false}, {12, 4, 3, true}, {16, 4, 4, false}, {25, 5, 5, false},
                 {1, 1, 1, false}, {0, 1, 1, false}, {3, 1, 1, false},  {65535, 1, 1, false}};
    for (const auto& [pages, columns, rows, turnsSheet] : cases) {
        EXPECT_THAT(GridFor(pages, true), FieldsAre(columns, rows, !turnsSheet)) << pages;
        EXPECT_THAT(GridFor(pages, false), FieldsAre(rows, columns, turnsSheet)) << pages;
    }
}

TEST(SheetPlace, FitsAndCentresThePaper) {
    // A margin of 20 is added outside the room given, and halves are cut: left is 20 + (301 - 100)
    // / 2 = 120.
    EXPECT_EQ(CenterSheet(FitInto({100, 200}, 301, 200), 301, 200), (RECT{120, 20, 220, 220}));
    EXPECT_EQ(CenterSheet(FitInto({400, 100}, 200, 301), 200, 301), (RECT{20, 145, 220, 195}));
    EXPECT_THAT(FitInto({0, 200}, 100, 100), FieldsAre(0, 0));
    EXPECT_THAT(FitInto(kA4, -1, 100), FieldsAre(0, 0));
    // Four pixels of the width do not count, so this is 210 / (109 - 4) = 2. A width of 4 leaves
    // nothing to divide by and gives 0.
    EXPECT_EQ(MillimetresPerPixel(210, 109), 2);
    EXPECT_EQ(MillimetresPerPixel(210, 4), 0);
}

TEST(PageCells, CentreThePageInItsCell) {
    const CellGrid grid{kSheet, 2, 2};
    // The same four pixels come off here: (200 - 4) / 2 = 98 and (300 - 4) / 2 = 148.
    EXPECT_EQ(grid.Pitch(), (SIZE{98, 148}));
    const std::vector<PageCellRecord> cells = LayoutCells(grid, kA4, true, kOrderRightThenDown);
    ASSERT_EQ(cells.size(), 4U);
    // The last cell starts at x = 20 + 98 + 4 = 122 and is 98 - 4 = 94 wide. Its page is 86 wide
    // and 86 * 2970 / 2100 = 121 high, and centring puts it at x = 122 + 4 and y = 172 + 11.
    EXPECT_THAT(cells[3], FieldsAre(4, 86, 121, 126, 183, 163, 235, 3, 122, 172, 94, 144, 126, 183, 86, 121));
    EXPECT_EQ(LayoutCells({kSheet, 5, 5}, kA4, true, 0)[0].LinePitch, 2);
    // Two columns on a sheet 10 pixels wide leave no room for a page, so there are no cells at
    // all.
    EXPECT_TRUE(LayoutCells({{20, 20, 30, 300}, 2, 2}, kA4, true, 0).empty());
}

TEST(PageCells, AreNumberedInThePageOrder) {
    // A string gives the page in each place, row by row: 135246 has page 2 below page 1. The order
    // 99 is treated like 0, 8 and 12.
    const std::pair<std::vector<uint16_t>, std::string> cases[] = {
        {{8, 12, 0, 99}, "123456"}, {{1, 10}, "321654"}, {{9}, "456123"}, {{11}, "654321"},
        {{2, 4}, "135246"},         {{5}, "531642"},     {{6}, "246135"}, {{3, 7}, "642531"},
    };
    for (const auto& [orders, expected] : cases) {
        for (const uint16_t order : orders) {
            std::string numbers;
            for (const PageCellRecord& cell : LayoutCells({kSheet, 3, 2}, kA4, true, order))
                numbers += std::to_string(cell.PageNumber + 1);
            EXPECT_EQ(numbers, expected) << order;
        }
    }
}

TEST(FontScale, TakesTheTighterAxis) {
    // A single cell is taken whole, 200 - 4 by 300 - 4, without the shape of the paper. With four
    // cells the page keeps its shape, here 1 to 2.
    EXPECT_THAT(PreviewedPageSize({kSheet, 1, 1}, kA4), FieldsAre(196, 296));
    EXPECT_THAT(PreviewedPageSize({kSheet, 2, 2}, {100, 200}), FieldsAre(71, 142));
    // Across, 192 / 96 = 2 inches stand for 2400 / 300 = 8, a quarter; down, 5 stand for 10, a
    // half. The smaller one counts, and 50 % of it is 0.125.
    EXPECT_DOUBLE_EQ(FontScale({192, 480}, {96, 96}, {2400, 3000}, 300, 50), 0.125);
    EXPECT_EQ(FontScale({192, 480}, {96, 96}, {0, 3000}, 300, 100), 0);
}

TEST(PageMarks, StopAtTheEdgesOfTheSheet) {
    PageCellRecord cell{.LinePitch = 10, .PageWidth = 50, .PageHeight = 40, .PageX = 180, .PageY = 305};
    // The page would reach x = 230, but its lines end 2 pixels before the sheet's edge at 220. A
    // third line, at y = 325, would lie below the sheet.
    EXPECT_EQ(TextLines(cell, kSheet), (Strokes{{{180, 305}, {218, 305}}, {{180, 315}, {218, 315}}}));

    cell = {.CellX = 180, .CellY = 300, .CellWidth = 50, .CellHeight = 20};
    // The right side would be at 230 and is left out, while the top and bottom are cut at 220. The
    // bottom at y = 320 lies on the sheet's edge and still counts as inside.
    EXPECT_EQ(CellBorder(cell, kSheet),
              (Strokes{{{180, 300}, {220, 300}}, {{220, 320}, {180, 320}}, {{180, 320}, {180, 300}}}));
    cell = {.CellX = 180, .CellY = 300, .CellWidth = 40, .CellHeight = 21};
    // One pixel more in height puts the bottom at 321, so now that side is left out.
    EXPECT_EQ(CellBorder(cell, kSheet),
              (Strokes{{{180, 300}, {220, 300}}, {{220, 300}, {220, 320}}, {{180, 320}, {180, 300}}}));
}

TEST(PageMarks, ArrowHeadsPointAtTheNextPage) {
    const POINT to{100, 100};
    // The tip stops 6 pixels short of the target, with the barbs 15 behind it. With 25 instead of
    // 2 the head is smaller: 3 pixels short and 10 long.
    EXPECT_THAT(OrderArrowOf({0, 100}, to, 2),
                FieldsAre(2, ElementsAre(POINT{79, 103}, POINT{94, 100}, POINT{79, 96})));
    EXPECT_THAT(OrderArrowOf({100, 200}, to, 25).head, ElementsAre(POINT{101, 113}, POINT{100, 103}, POINT{98, 113}));
    EXPECT_THAT(OrderArrowOf({140, 70}, to, 4).head, ElementsAre(POINT{113, 86}, POINT{104, 96}, POINT{116, 91}));
    // Without a distance there is no direction, and the whole head falls on the target.
    EXPECT_THAT(OrderArrowOf(to, to, 4).head, testing::Each(to));
}

TEST(ImageShift, MovesThePageArea) {
    // For a single page the area shrinks by the larger shift and so keeps its shape: {0.1, 0.5}
    // moves the corner by 20 and 150 and halves the size to 100 by 150. With several pages the
    // area is moved and cut at the sheet's edge, or left uncut when the third member is set. The
    // second member reverses the direction.
    const struct {
        ImageShift shift;
        bool severalPages;
        RECT expected;
    } cases[] = {
        {{{0, 0}}, false, kSheet},
        {{{0.1, 0}}, false, {40, 20, 220, 290}},
        {{{0.1, 0.5}}, false, {40, 170, 140, 320}},
        {{{0.1, 0.1}}, true, {40, 50, 220, 320}},
        {{{0.1, 0.1}, false, true}, true, {40, 50, 240, 350}},
        {{{0.1, 0}, true}, false, {20, 20, 200, 290}},
        {{{0, 0.05}, true}, false, {20, 20, 210, 305}},
        {{{0.1, 0.05}, true}, true, {0, 5, 220, 320}},
    };
    for (const auto& [shift, severalPages, expected] : cases)
        EXPECT_EQ(ShiftedPageArea(kSheet, shift, severalPages), expected);
    EXPECT_TRUE(IsEmpty(ShiftedPageArea(kSheet, {{1.5, 0}}, false)));

    // One inch is 254 of the 2540 tenths of a millimetre.
    EXPECT_DOUBLE_EQ(ShiftRatio(1, 2540), 0.1);
    EXPECT_EQ(ShiftRatio(NAN, 2540), 0);
    EXPECT_EQ(ShiftRatio(1, 0), 0);
}

TEST(ImageShift, FillsTheUncoveredStripsWithArrows) {
    // The page has not moved down here, yet the top still gets a thin strip, from 21 to 23.
    EXPECT_THAT(UncoveredStrips(kSheet, {40, 20, 220, 290}, false),
                FieldsAre(RECT{21, 21, 40, 320}, RECT{21, 21, 220, 23}));
    EXPECT_THAT(UncoveredStrips(kSheet, {0, 5, 220, 300}, true),
                FieldsAre(RECT{217, 21, 220, 320}, RECT{21, 300, 220, 320}));

    const RECT strip{0, 0, 16, 16};
    EXPECT_EQ(ArrowsRight(strip), (Strokes{{{0, 4}, {16, 4}}, {{13, 1}, {16, 4}, {12, 8}}}));
    EXPECT_EQ(ArrowsDown(strip), (Strokes{{{4, 0}, {4, 16}}, {{1, 13}, {4, 16}, {8, 12}}}));
    EXPECT_EQ(ArrowsLeft(strip), (Strokes{{{16, 4}, {0, 4}}, {{3, 1}, {0, 4}, {4, 8}}}));
    // Upwards there are two arrows, 12 apart. The second stands on the strip's edge, so its head
    // reaches outside, to x = -5.
    EXPECT_EQ(ArrowsUp(strip),
              (Strokes{{{12, 16}, {12, 0}}, {{16, 4}, {12, 0}, {7, 5}}, {{0, 16}, {0, 0}}, {{4, 4}, {0, 0}, {-5, 5}}}));
}

TEST(Zoom, ScalesThePageFromItsCorner) {
    const POINT sheetEnd{kSheet.right, kSheet.bottom};
    const RECT page = UnzoomedPage(kSheet, {200, 282});
    // A height of 282 is centred in 300 from y = 29, and the page lies one pixel inside that on
    // every side.
    EXPECT_EQ(page, (RECT{21, 30, 219, 310}));

    const RECT half = ZoomedPage(page, 50);
    // Half of 198 by 280 is 99 by 140, measured from the corner (21, 30), which stays in place.
    EXPECT_EQ(ZoomedOutline(half, sheetEnd), Strokes{Outline({21, 30, 120, 170})});
    const std::vector<RECT> thin = ContentBars(half, sheetEnd, 50, false);
    ASSERT_EQ(thin.size(), 20U);
    EXPECT_EQ(thin.back(), (RECT{25, 158, 116, 159}));

    const RECT twice = ZoomedPage(page, 200);
    // At 200 % the right and bottom sides fall off the sheet and are left out; the other two are
    // cut at its edges.
    EXPECT_EQ(ZoomedOutline(twice, sheetEnd), (Strokes{{{21, 30}, {220, 30}}, {{21, 30}, {21, 320}}}));
    const std::vector<RECT> thick = ContentBars(twice, sheetEnd, 200, true);
    ASSERT_EQ(thick.size(), 15U);
    // The indent grows with the zoom, 16 pixels here against 4 at 50 %, and the bar is cut at x =
    // 220.
    EXPECT_EQ(thick.front(), (RECT{37, 50, 220, 52}));

    // At 1 % the page is about 3 pixels high and still gets one bar.
    EXPECT_THAT(ContentBars(ZoomedPage(page, 1), sheetEnd, 1, true), testing::SizeIs(1));
}

}  // namespace
