/*
 * Checks the arithmetic behind the watermark preview with plain numbers, without painting
 * anything. PageBoxOf places a page on the sheet, and PositionOnPage turns percent offsets into a
 * pixel shift and returns the position to pass to the next call. CopyCorners and SpacingToFill
 * spread the copies of a text, while TrueSizeScale, FittedPercent and VisiblePartOf size and cut
 * an image. Inputs that cannot be measured give an empty optional or a zero spacing.
 */
#include <gmock/gmock.h>

#include "preview/image_geometry.h"
#include "preview/text_geometry.h"
#include "preview/watermark_placement.h"
#include "tests/support/win32_values.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

constexpr RECT kSheet{20, 20, 220, 320};
constexpr SizeF kPage{200, 400};

TEST(PageBox, IsZoomedFittedAndCut) {
    const PageCellRecord cell{.FullPageX = 30, .FullPageY = 40, .FullPageWidth = 101, .FullPageHeight = 200};
    const auto box = [](RECT clip, POINT center) { return Optional(FieldsAre(clip, center, FieldsAre(101, 200))); };
    // The centre is 30 + 101 / 2 = 80.5, rounded up to 81.
    EXPECT_THAT(PageBoxOf(cell, kSheet, 1, std::nullopt), box({30, 40, 131, 240}, {81, 140}));
    // Doubled, the page would reach 232 and 440, so the clip stops at the sheet's 220 and 320. The
    // centre still belongs to the uncut page: 30 + 101 and 40 + 200.
    EXPECT_THAT(PageBoxOf(cell, kSheet, 2, std::nullopt), box({30, 40, 220, 320}, {131, 240}));
    // A square fitted into the 101 by 200 cell is 101 by 101 and starts at 40 + 99 / 2 = 89. Its
    // centre is rounded down here, to 80 and 139.
    EXPECT_THAT(PageBoxOf(cell, kSheet, 1, SizeF{1, 1}), box({30, 89, 131, 190}, {80, 139}));
    EXPECT_FALSE(PageBoxOf(cell, kSheet, 0, std::nullopt));
    EXPECT_FALSE(PageBoxOf(cell, kSheet, 1, SizeF{}));
    // A backward shift can put a page at negative coordinates, where rounding would make a pixel out of nothing.
    EXPECT_FALSE(PageBoxOf({.FullPageX = -5, .FullPageY = -5}, kSheet, 1, SizeF{}));
}

TEST(Position, ATurnKeepsTheCentreOrTheStartingCorner) {
    WatermarkPose pose{.size = {120, 40}, .offset = {10, -5}, .turnsAboutCenter = false};
    const WatermarkPosition level = PositionOnPage(pose, kPage, {});
    // Offsets are percentages of the page: 10 percent of 200 is 20, and -5 percent of 400 is -20.
    EXPECT_EQ(level.shift, (POINT{20, -20}));
    EXPECT_EQ(level.next.offset, pose.offset);

    // The corner lies 60 left of the centre and 20 above it; upright, 20 left and 60 below.
    pose.angle = 90;
    const WatermarkPosition upright = PositionOnPage(pose, kPage, level.next);
    // The level corner is at 20 - 60 = -40 and -20 - 20 = -40 from the page's centre. To keep it
    // there the upright text's centre moves to -40 + 20 = -20 and -40 - 60 = -100, which is -10
    // and -25 percent.
    EXPECT_EQ(upright.shift, (POINT{-20, -100}));
    EXPECT_EQ(upright.next.offset, (POINT{-10, -25}));
    const PageBox box{{}, {100, 200}, kPage};
    EXPECT_EQ(AnchorPoint(box, pose, upright.shift, false), (POINT{60, 160}));
    EXPECT_EQ(AnchorPoint(box, pose, upright.shift, true), (POINT{200, 400}));

    // A remembered position that is marked stale must not count as the start of a turn, so the
    // offsets are taken as they stand.
    LastPosition stale = level.next;
    stale.stale = true;
    EXPECT_EQ(PositionOnPage(pose, kPage, stale).next.offset, pose.offset);
    pose.turnsAboutCenter = true;
    EXPECT_EQ(PositionOnPage(pose, kPage, level.next).next.offset, pose.offset);
    EXPECT_EQ(AnchorPoint(box, pose, level.shift, false), (POINT{120, 180}));
}

TEST(Position, APageWithAnotherScaleLeavesTheOffsetsAlone) {
    WatermarkPose pose{.size = {120, 40}, .angle = 3, .offset = {33, 0}, .turnsAboutCenter = false};
    const LastPosition last = PositionOnPage(pose, kPage, {}).next;
    // The angle stays at 3 and the size alone changes. If that passed for a turn, the offset of 33
    // would be rewritten.
    pose.size = {100, 30};
    EXPECT_EQ(PositionOnPage(pose, kPage, last).next.offset, pose.offset);
}

TEST(Position, AFullTurnInSmallStepsDoesNotDrift) {
    WatermarkPose pose{.size = {133, 41}, .offset = {7, -3}, .turnsAboutCenter = false};
    LastPosition last;
    // Whole percentages are fed back 361 times, and one percent is 2 or 4 pixels here. The
    // remembered position has to be finer than the offsets, or the rounding would add up.
    for (int angle = 0; angle <= 360; ++angle) {
        pose.angle = angle;
        last = PositionOnPage(pose, kPage, last).next;
        pose.offset = last.offset;
    }
    EXPECT_EQ(pose.offset, (POINT{7, -3}));

    // Offsets that differ from the remembered ones are a new choice and win: 20 percent of 200 by
    // 400 is 40 and 80.
    pose.offset = {20, 20};
    EXPECT_EQ(PositionOnPage(pose, kPage, last).shift, (POINT{40, 80}));
}

