/*
 * Checks the arithmetic that places watermark copies: the angle and centre on a turned page, the
 * row of copies about that centre, and the gap between copies in pixels.
 */
#include "output/placement.h"

#include <climits>

#include "tests/output/print_fixture.h"

namespace {

TEST(Placement, TurnsWithThePage) {
    const struct {
        PageTurn turn;
        int angle;
        int workingAngle;
        POINT centre;  // 25 % to the right and 40 % up
    } cases[] = {
        {PageTurn::None, 300, 300, {1600, 500}},
        {PageTurn::CounterClockwise, 300, 30, {300, 950}},
        {PageTurn::CounterClockwise, 270, 360, {300, 950}},
        {PageTurn::Clockwise, 30, 300, {1900, 2450}},
        {PageTurn::Clockwise, 90, 0, {1900, 2450}},
    };
    for (const auto& [turn, angle, workingAngle, centre] : cases) {
        EXPECT_EQ(WorkingAngle(angle, turn), workingAngle);
        // The area's centre is (1100, 1700). Unturned, 25 % of 2000 and -40 % of 3000 lead to
        // (1600, 500). On a page turned counterclockwise the move to the right becomes one
        // upwards, 1700 - 750 = 950.
        EXPECT_EQ(WatermarkCentre({100, 200, 2100, 3200}, turn, 25, -40), centre);
    }
    EXPECT_EQ(WatermarkCentre({INT_MIN, 1, INT_MAX, INT_MAX}, PageTurn::None, -32768, 32767),
              (POINT{INT_MIN, INT_MAX}));
}

TEST(Placement, SpreadsCopiesAboutTheCentre) {
    const struct {
        int angle;
        int copies;
        std::vector<POINT> centres;
    } cases[] = {
        {0, 0, {}},
        {0, -3, {}},
        {0, 1, {{500, 500}}},
        {44, 2, {{500, 449}, {500, 550}}},
        {45, 3, {{500, 500}, {399, 500}, {601, 500}}},
        {180, 4, {{500, 449}, {500, 348}, {500, 550}, {500, 651}}},
    };
    // An even number straddles the centre by half a step of 101, and fractions are cut: 500 - 50.5
    // gives 449.
    for (const auto& [angle, copies, centres] : cases)
        EXPECT_EQ(CopyCentres({500, 500}, angle, copies, 101), centres) << copies << " copies";
}

TEST(Placement, ScalesTheSpacingUnlessTheScaleIsZero) {
    // 10 mm at 600 dpi are 236.2 pixels; a scale of 0 counts as 1.
    EXPECT_EQ(SpacingInPixels(10, 600, 0), 236);
    EXPECT_EQ(SpacingInPixels(10, 600, 0.7F), 165);
}

}  // namespace
