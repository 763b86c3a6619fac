#include "store/output_rules.h"

#include <gmock/gmock.h>

namespace {

TEST(SquarePixels, AreAsFineAsWantedWithinTheImagesResolutions) {
    struct Case {
        SIZE pixels, dotsPerInch;
        double wanted, degrees;
        SIZE square;
        double squareDotsPerInch;
    };
    constexpr int64_t kMost = int64_t{1} << 27;
    const Case cases[] = {
        {{40, 20}, {300, 300}, 1000, 45, {40, 20}, 300},        // already square
        {{40, 20}, {150, 300}, 200, 45, {53, 13}, 200},         // between the two
        {{40, 20}, {150, 300}, 10, 45, {40, 10}, 150},          // never coarser than the image
        {{40, 20}, {150, 300}, 1000, 45, {80, 20}, 300},        // nor finer
        {{1, 1}, {1, 100000}, 6000, 30, {6000, 1}, 6000},       // a side keeps one pixel
        {{4000, 3000}, {72, 720}, 720, 0, {40000, 3000}, 720},  // fits unturned
        {{4000, 3000}, {72, 720}, 720, 45, {4000, 300}, 72},    // but not turned
        {{4000, 3000}, {72, 720}, NAN, 45, {4000, 300}, 72},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.dotsPerInch.cx << "x" << test.dotsPerInch.cy << ", " << test.wanted);
        const SquarePixels square = WithSquarePixels(test.pixels, test.dotsPerInch, test.wanted, test.degrees, kMost);
        EXPECT_EQ(square.size.cx, test.square.cx);
        EXPECT_EQ(square.size.cy, test.square.cy);
        EXPECT_EQ(square.dotsPerInch, test.squareDotsPerInch);
    }
}

}  // namespace