TEST(TextCopies, SpreadAcrossTheText) {
    const POINT middle{100, 100};
    const PointF stretch{0.5, 1};
    // Below 45 degrees the copies are stacked vertically, 20 * 1 apart; from 45 on they stand side
    // by side, 20 * 0.5 = 10 apart.
    EXPECT_THAT(CopyCorners(middle, 44, 3, 20, stretch), ElementsAre(middle, POINT{100, 80}, POINT{100, 120}));
    EXPECT_THAT(CopyCorners(middle, 45, 3, 20, stretch), ElementsAre(middle, POINT{90, 100}, POINT{110, 100}));
    // An even number leaves the middle free. The shifts of 7.5 and 22.5 are rounded away from it,
    // to 8 and 23.
    EXPECT_THAT(CopyCorners(middle, 0, 4, 15, stretch),
                ElementsAre(POINT{100, 92}, POINT{100, 77}, POINT{100, 108}, POINT{100, 123}));
    // Without spacing the copies would coincide, so one corner is enough.
    EXPECT_THAT(CopyCorners(middle, 0, 2, 0, stretch), ElementsAre(middle));
}

TEST(TextCopies, CanFillThePage) {
    const SizeF text{50, 100};
    // Four copies have three gaps: (400 - 100) / 3 = 100, and the second value is that times 0.5.
    // At 90 degrees the width counts: (200 - 50) / 3 = 50. A single copy has no gap to divide by.
    EXPECT_THAT(SpacingToFill(kPage, text, 0, 4, 0.5, true), FieldsAre(100, 50));
    EXPECT_THAT(SpacingToFill(kPage, text, 90, 4, 0.5, true), FieldsAre(50, 25));
    EXPECT_THAT(SpacingToFill(kPage, text, 0, 1, 0.5, true), FieldsAre(0, 0));
    EXPECT_THAT(SpacingToFill(kPage, {50, 500}, 0, 4, 0.5, true), FieldsAre(0, 0));
    EXPECT_THAT(SpacingToFill(kPage, text, 0, 4, 0.02, true), FieldsAre(100, 2));
    EXPECT_THAT(SpacingToFill(kPage, text, 0, 4, 0.02, false), FieldsAre(0, 0));
}

TEST(TextSize, IsNeverTheDefaultSize) {
    // 150 points at 96 dpi are 200 pixels, and a quarter of that is 50. The sign asks GDI for the
    // character height; a height of 0 would select its default size, hence the -1 below.
    EXPECT_EQ(PreviewFontHeight(150, 96, 0.25), -50);
    EXPECT_EQ(PreviewFontHeight(1, 96, 0.01), -1);
}

TEST(ImageSize, IsTrueToThePaperOrFitted) {
    const RECT box{0, 0, 200, 400};
    // The longer side decides. 600 pixels at 100 dpi are 6 inches, or 150 pixels at 200 / 8 per
    // inch, and 600 / 150 = 4. For the tall image 600 / 50 * 40 = 480 gives 1.25.
    EXPECT_THAT(TrueSizeScale({600, 100}, {100, 50}, {8, 10}, box), Optional(4));
    EXPECT_THAT(TrueSizeScale({100, 600}, {100, 50}, {8, 10}, box), Optional(1.25));
    EXPECT_FALSE(TrueSizeScale({100, 600}, {100, 50}, {}, box));

    // The exact values are 200 / 438 = 45.7 percent and, turned, 400 / 438 = 91.3. The last two
    // cases hit the limits of 1000 and 1.
    EXPECT_EQ(FittedPercent({{438, 100}, 1, 0, box}), 46U);
    EXPECT_EQ(FittedPercent({{438, 100}, 1, 90, box}), 92U);
    EXPECT_EQ(FittedPercent({{1, 1}, 4, 0, box}), 1000U);
    EXPECT_EQ(FittedPercent({{60000, 1}, 1, 0, box}), 1U);
}

TEST(VisiblePart, IsCutAndReduced) {
    const ImageView view{{600, 200}, 2, 0, {10, 10, 410, 210}};
    EXPECT_THAT(VisiblePartOf(view, 100, {}),
                Optional(FieldsAre(RECT{0, 0, 600, 200}, SIZE{300, 100}, RECT{60, 60, 360, 160})));
    // The centre moves 200 pixels left, so 150 of the 300 shown are off the page. The cut keeps 5
    // more on the page's scale, so it starts at 300 - 10 = 290. The 310 by 200 cut is then reduced
    // until its longer side is 300.
    EXPECT_THAT(VisiblePartOf(view, 100, {-50, 0}),
                Optional(FieldsAre(RECT{290, 0, 600, 200}, SIZE{300, 193}, RECT{5, 60, 160, 160})));
    EXPECT_FALSE(VisiblePartOf(view, 100, {100, 0}));
    EXPECT_FALSE(VisiblePartOf(view, 0, {}));
    EXPECT_EQ(VisiblePartOf({{4000, 1}, 20, 0, view.pageBox}, 100, {})->reduced, (SIZE{300, 1}));
    // The cut ends where the print puts the page: it rounds the 641.6 image pixels from the page's left edge to the
    // image's centre, which leaves 160 from the centre to the right edge.
    EXPECT_EQ(VisiblePartOf({{600, 200}, 2, 0, {10, 10, 411, 210}}, 100, {30, 0})->cut, (RECT{0, 0, 470, 200}));
}

}  // namespace
