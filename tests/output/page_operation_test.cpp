/*
 * Runs the page operation against a recording host and checks what it draws, how far it reads the
 * host's records and what it allocates. The replaced operator new and delete keep the figures for
 * this and can be made to fail. Hooks set as onCall see the host's calls by slot name, which lets
 * a test refuse a call, run out of memory or move records at a chosen moment. The failure switch
 * also hits the tests' own allocations, so it has to be off again before a test goes on.
 */
#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>

#include "base/bounded_string.h"
#include "standin/host/image_files.h"
#include "tests/output/print_fixture.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/temporary_folder.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {
size_t g_Allocations = 0;
size_t g_LargestAllocation = 0;
size_t g_LiveBytes = 0;
bool g_OutOfMemory = false;
}  // namespace

// Replaces the operator for the whole program, which is why it stands outside the unnamed
// namespace. The standard array form calls this one, so arrays are counted too.
void* operator new(size_t size) {
    ++g_Allocations;
    g_LargestAllocation = std::max(g_LargestAllocation, size);
    // malloc may return null for 0 bytes, which would look like a lack of memory.
    void* memory = g_OutOfMemory ? nullptr : std::malloc(std::max<size_t>(size, 1));
    if (memory == nullptr)
        throw std::bad_alloc{};
    // The block's real size, which may exceed the request. Deleting subtracts the same figure, so
    // a freed block leaves the sum as it was.
    g_LiveBytes += _msize(memory);
    return memory;
}

void operator delete(void* memory) noexcept {
    if (memory != nullptr)
        g_LiveBytes -= _msize(memory);
    std::free(memory);
}

// Ignores the given size, so that both forms subtract what _msize reports.
void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

namespace {

class PageOperation : public PrintFixture {
protected:
    // Runs a single phase and returns the module's result. The calls are cleared first, so that
    // afterwards they are those of this phase alone.
    uint32_t Output(uint32_t phase, uint32_t page = 1, const PrintPageInfo* info = nullptr) {
        calls.clear();
        return watermark.OutputPage(0, printer.DrawObject(), &printer, phase, {0, 0, 9, 9}, 1, page, info);
    }
};

TEST_F(PageOperation, DrawsOnlyKnownOutputTypesAndOnlyWhenSwitchedOn) {
    // The printer's own field is the loop variable, so each page is printed with the type under
    // test. For an unknown type the host must not be called at all.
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
    // The page argument is 1 both times and this record also says 1, so the page is drawn only
    // because the record of phase 1, with page 4, still counts.
    Output(2, 1, &first);
    EXPECT_THAT(calls, Contains("DrawPath"));
    Output(3);
    EXPECT_THAT(calls, Not(Contains("BeginDraw")));
}

TEST_F(PageOperation, AllocatesNothingForAPageThatIsNotSelected) {
    block.PageSelection = kListedPages;
    std::strcpy(block.PageList, "1,3,5-7");
    // Without a hook, nothing that a hook allocates can enter the count.
    printer.onCall = nullptr;
    const size_t before = g_Allocations;
    Output(2, 4);
    EXPECT_EQ(g_Allocations, before);
    // Page 5 lies in 5-7. The drawn page proves that the counter does notice the work of a page.
    Output(2, 5);
    EXPECT_GT(g_Allocations, before);
}

TEST_F(PageOperation, ReadsNoMoreOfTheBlockThanItsSizeAndNeverWritesIt) {
    driver.SetLandscape(true);
    const standin::DeviceMode before = driver.devMode;
    // Two pages in a row must be alike: a module that turned the stored settings for a landscape
    // page would turn them again for the second.
    EXPECT_EQ(PrintPaths().at(0).polygons, PrintPaths().at(0).polygons);
    EXPECT_TRUE(driver.devMode == before);

    // A size beyond the record does no harm, while a block that ends before Copies is too short to
    // be drawn from.
    block.Header.BlockSize = 100000;
    EXPECT_THAT(PrintPaths(), SizeIs(1));
    block.Header.BlockSize = offsetof(WatermarkPrivateData, Copies);
    EXPECT_THAT(PrintPaths(), IsEmpty());
}

// The host promises the settings up to their last named field, and the public device mode up to its own size.
TEST_F(PageOperation, ReadsTheHostsRecordsNoFurtherThanTheyArePromised) {
    driver.SetLandscape(true);
    const auto expected = PrintPaths().at(0).polygons;
    // Holds just the promised bytes, copied after the page was set to landscape, so the outlines
    // must match those drawn from the full record.
    const GuardedBuffer settings{
        std::span{reinterpret_cast<const uint8_t*>(&driver.Settings()), kLeastDriverSettingsSize}};
    driver.settingsElsewhere = settings.As<DriverSettingsRecord>();
    EXPECT_EQ(PrintPaths().at(0).polygons, expected);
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
        // Set anew at each call: memory runs out when GetPageFlags is called and is back at the
        // next call to the printer.
        g_OutOfMemory = slot == "GetPageFlags";
        ended |= slot == "EndDraw";
        return false;
    };
    EXPECT_EQ(Output(2), 1U);
    EXPECT_TRUE(ended);
    EXPECT_THAT(Print().items, IsEmpty());

