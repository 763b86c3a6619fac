/*
 * Checks which pages get the watermark, by selection mode, by page list and by the host's page
 * record. SelectedPages asks about pages 1 to 9 one by one and joins the digits of those chosen,
 * so an expected result reads as a list of pages.
 */
#include "output/page_selection.h"

#include <gmock/gmock.h>

#include "base/bounded_string.h"
#include "tests/support/guarded_buffer.h"

namespace {

// The digits of those of the pages 1 to 9 that get the watermark.
std::string SelectedPages(int32_t selection, const char* list) {
    WatermarkPrivateData block{};
    block.WatermarkOn = 1;
    block.PageSelection = selection;
    CopyToField(block.PageList, list);
    std::string pages;
    for (uint32_t page = 1; page <= 9; ++page) {
        if (PageGetsWatermark(block, {}, page))
            pages += std::to_string(page);
    }
    return pages;
}

TEST(PageSelection, FollowsTheMode) {
    EXPECT_EQ(SelectedPages(kAllPages, "2"), "123456789");
    EXPECT_EQ(SelectedPages(kFirstPageOnly, "2"), "1");
    EXPECT_EQ(SelectedPages(kAllButFirstPage, "2"), "23456789");
    // An unknown mode counts as all pages.
    EXPECT_EQ(SelectedPages(7, "2"), "123456789");
}

TEST(PageSelection, ReadsListsLeniently) {
    // Reversed ranges are swapped, and an open end reaches the first or last page. 4294967297 is
    // 2^32 + 1 and must not wrap to page 1; a wrapped 8-4294967298 would be 8-2 and select 2 to 8.
    const std::pair<const char*, const char*> cases[] = {
        {"", "123456789"},  {"1,3,5-7", "13567"},
        {"7-3", "34567"},   {"4-4", "4"},
        {"5-", "56789"},    {"-2", "12"},
        {"1-3-5", "12345"}, {"2, 4", "24"},
        {"abc", ""},        {",", ""},
        {"-", ""},          {"-,", "123456789"},
        {"4294967297", ""}, {"8-4294967298", "89"},
    };
    for (const auto& [list, pages] : cases)
        EXPECT_EQ(SelectedPages(kListedPages, list), pages) << list;
}

TEST(PageSelection, ReadsAFullListToTheEndOfItsFieldAndNoFurther) {
    const GuardedBuffer list{40};
    // 39 commas and a 7 in the last byte, with no terminator: page 7 is found only if that byte is
    // read.
    std::ranges::fill(list.Bytes(), ',');
    list.Bytes().back() = '7';
    EXPECT_EQ(IsPageInRange(7, list.As<char>()), 1U);
    EXPECT_EQ(IsPageInRange(8, list.As<char>()), 0U);
}

TEST(PageSelection, FollowsTheHostsPageFlags) {
    const struct {
        uint32_t argument;
        PrintPageInfo info;
        int32_t firstPageCheck;
        bool drawn;
    } cases[] = {
        {1, {4, 0x80}, 0, true},  {4, {1, 0x80}, 0, false}, {1, {4, 0}, 0, false}, {0, {0, 0x400}, 0, false},
        {0, {0, 0x440}, 1, true}, {0, {1, 0x40}, 1, false}, {0, {0, 0}, 1, false}, {0, {1, 0}, 0, true},
    };
    WatermarkPrivateData block{};
    block.WatermarkOn = 1;
    block.PageSelection = kAllButFirstPage;
    for (const auto& test : cases) {
        block.FirstPageCheck = test.firstPageCheck;
        // The reference matters, as the case number is the distance of the element from the start
        // of the array.
        EXPECT_EQ(PageGetsWatermark(block, test.info, test.argument), test.drawn) << "case " << &test - cases;
    }
}

}  // namespace
