/*
 * Pins down the edges of the conversion helpers: numbers beyond the range of `int`, angles next to
 * a diagonal, and texts longer than their field. The tests are independent of one another and need
 * no set-up.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "base/angles.h"
#include "base/bounded_string.h"
#include "base/code_page.h"
#include "base/rounding.h"

namespace {

TEST(Rounding, IsDefinedForEveryValue) {
    const struct {
        double value;
        int rounded;
        int truncated;
    } cases[] = {
        {0, 0, 0},
        {0.49, 0, 0},
        {2.5, 3, 2},
        {-0.5, -1, 0},
        {-2.5, -3, -2},
        {2147483647.4, INT_MAX, INT_MAX},
        {NAN, 0, 0},
        {1e300, INT_MAX, INT_MAX},
        {-INFINITY, INT_MIN, INT_MIN},
    };
    for (const auto& [value, rounded, truncated] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
        EXPECT_EQ(TruncateToInt(value), truncated) << value;
    }
}

TEST(Angles, MostlyHorizontalChangesAtTheDiagonals) {
    for (const int angle : {0, 44, 135, 224, 315, 360})
        EXPECT_TRUE(IsMostlyHorizontal(angle)) << angle;
    // -1 and 361 are not wrapped into the circle, although 359 and 1 would be horizontal.
    for (const int angle : {-1, 45, 134, 225, 314, 361})
        EXPECT_FALSE(IsMostlyHorizontal(angle)) << angle;
}

TEST(BoundedString, CutsTerminatesAndZeroesTheRest) {
    // The field has no terminator, so its text has to end with the array.
    char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FieldText(field), "abcd");
    CopyToField(field, "longer");
    EXPECT_THAT(field, testing::ElementsAre('l', 'o', 'n', 0));
    // The source lies inside the field being written: "lon" from its third character is "n", which
    // moves to the front before the rest is zeroed.
    CopyToField(field, FieldText(field).substr(2));
    EXPECT_THAT(field, testing::ElementsAre('n', 0, 0, 0));
}

TEST(CodePage, CutsAtAWholeCharacter) {
    // A kana takes two bytes in code page 932. Two of them and the terminator fill five of the six
    // bytes, and the last byte must not receive half of the third. A cut text still counts as
    // success.
    char narrow[6];
    EXPECT_TRUE(NarrowInto(narrow, L"\u3042\u3044\u3046", 932));
    EXPECT_STREQ(narrow, "\x82\xA0\x82\xA2");

    wchar_t wide[2];
    EXPECT_TRUE(WidenInto(wide, narrow, 932));
    EXPECT_STREQ(wide, L"\u3042");
}

TEST(CodePage, FailureLeavesAnEmptyText) {
    char narrow[8] = "stale";
    EXPECT_FALSE(NarrowInto(narrow, L"text", 12345));
    EXPECT_STREQ(narrow, "");
}

TEST(CodePage, WithoutOneCopiesLowBytesUnlessForced) {
    char narrow[8];
    NarrowOrCopy(narrow, L"\u20AC", 0, false);
    EXPECT_STREQ(narrow, "\xAC");
    NarrowOrCopy(narrow, L"\u20AC", 0, true);
    // 0x80 is the euro sign in Windows code pages such as 1252, so this line depends on the
    // system's ANSI code page.
    EXPECT_STREQ(narrow, "\x80");
}

}  // namespace