    // An int is no std::exception, so only a handler for every type keeps it from leaving the
    // module.
    printer.onCall = [](std::string_view) -> bool { throw 1; };
    EXPECT_EQ(Output(2), 1U);
}

TEST_F(PageOperation, TakesNoOutlineLargerThanAnyTextsAndKeepsNoLargeOneAfterThePage) {
    for (const int32_t size : {INT32_MAX, TextOutline::kMostBytes + 1}) {
        printer.announcedOutlineSize = size;
        g_LargestAllocation = 0;
        EXPECT_THAT(Print().items, IsEmpty()) << size;
        // Staying under 1 MiB shows that the announced size is refused before memory is taken for
        // it.
        EXPECT_LT(g_LargestAllocation, size_t{1} << 20);
        EXPECT_THAT(calls, Not(Contains("CreatePath")));
    }

    // As many points as the longest text may have, which the page draws and then lets go.
    printer.announcedOutlineSize.reset();
    standin::Polygon points(100'000);
    // A grid of 400 columns and 250 rows.
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = {static_cast<LONG>(i % 400), static_cast<LONG>(i / 400)};
    printer.outline = standin::MakeOutlineBlob({{points}});
    const size_t before = g_LiveBytes;
    EXPECT_THAT(PrintPaths(), SizeIs(1));
    // The points take at least 800,000 bytes at 8 each, so an outline that was kept would far
    // exceed the 64 KiB of slack.
    EXPECT_LT(g_LiveBytes, before + 64 * 1024);
}

// A host may put its device mode and its info record into new buffers whenever the module calls it. The old ones fault
// from then on.
TEST_F(PageOperation, DrawsTheSamePageWhenTheHostMovesItsRecordsInAnyCall) {
    const TemporaryFolder folder;
    const std::wstring picture = folder.Write(
        L"logo.bmp", standin::EncodeBmp({4, 2, [](int x, int) { return x == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255); }}));
    const struct {
        const char* name;
        uint32_t outputType;
        bool landscape;
        bool isImage;
    } pages[] = {
        {"a red text in PostScript", kOutputPostScript, false, false},
        {"a red text on a turned page", 0, true, false},
        {"an image", kOutputPostScript, true, true},
    };
    block.Color = RGB(255, 0, 0);
    block.Copies = 2;
    block.Spacing = 10;
    block.ImageScale = block.ImageIntensity = 100;
    CopyToField(block.ImagePath, picture);
    driver.MoveHostInfo();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        printer.outputType = page.outputType;
        driver.SetLandscape(page.landscape);
        // Looked up anew, because the device mode has moved during the previous page.
        driver.Watermark()->IsImage = page.isImage;

        std::set<std::string> slots;
        // The first print only collects the names of the slots that this kind of page calls, from
        // printer and driver alike. Each name then gets a print of its own in which the records
        // move.
        const auto record = [&slots](std::string_view slot) {
            slots.emplace(slot);
            return false;
        };
        printer.onCall = driver.onCall = record;
        const standin::PrintedPage alone = Print();
        ASSERT_THAT(alone.items, Not(IsEmpty()));

        for (const std::string& moving : slots) {
            SCOPED_TRACE(moving);
            // Moves the records at every call of the slot, not just the first. The old buffer is
            // sealed only after the move, so a pointer kept across the call faults when it is
            // used.
            const auto move = [this, &moving](std::string_view slot) {
                if (slot == moving) {
                    driver.devMode.Move();
                    driver.devMode.SealOldBuffer();
                    driver.MoveHostInfo();
                }
                return false;
            };
            printer.onCall = driver.onCall = move;
            const standin::PrintedPage moved = Print();
            ASSERT_EQ(moved.items.size(), alone.items.size());
            EXPECT_EQ(moved.All<std::string>(), alone.All<std::string>());
            const auto paths = moved.All<standin::FilledPath>();
            const auto alonePaths = alone.All<standin::FilledPath>();
            for (size_t i = 0; i < paths.size(); ++i) {
                EXPECT_EQ(paths[i].polygons, alonePaths[i].polygons);
                EXPECT_EQ(paths[i].color, alonePaths[i].color);
                EXPECT_EQ(paths[i].pattern, alonePaths[i].pattern);
            }
            const auto bitmaps = moved.All<standin::DrawnBitmap>();
            const auto aloneBitmaps = alone.All<standin::DrawnBitmap>();
            for (size_t i = 0; i < bitmaps.size(); ++i) {
                EXPECT_EQ(std::memcmp(&bitmaps[i].params, &aloneBitmaps[i].params, sizeof bitmaps[i].params), 0);
                EXPECT_EQ(bitmaps[i].bits, aloneBitmaps[i].bits);
            }
        }
        // Guards against a loop that passes because it hardly tried any slots.
        EXPECT_GT(slots.size(), 15U);
    }
}

