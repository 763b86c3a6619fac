#include <gmock/gmock.h>

#include <cstring>

#include "fontobj/obj_bitmap.h"
#include "fontobj/trace_scope.h"
#include "host/lifetime.h"
#include "standin/host/font_host.h"
#include "tests/support/debug_output.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/leak_counts.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr uint8_t kPixels[] = {1, 2, 3, 4};

// The size is the caller's claim and is not checked, so it must not exceed what the bitmap holds.
std::span<uint8_t> BitsOf(CObjBitmap& bitmap, size_t size) {
    return {static_cast<uint8_t*>(bitmap.GetBits()), size};
}

int PaletteSize(CObjBitmap& bitmap) {
    // With no buffer to fill, GDI returns the number of entries; a null handle gives 0 as well.
    return static_cast<int>(GetPaletteEntries(bitmap.GetPaletteHandle(), 0, 0, nullptr));
}

class Bitmap : public testing::Test {
protected:
    Bitmap() { bitmap.SetBitmapContext(&context, 0); }

    // Declared before the bitmap, which keeps a pointer to it, and therefore destroyed after it.
    standin::BitmapContext context;
    CObjBitmap bitmap;
    // Refers to the bitmap's live header, so tests can read what a call did and also change fields
    // behind the object's back.
    BITMAPINFOHEADER& header = *bitmap.GetInfoHeader();
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
};

TEST_F(Bitmap, SetSizeKeepsWhatIsZeroAndRefusesWhatCannotBe) {
    EXPECT_FALSE(bitmap.IsValid());
    // Zero means "keep what is there". The defaults are a single one-bit pixel, whose row is
    // padded to 4 bytes.
    ASSERT_TRUE(bitmap.SetSize(0, 0, 0, 0));
    EXPECT_THAT(header, FieldsAre(40, 1, 1, 1, 1, BI_RGB, 4, 0, 0, 0, 0));
    bitmap.SetTrueColor();
    ASSERT_TRUE(bitmap.SetSize(5, -10, 0, 0));
    // Five 24-bit pixels take 15 bytes, padded to 16; ten rows make the 160 bytes expected below.
    EXPECT_EQ(bitmap.GetStride(), 16U);

    // 0x10000 * 0x4000 pixels of 4 bytes are exactly 2^32 bytes, one more than 32 bits can
    // express. The refused calls must leave the header as it was.
    EXPECT_FALSE(bitmap.SetSize(0x10000, 0x4000, 32, 0));
    EXPECT_FALSE(bitmap.SetSize(-1, 0, 0, 0));
    // This height has no positive counterpart in 32 bits.
    EXPECT_FALSE(bitmap.SetSize(0, INT32_MIN, 0, 0));
    EXPECT_THAT(header, FieldsAre(40, 5, -10, 1, 24, BI_RGB, 160, 0, 0, 0, 0));
}

TEST_F(Bitmap, IsNotMadeWithoutASizeATargetOrAContext) {
    EXPECT_EQ(bitmap.CreateDIB(nullptr), 0U);
    bitmap.SetSize(8, 8, 8, 1);
    context.onCall = [](std::string_view) { return true; };
    EXPECT_FALSE(bitmap.SetBits(kPixels, 4, 0));
    // The size set above is still valid, so only the context is lacking here.
    bitmap.SetBitmapContext(nullptr, 0);
    EXPECT_EQ(bitmap.SelectBitmap(dc.get()), nullptr);
}

