#include <cstdlib>
#include <cstring>
#include <new>
#include <set>

#include "tests/output/print_fixture.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {
size_t g_Allocations = 0;
bool g_OutOfMemory = false;
}  // namespace

void* operator new(size_t size) {
    ++g_Allocations;
    void* memory = g_OutOfMemory ? nullptr : std::malloc(std::max<size_t>(size, 1));
    return memory != nullptr ? memory : throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

class PageOperation : public PrintFixture {
protected:
    uint32_t Output(uint32_t phase, uint32_t page = 1, const PrintPageInfo* info = nullptr) {
        calls.clear();
        return watermark.OutputPage(0, printer.DrawObject(), &printer, phase, {0, 0, 9, 9}, 1, page, info);
    }
};

TEST_F(PageOperation, DrawsOnlyKnownOutputTypesAndOnlyWhenSwitchedOn) {
    for (printer.outputType = 0; printer.outputType < 16; ++printer.outputType) {
        const bool known = std::set<uint32_t>{0, 1, 2, 3, 7, 9, 13}.contains(printer.outputType);
        EXPECT_THAT(PrintPaths(), SizeIs(known ? 1 : 0)) << printer.outputType;
        EXPECT_EQ(calls.empty(), !known);
    }
    printer.outputType = 0;
    block.WatermarkOn = 0;
    EXPECT_THAT(Print().items, IsEmpty());
}

TEST_F(PageOperation, TakesThePageInfoInTheFirstPhaseAndDrawsInTheSecond) {
    block.PageSelection = kAllButFirstPage;
    const PrintPageInfo fourth{4, PrintPageInfo::kOwnPageNumber};
    const PrintPageInfo first{1, PrintPageInfo::kOwnPageNumber};
    Output(1, 1, &fourth);
    EXPECT_THAT(calls, Not(Contains("BeginDraw")));
    Output(2, 1, &first);
    EXPECT_THAT(calls, Contains("DrawPath"));
    Output(3);
    EXPECT_THAT(calls, Not(Contains("BeginDraw")));
}

TEST_F(PageOperation, AllocatesNothingForAPageThatIsNotSelected) {
    block.PageSelection = kListedPages;
    std::strcpy(block.PageList, "1,3,5-7");
    printer.onCall = nullptr;
    const size_t before = g_Allocations;
    Output(2, 4);
    EXPECT_EQ(g_Allocations, before);
    Output(2, 5);
    EXPECT_GT(g_Allocations, before);
}

TEST_F(PageOperation, ReadsNoMoreOfTheBlockThanItsSizeAndNeverWritesIt) {
    driver.SetLandscape(true);
    const standin::DeviceMode before = driver.devMode;
    EXPECT_EQ(PrintPaths().at(0).polygons, PrintPaths().at(0).polygons);
    EXPECT_TRUE(driver.devMode == before);

    block.Header.BlockSize = 100000;
    EXPECT_THAT(PrintPaths(), SizeIs(1));
    block.Header.BlockSize = offsetof(WatermarkPrivateData, Copies);
    EXPECT_THAT(PrintPaths(), IsEmpty());
}

TEST_F(PageOperation, DrawsNothingWithoutTheHostsRecords) {
    for (const std::string_view missing : {"FindPrivateBlock", "GetDevMode", "GetHostInfo"}) {
        driver.onCall = [missing](std::string_view slot) { return slot == missing; };
        EXPECT_THAT(Print().items, IsEmpty()) << missing;
    }
}

TEST_F(PageOperation, EndsEveryDrawingThatItBegan) {
    refused = "BeginDraw";
    EXPECT_THAT(Print().items, IsEmpty());
    EXPECT_EQ(std::ranges::count(calls, "EndDraw"), 0);

    bool ended = false;
    printer.onCall = [&ended](std::string_view slot) {
        g_OutOfMemory = slot == "GetPageFlags";
        ended |= slot == "EndDraw";
        return false;
    };
    EXPECT_EQ(Output(2), 1U);
    EXPECT_TRUE(ended);
    EXPECT_THAT(Print().items, IsEmpty());

    printer.onCall = [](std::string_view) -> bool { throw 1; };
    EXPECT_EQ(Output(2), 1U);
}

TEST_F(PageOperation, CopiesStringsByTheHostsConventions) {
    char narrow[8];
    watermark.CopyString(narrow, L"\u20AC5", 1);
    EXPECT_STREQ(narrow,
                 "\x80"
                 "5");

    wchar_t wide[8];
    CWatermark::WidenString(wide, narrow);
    EXPECT_STREQ(wide,
                 L"\x80"
                 L"5");

    Print();
    watermark.CopyWideString(wide, L"\u20AC");
    EXPECT_STREQ(wide, L"\u20AC");
    driver.saveMode = kSaveModeAnsi;
    watermark.CopyWideString(wide, L"\u20AC");
    EXPECT_STREQ(wide, L"\xAC");
}

}  // namespace