// Memory that runs out while the copies are made costs the page, not the memory of the points after it.
TEST_F(PageOperation, KeepsNoOutlineAfterAPageThatRanOutOfMemory) {
    standin::Polygon points(100'000);
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = {static_cast<LONG>(i % 400), static_cast<LONG>(i / 400)};
    printer.outline = standin::MakeOutlineBlob({{points}});
    // A complete page first, so that the figure taken next includes whatever a page normally
    // leaves behind.
    Print();
    const size_t before = g_LiveBytes;
    driver.onCall = [](std::string_view slot) {
        // Once set, the switch stays on for the rest of the page, so every later allocation fails
        // as well.
        g_OutOfMemory = g_OutOfMemory || slot == "GetHostInfo";
        return false;
    };
    Print();
    // Must come before the check, which may allocate.
    g_OutOfMemory = false;
    driver.onCall = nullptr;
    EXPECT_LE(g_LiveBytes, before);
}

// A count of copies from a damaged device mode is bounded as the preview bounds it.
TEST_F(PageOperation, DrawsNoMoreCopiesThanThePreviewShows) {
    // The odd 32767 ends at 101 copies and the even 32766 at 100, so a single fixed limit would
    // fail one of them.
    for (const auto& [copies, drawn] : {std::pair{int16_t{20}, 20U}, {int16_t{32767}, 101U}, {int16_t{32766}, 100U}}) {
        block.Copies = copies;
        EXPECT_THAT(PrintPaths(), SizeIs(drawn)) << copies;
    }
}

TEST_F(PageOperation, CopiesStringsByTheHostsConventions) {
    char narrow[8];
    watermark.CopyString(narrow, L"\u20AC5", 1);
    // The euro sign becomes its single byte in the Western code page, 0x80. The literal is split
    // because 5 is a hex digit and would otherwise join the escape.
    EXPECT_STREQ(narrow,
                 "\x80"
                 "5");

    wchar_t wide[8];
    CWatermark::WidenString(wide, narrow);
    // Each byte becomes the character of the same number: 0x80 does not turn back into the euro
    // sign U+20AC.
    EXPECT_STREQ(wide,
                 L"\x80"
                 L"5");

    Print();
    watermark.CopyWideString(wide, L"\u20AC");
    EXPECT_STREQ(wide, L"\u20AC");
    driver.saveMode = kSaveModeAnsi;
    watermark.CopyWideString(wide, L"\u20AC");
    // In this mode only the low byte of 0x20AC is left. No page is printed in between, so the mode
    // takes effect at once.
    EXPECT_STREQ(wide, L"\xAC");
}

}  // namespace