TEST_F(Bitmap, ADibSectionShowsItsPixelsInItsColours) {
    const HGDIOBJ ownBitmap = GetCurrentObject(dc.get(), OBJ_BITMAP);
    const HGDIOBJ ownPalette = GetCurrentObject(dc.get(), OBJ_PAL);
    bitmap.SetSize(4, -2, 8, 1);
    bitmap.GetColorTable()[3] = {30, 20, 10, 0};
    // The negative height puts the top row first and a row is 4 bytes, so offset 4 starts the
    // second row. Its third pixel holds 3, the entry coloured above. `RGBQUAD` begins with blue,
    // hence {30, 20, 10} for RGB(10, 20, 30).
    ASSERT_TRUE(bitmap.SetBits(kPixels, 4, 4));

    ASSERT_NE(bitmap.SelectBitmap(dc.get()), nullptr);
    EXPECT_EQ(GetPixel(dc.get(), 2, 1), RGB(10, 20, 30));
    PALETTEENTRY entry{};
    // Selecting the bitmap has also brought its palette into the DC, without a call to
    // `SelectPalette`.
    GetPaletteEntries(static_cast<HPALETTE>(GetCurrentObject(dc.get(), OBJ_PAL)), 3, 1, &entry);
    EXPECT_THAT(entry, FieldsAre(10, 20, 30, 0));

    EXPECT_TRUE(bitmap.SelectPalette(nullptr));
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PAL), ownPalette);
    // Null puts the DC's own bitmap back, and the call returns the bitmap's own handle.
    EXPECT_EQ(bitmap.SelectBitmap(nullptr), bitmap.GetBitmapHandle());
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), ownBitmap);

    bitmap.SetColorUsage(DIB_PAL_COLORS);
    EXPECT_NE(bitmap.CreateDIB(nullptr), 0U);
}

TEST_F(Bitmap, APlainBufferStartsWhiteAndIsNotWipedByAskingForAHandle) {
    context.dibSections = false;
    bitmap.SetSize(33, -10, 1, 1);
    ASSERT_EQ(bitmap.CreateDIB(nullptr), 1U);
    // 33 one-bit pixels need two 32-bit words, so 8 bytes a row and 80 for ten rows.
    EXPECT_EQ(header.biSizeImage, 80U);
    EXPECT_THAT(BitsOf(bitmap, 80), testing::Each(0xFF));

    ASSERT_TRUE(bitmap.SetBits(kPixels, 2, 1));
    EXPECT_EQ(bitmap.GetBitmapHandle(), nullptr);
    EXPECT_EQ(bitmap.SelectBitmap(dc.get()), nullptr);
    // The bytes beside the written two are still white, and the two are intact: asking for a
    // handle did not make the buffer anew.
    EXPECT_THAT(BitsOf(bitmap, 4), ElementsAre(0xFF, 1, 2, 0xFF));
}

TEST_F(Bitmap, FallsBackToABandOnlyWhenAllowed) {
    context.dibSections = false;
    bitmap.SetSize(8, 1, 8, 1);
    // Set in the header directly, past the checks of `SetSize`.
    header.biHeight = INT32_MAX;
    EXPECT_EQ(bitmap.CreateDIB(nullptr), 0U);
    EXPECT_EQ(header.biSizeImage, 0U);

    bitmap.SetBitmapContext(&context, kAllowBandFallback);
    // The band keeps the width and takes 256 rows, 2048 bytes in total. A write of 4 bytes at 2044
    // just fits, and one at 2048 is refused.
    EXPECT_TRUE(bitmap.SetBits(kPixels, 4, 8 * 256 - 4));
    EXPECT_EQ(header.biHeight, 256);
    EXPECT_FALSE(bitmap.SetBits(kPixels, 4, 8 * 256));
}

TEST_F(Bitmap, WritesStayInTheMemoryHeldWhateverTheHeaderSaysLater) {
    for (const auto first : {&CObjBitmap::SetBits, &CObjBitmap::SetJPEGBits}) {
        for (const bool dibSections : {false, true}) {
            context.dibSections = dibSections;
            bitmap.SetSize(4, 2, 8, 1);
            // Memory is obtained by this first write, for 4 * 2 = 8 bytes. The header then claims
            // 400, but the limit must remain 8.
            ASSERT_TRUE((bitmap.*first)(kPixels, 4, 4));
            header.biHeight = 100;
            header.biSizeImage = 400;
            for (const auto write : {&CObjBitmap::SetBits, &CObjBitmap::SetJPEGBits}) {
                EXPECT_FALSE((bitmap.*write)(kPixels, 4, 5));
                // In 32 bits, 0xFFFFFFFE + 4 wraps round to 2, which a plain check of the sum
                // against the size would accept.
                EXPECT_FALSE((bitmap.*write)(kPixels, 4, 0xFFFFFFFE));
                EXPECT_FALSE((bitmap.*write)(nullptr, 4, 0));
            }
            EXPECT_THAT(BitsOf(bitmap, 8).last(4), testing::ElementsAreArray(kPixels));
        }
    }
}

TEST_F(Bitmap, ThePaletteHasTheColoursUsedAndNoMoreThanTheTable) {
    // With no count given, the bit depth decides: 2 colours for one bit, 256 for eight. A count
    // that is given wins up to the table's 256 entries, even for four bits. A 24-bit bitmap gets
    // no entries whatever it claims.
    const struct {
        int32_t bitCount;
        uint32_t used;
        int entries;
        bool selects;
    } kCases[] = {{1, 0, 2, true},        {8, 0, 256, true}, {8, 5, 5, true},
                  {4, 70'000, 256, true}, {24, 5, 0, false}, {32, 0, 0, true}};
    for (const auto& expected : kCases) {
        bitmap.SetSize(1, 1, expected.bitCount, 1);
        header.biClrUsed = expected.used;
        EXPECT_EQ(PaletteSize(bitmap), expected.entries);
        EXPECT_EQ(bitmap.SelectPalette(dc.get()), expected.selects);
    }
}

TEST_F(Bitmap, CopyFormatTakesAllButThePixels) {
    bitmap.SetSize(4, 2, 8, 1);
    bitmap.GetColorTable()[255].rgbRed = 9;
    bitmap.SetBits(kPixels, 4, 0);
    bitmap.SetColorUsage(DIB_PAL_COLORS);
    // Copying from itself must not drop the pixels, as copying from another bitmap would.
    EXPECT_EQ(bitmap.CopyFormat(&bitmap), &bitmap);
    ASSERT_NE(bitmap.GetBits(), nullptr);

    CObjBitmap copy;
    EXPECT_EQ(copy.CopyFormat(&bitmap), &copy);
    // Compares the header and the colour table in one go, which relies on the table following the
    // header directly.
    EXPECT_EQ(std::memcmp(copy.GetInfoHeader(), &header, sizeof header + 256 * sizeof(RGBQUAD)), 0);
    EXPECT_EQ(copy.GetColorUsage(), uint32_t{DIB_PAL_COLORS});
    // Has to come before the next check, because asking for the handle creates the bitmap and with
    // it the pixels.
    EXPECT_EQ(copy.GetBits(), nullptr);
    EXPECT_NE(copy.GetBitmapHandle(), nullptr) << "it has the context too";
}

// A host's bitmap of the same interface, laid out as the module's is, with a state that CopyFormat must not take.
class HostBitmap final : public CApiObjBitmap {
public:
    HostBitmap() {
        BITMAPINFOHEADER& header = state.State.Header;
        header.biSize = sizeof header;
        // A plausible size that no test sets, so a header copied by mistake would show.
        header.biWidth = header.biHeight = 77;
        header.biPlanes = header.biBitCount = 1;
    }

    // Frees nothing, since the test keeps the object on the stack.
    void* Destroy(uint32_t) override { return this; }
    HBITMAP GetBitmapHandle() override { return nullptr; }
    bool IsValid() override { return true; }
    uint32_t GetStride() override { return 0; }
    HPALETTE GetPaletteHandle() override { return nullptr; }
    uint32_t CreateDIB(HDC) override { return 0; }
    BITMAPINFOHEADER* GetInfoHeader() override { return &state.State.Header; }
    RGBQUAD* GetColorTable() override { return state.State.ColorTable; }
    void* GetBits() override { return nullptr; }
    uint32_t GetColorUsage() override { return 0; }
    uint32_t GetStateValue() override { return 0; }
    void SetColorUsage(uint32_t) override {}
    bool SetBits(const void*, uint32_t, uint32_t) override { return false; }
    bool SetSize(uint32_t, uint32_t, int32_t, int32_t) override { return false; }
    bool SelectPalette(HDC) override { return false; }
    HBITMAP SelectBitmap(HDC) override { return nullptr; }
    CApiObjBitmap* CopyFormat(CApiObjBitmap*) override { return this; }
    bool TestStateFlag() override { return false; }
    bool SetJPEGBits(const void*, uint32_t, uint32_t) override { return false; }
    bool SetTrueColor() override { return false; }

private:
    // The order of these members copies the module's layout, and the pointer leads to a
    // well-formed state. The module must therefore not take the object for its own by looking at
    // its fields.
    bool m_Flag = false;
    uint32_t m_Size = 0;
    HeapBitmapState* m_pState = &state;
    HeapBitmapState state{};
};

TEST_F(Bitmap, CopyFormatLeavesAllAsItWasForABitmapNotOfTheModule) {
    bitmap.SetSize(4, 2, 8, 1);
    ASSERT_TRUE(bitmap.SetBits(kPixels, 4, 0));
    const BITMAPINFOHEADER before = header;
    HostBitmap host;
    EXPECT_EQ(bitmap.CopyFormat(&host), &bitmap);
    EXPECT_EQ(std::memcmp(&header, &before, sizeof header), 0);
    EXPECT_THAT(BitsOf(bitmap, 4), testing::ElementsAreArray(kPixels));
}

// A window's DC may realize the palette while the memory DC holds the bitmap for the blit.
TEST_F(Bitmap, StaysInItsDCWhenThePaletteGoesIntoAnother) {
    const UniqueDC paletteDC{CreateCompatibleDC(nullptr)};
    const UniqueDC target{CreateCompatibleDC(nullptr)};
    const UniqueBitmap canvas{CreateBitmap(4, 2, 1, 32, nullptr)};
    // Declared after the DC and the canvas, so the canvas is deselected before either is deleted.
    const ScopedSelection drawn{target.get(), canvas.get()};
    const HGDIOBJ ownBitmap = GetCurrentObject(dc.get(), OBJ_BITMAP);
    const HGDIOBJ ownPalette = GetCurrentObject(paletteDC.get(), OBJ_PAL);
    // Runs a full cycle: fill, select into two DCs, blit, then release the palette and the bitmap
    // separately. A failed `ASSERT` leaves only the lambda.
    const auto blit = [&] {
        bitmap.SetSize(4, -2, 8, 1);
        bitmap.GetColorTable()[3] = {30, 20, 10, 0};
        ASSERT_TRUE(bitmap.SetBits(kPixels, 4, 4));
        ASSERT_NE(bitmap.SelectBitmap(dc.get()), nullptr);
        ASSERT_TRUE(bitmap.SelectPalette(paletteDC.get()));
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.GetBitmapHandle());
        EXPECT_EQ(GetCurrentObject(paletteDC.get(), OBJ_PAL), bitmap.GetPaletteHandle());
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PAL), ownPalette);
        ASSERT_TRUE(BitBlt(target.get(), 0, 0, 4, 2, dc.get(), 0, 0, SRCCOPY));
        EXPECT_EQ(GetPixel(target.get(), 2, 1), RGB(10, 20, 30));

        // Releasing the palette must not take the bitmap out of the other DC.
        EXPECT_TRUE(bitmap.SelectPalette(nullptr));
        EXPECT_EQ(GetCurrentObject(paletteDC.get(), OBJ_PAL), ownPalette);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.GetBitmapHandle());
        ASSERT_TRUE(bitmap.SelectPalette(paletteDC.get()));
        // Releasing the bitmap also takes the palette out of its DC, as the last check shows.
        EXPECT_EQ(bitmap.SelectBitmap(nullptr), bitmap.GetBitmapHandle());
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), ownBitmap);
        EXPECT_EQ(GetCurrentObject(paletteDC.get(), OBJ_PAL), ownPalette);
        bitmap.SetSize(1, 1, 1, 1);
    };
    // The first cycle lets GDI objects that are created once and kept come into being before the
    // count.
    blit();
    const int objects = CountGdiObjects();
    blit();
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(Bitmap, NoOrderOfOperationsLeaksOrFreesTwice) {
    bitmap.SetSize(4, 4, 8, 1);
    // The operations share `context.dibSections`, so a choice made by one holds for later ones
    // until another changes it.
    const std::function<void(CObjBitmap&)> operations[] = {
        [&](CObjBitmap& used) { context.dibSections = true, used.CreateDIB(nullptr); },
        [&](CObjBitmap& used) { context.dibSections = false, used.CreateDIB(nullptr); },
        [&](CObjBitmap& used) { used.SetJPEGBits(kPixels, 4, 0); },
        [&](CObjBitmap& used) { context.dibSections = true, used.SelectBitmap(dc.get()); },
        [&](CObjBitmap& used) { used.SelectPalette(dc.get()); },
        [&](CObjBitmap& used) { used.SetSize(8, 8, 4, 1); },
        [&](CObjBitmap& used) { used.CopyFormat(&bitmap); },
    };
    const auto runAllPairs = [&] {
        for (const auto& first : operations) {
            for (const auto& second : operations) {
                // Destroyed at the end of each pair, while it may still be selected into the
                // fixture's DC; the destructor has to cope with that.
                const UniqueApiObject<CObjBitmap> used{new CObjBitmap};
                used->CopyFormat(&bitmap);
                first(*used);
                second(*used);
            }
        }
    };
    const int objects = CountGdiObjects();
    runAllPairs();
    // Heap blocks are counted after a first pass, so allocations made once and kept are not taken
    // for leaks.
    const size_t blocks = CountHeapBlocks();
    runAllPairs();
    EXPECT_EQ(CountHeapBlocks(), blocks);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST(InlineBitmap, LiesInTheCallersBlock) {
    // The pixels follow the first 160 bytes and the colour table, at 4 bytes an entry and 256
    // entries at most. `BI_BITFIELDS` has three masks there, 12 bytes. With an offset of 1 and two
    // colours the sum is 1 + 160 + 8 = 169, rounded up to the next multiple of four, 172.
    const struct {
        uint32_t offset, bitCount, compression, colors, bitsAt;
        int entries;
    } kCases[] = {
        {0, 8, BI_RGB, 0, 160 + 1024, 256},    {0, 8, BI_RGB, 2, 160 + 8, 2},
        {0, 8, BI_RGB, 1024, 160 + 1024, 256}, {1, 1, BI_RGB, 0, 160 + 12, 2},
        {0, 16, BI_BITFIELDS, 0, 160 + 12, 0}, {0, 24, BI_RGB, 7, 160, 0},
    };
    for (const auto& expected : kCases) {
        // Leaves 4 bytes for the single padded row and rounds the total up to a multiple of 8. The
        // offsets are multiples of four, so the remainder added is 0 or 4.
        const GuardedBuffer block{expected.bitsAt + 4 + (expected.bitsAt + 4) % 8};
        const UniqueApiObject<CObjBitmap> bitmap{new (block.As<void>()) CObjBitmap{
            nullptr, expected.offset, 1, 1, expected.bitCount, expected.compression, expected.colors}};
        EXPECT_EQ(bitmap->GetBits(), &block.Bytes()[expected.bitsAt]);
        EXPECT_EQ(PaletteSize(*bitmap), expected.entries);
        EXPECT_TRUE(bitmap->SetBits(kPixels, 4, 0));
        // The block cannot grow: whatever the header says now, 4 bytes at offset 1 would end one
        // byte beyond it.
        bitmap->SetSize(100, 100, 0, 0);
        EXPECT_FALSE(bitmap->SetBits(kPixels, 4, 1));
    }
}

TEST(InlineBitmap, TakesAStreamOfTheCallersSizeButDoesNotGrowWithSetSize) {
    const GuardedBuffer block{kInlineBitmapSize + 8};
    const UniqueApiObject<CObjBitmap> bitmap{new (block.As<void>()) CObjBitmap{nullptr, 0, 9, 9, 0, BI_JPEG, 0}};
    // A compressed stream has no size that follows from its dimensions, so the caller states it
    // here before writing.
    bitmap->GetInfoHeader()->biSizeImage = 4;
    EXPECT_TRUE(bitmap->SetJPEGBits(kPixels, 4, 0));
    EXPECT_FALSE(bitmap->SetJPEGBits(kPixels, 4, 1));
    bitmap->SetSize(100, 100, 8, 1);
    EXPECT_FALSE(bitmap->SetBits(kPixels, 4, 4));
}

TEST_F(Bitmap, AnInlineOneSharesItsSectionWithGdi) {
    const UniqueHandle section{CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr)};
    void* view = MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, 0);
    {
        // The object itself lives in the mapped view, and GDI reaches the same memory through the
        // section handle. Pixels written through the view are thus visible to `GetPixel` without a
        // copy.
        const UniqueApiObject<CObjBitmap> shared{new (view) CObjBitmap{section.get(), 0, 4, 1, 8, BI_RGB, 4}};
        shared->SetBitmapContext(&context, 0);
        shared->GetColorTable()[2] = {30, 20, 10, 0};
        shared->SetBits(kPixels, 4, 0);
        // Must leave an inline bitmap's format alone, or the colour checked below would be lost.
        shared->CopyFormat(&bitmap);
        ASSERT_NE(shared->SelectBitmap(dc.get()), nullptr);
        EXPECT_EQ(GetPixel(dc.get(), 1, 0), RGB(10, 20, 30));

        // Keeps the dimensions but gives up the GDI bitmap, after which the pixels must be
        // readable through the caller's view.
        shared->SetSize(0, 0, 0, 0);
        EXPECT_THAT(BitsOf(*shared, 4), testing::ElementsAreArray(kPixels)) << "GDI's view of them is gone";
    }
    // Comes after the inner block, because the object's destructor still needs the view.
    UnmapViewOfFile(view);
}

TEST_F(Bitmap, TracesItsScopesByDepth) {
    TraceDepth(0);
    const DebugOutput output;
    // No image size has been set yet, so there is nothing to allocate and the call fails.
    EXPECT_FALSE(bitmap.SetJPEGBits(kPixels, 4, 0));
    bitmap.SetSize(0, 0, 0, 0);
    // The null source is reported only after `CreateDIB` has run, so the trace shows its scope
    // nested inside, with one more space before the arrows.
    EXPECT_FALSE(bitmap.SetBits(nullptr, 4, 0));
    EXPECT_THAT(output.lines, ElementsAre("Vl User  : Enter -->> CObjBitmap::SetJPEGBits()  \n",
                                          "Vl User  : SetJPEGBits() buffer allocation failed!\n",
                                          "Vl User  : Leave <<-- CObjBitmap::SetJPEGBits() \n",
                                          "Vl User  : Enter -->> CObjBitmap::SetBits()  \n",
                                          "Vl User  : Enter  -->> CObjBitmap::CreateDIB()  \n",
                                          "Vl User  : Leave  <<-- CObjBitmap::CreateDIB() \n",
                                          "Vl User  : *** SRC or DST bitmap is NULL \n",
                                          "Vl User  : Leave <<-- CObjBitmap::SetBits() \n"));
}

}  // namespace
