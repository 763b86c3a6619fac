/*
 * Tests the character cache and its block array, the selection of fonts into the memory DC, and
 * the measuring and drawing slots of the font manager in the wide and the ANSI mode. A replaced
 * global operator new can refuse a set number of allocations, which lets the cache run short of
 * memory on demand. CallDrawingSlots runs a fixed list of slots once, and its results serve to
 * prove failure without a font, success with one, and survival when the host refuses. Expected
 * metrics come from GDI through a ReferenceFont.
 */
#include <cstdlib>
#include <new>

#include "fontobj/device_font.h"
#include "tests/fontobj/test_font.h"
#include "tests/support/debug_output.h"
#include "tests/support/leak_counts.h"

namespace {
// So many of the next allocations fail.
int g_RefusedAllocations = 0;
}  // namespace

// Replaces the allocator of the whole test program, so a refusal hits whichever allocation comes
// next, not only those of the class under test. The counter drops before the throw, and allocation
// works again once it reaches zero.
void* operator new(size_t size) {
    if (g_RefusedAllocations > 0) {
        --g_RefusedAllocations;
        throw std::bad_alloc{};
    }
    // malloc may return null for a size of zero, which the next line would take for a lack of
    // memory; asking for one byte avoids that.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    return memory != nullptr ? memory : throw std::bad_alloc{};
}

// Memory from the malloc above has to go back through free, in this form and in the sized one
// below.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

using testing::ElementsAre;

// FilterNewChars works in place, so the text is taken by value. Returning c_str() cuts the result
// at the terminator that the filter writes, whereas the string itself would keep its old length.
std::wstring Filtered(CFontManager& manager, std::wstring text) {
    manager.FilterNewChars(text.data(), 0);
    return text.c_str();
}

TEST(CharCache, KeepsWhatIsNewOnceAndInOrderUntilItIsReset) {
    CFontManager manager;
    EXPECT_EQ(Filtered(manager, L""), L"");
    EXPECT_EQ(Filtered(manager, L"KLMK"), L"KLM");
    EXPECT_EQ(Filtered(manager, L"MKNk"), L"Nk");

    std::wstring threeBlocks;
    for (wchar_t character = 0x4E00; threeBlocks.size() < 130; ++character)
        threeBlocks += character;
    // The 130 characters come twice: the first half is new and comes back in order, the second
    // half is dropped whole.
    EXPECT_EQ(Filtered(manager, threeBlocks + threeBlocks), threeBlocks);
    EXPECT_EQ(Filtered(manager, threeBlocks + L"KZ"), L"Z");

    manager.ResetCharCache();
    EXPECT_EQ(Filtered(manager, L"KLK"), L"KL");
}

TEST(CharBlocks, AreInsertedAtTheIndexOrElseAppended) {
    CharBlockArray blocks;
    const wchar_t* first = blocks.InsertBlocks(0, 8, 5, true, true);
    // Two blocks go in at index 0 and push the first one from index 0 to index 2, where GetBlock
    // finds its pointer unchanged below.
    const wchar_t* inserted = blocks.InsertBlocks(2, 1, 0, true, false);
    EXPECT_EQ(blocks.InsertBlocks(1, 8, CharBlockArray::kAppend, false, false), nullptr);
    ASSERT_EQ(blocks.GetCount(), 4);
    EXPECT_EQ(blocks.GetBlock(0).data(), inserted);
    EXPECT_TRUE(blocks.GetBlock(0).empty());
    EXPECT_EQ(blocks.GetBlock(2).data(), first);
    EXPECT_THAT(blocks.GetBlock(2), testing::AllOf(testing::SizeIs(8), testing::Each(0)));
}

// Running short of memory is no fault: nothing traces it as one.
TEST(CharCache, LeavesACharacterNewThatThereIsNoMemoryToCache) {
    CFontManager manager;
    wchar_t text[] = L"KLK";
    CharBlockArray blocks;
    const wchar_t* first = blocks.InsertBlocks(1, 8, CharBlockArray::kAppend, true, false);
    const DebugOutput output;

    // Only one allocation fails. The first K stays uncached but still counts as new, L is cached,
    // and the second K is then new again and cached; hence all three letters stay.
    g_RefusedAllocations = 1;
    manager.FilterNewChars(text, 0);
    EXPECT_STREQ(text, L"KLK") << "the first K found no room";
    // A refused insertion must leave the array as it was: below it still has one block, at the
    // same address.
    g_RefusedAllocations = 1;
    EXPECT_EQ(blocks.InsertBlocks(2, 8, 0, true, false), nullptr);
    EXPECT_THAT(output.lines, testing::IsEmpty());

    EXPECT_EQ(Filtered(manager, L"KLM"), L"M");
    ASSERT_EQ(blocks.GetCount(), 1);
    EXPECT_EQ(blocks.GetBlock(0).data(), first);
}

TEST(DeviceFont, RemembersWhatItDisplacedAndPutsItBack) {
    const auto one = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    const auto other = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    standin::DeviceContext context;
    const HGDIOBJ own = GetCurrentObject(GetMemoryDC(context), OBJ_FONT);

    // Three selections displace something only twice: first the DC's own font, kept as
    // InitialObject, then the font one, kept as PreviousObject. Selecting other again must not
    // overwrite PreviousObject with other.
    for (HFONT font : {one, other, other})
        EXPECT_EQ(SelectDeviceFont(context, font, false), context.MemoryDC);
    EXPECT_EQ(context.InitialObject, own);
    EXPECT_EQ(context.PreviousObject, one);

    // Only the current font can be taken out of the DC again. The font one is not current here, so
    // the call returns null and other stays selected.
    EXPECT_EQ(SelectDeviceFont(context, one, true), nullptr);
    EXPECT_EQ(GetCurrentObject(context.MemoryDC, OBJ_FONT), other);
    SelectDeviceFont(context, other, true);
    EXPECT_EQ(GetCurrentObject(context.MemoryDC, OBJ_FONT), one);
    EXPECT_EQ(context.CurrentFont, nullptr);

    EXPECT_EQ(SelectDeviceFont(context, nullptr, true), nullptr);
    EXPECT_EQ(SelectDeviceFont(context, reinterpret_cast<HFONT>(0x7FFF), false), nullptr);
    EXPECT_EQ(context.CurrentFont, nullptr);
}

// The result of every slot that needs the font in a DC.
std::vector<uint32_t> CallDrawingSlots(CApiFontManager& manager) {
    std::vector<uint8_t> buffer(100'000);
    const auto size = static_cast<uint32_t>(buffer.size());
    void* out = buffer.data();
    GLYPHMETRICS metrics{};
    // Braced initialisers are evaluated from left to right, so the slots run in the order written.
    // They share one buffer and overwrite each other's output; only the return values count.
    return {
        manager.GetMaxGlyphOutlineSize(L"Ag", 2, GGO_BITMAP),
        manager.GetMaxStringOutlineSize(L"Ag", &kIdentityMatrix, GGO_NATIVE),
        manager.GetMaxTrueTypeGlyphSize(L"Ag", 2, 1),
        manager.GetGlyphOutline(L'A', out, size, &metrics, GGO_NATIVE),
        manager.GetTransformedGlyphOutline(L'A', out, size, &metrics, &kIdentityMatrix, GGO_BITMAP),
        manager.GetGlyphBitmapSub(L'A', out, size, &metrics),
        manager.GetStringBitmap(L"Ag", 2, out, size, &metrics),
        manager.GetTrueTypeGlyph(L'A', 1, out),
        manager.GetGlyphIndex(L'A'),
        manager.GetTextMetricW() != nullptr || manager.GetTextMetricA() != nullptr,
        manager.GetCharABCWidths(L'A', L'C', static_cast<ABC*>(out)),
        manager.GetCharWidth(L'A', L'C', static_cast<int32_t*>(out)),
        manager.GetCharWidthFloat(L'A', L'C', static_cast<float*>(out)),
        manager.GetKerningPairs(0, nullptr),
        manager.GetOutlineTextMetricsW(size, static_cast<OUTLINETEXTMETRICW*>(out)),
        manager.GetOutlineTextMetricsA(size, static_cast<OUTLINETEXTMETRICA*>(out)),
        manager.GetTextFaceW(LF_FACESIZE, static_cast<wchar_t*>(out)),
        manager.GetTextFaceA(LF_FACESIZE, static_cast<char*>(out)),
    };
}

TEST(FontManager, FailsWithoutAFontAHandleOrAContext) {
    TestFont font;
    TestFont withoutHandle{false, FontDescription::kOutline | FontDescription::kNoHandle};
    CFontManager withoutFont{&font.Context()};
    CFontManager withoutContext;
    withoutContext.SetFont(&font);

    for (CApiFontManager* manager :
         std::initializer_list<CApiFontManager*>{&withoutFont, &withoutContext, withoutHandle.GetFontManager()}) {
        EXPECT_THAT(CallDrawingSlots(*manager), testing::Each(0));
        // 0x8000 is GCP_ERROR, the value with which GDI's GetFontLanguageInfo reports failure.
        EXPECT_EQ(manager->GetFontLanguageInfo(), 0x8000U);
        wchar_t face[] = L"old";
        manager->GetTextFaceW(std::size(face), face);
        EXPECT_STREQ(face, L"");
    }
    EXPECT_EQ(withoutFont.GetFontCodePage(), 0U);
    EXPECT_EQ(withoutFont.GetCharsetCodePage(0), 1252U);
    EXPECT_EQ(withoutFont.GetFontValue(), 0U);
    EXPECT_EQ(withoutFont.GetVerticalGlyphIndex(7), 7);
}

class FontMetrics : public testing::TestWithParam<bool> {
protected:
    const bool ansi = GetParam();
    const ReferenceFont reference;
};

INSTANTIATE_TEST_SUITE_P(Mode, FontMetrics, testing::Bool(), TextModeName);

TEST_P(FontMetrics, EverySlotAnswersAndLeaksNothing) {
    const auto useFont = [&] {
        TestFont font{ansi, FontDescription::kOutline | FontDescription::kUnderline};
        font.Context().deviceInfo.ThickeningLevel = 1200;
        EXPECT_THAT(CallDrawingSlots(*font.GetFontManager()), testing::Each(testing::Ne(0)));
        EXPECT_EQ(font.GetGlyphOutlineBuffer('A', GGO_NATIVE), nullptr);
    };
    useFont();
    // The count starts after one full run, so that objects made once and kept are not taken for
    // leaks.
    const int objects = CountGdiObjects();
    useFont();
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_P(FontMetrics, SurvivesAHostThatRefusesOrThrowsAtAnyCall) {
    for (const bool throws : {false, true}) {
        // Each pass makes a fresh font and lets one host call fail, the first, then the second and
        // so on. calls holds how many the last pass made: with three calls the passes fail numbers
        // 0, 1 and 2, then failing reaches 3 and the loop ends. The start value 1 only lets the
        // first pass run.
        for (int failing = 0, calls = 1; failing < calls; ++failing) {
            TestFont font{ansi};
            calls = 0;
            // One callback serves the provider and the context, so their calls share one count.
            // True makes the host refuse the call.
            font.provider.onCall = font.Context().onCall = [&](std::string_view) {
                return calls++ == failing && (throws ? throw std::bad_alloc{} : true);
            };
            EXPECT_NO_THROW(CallDrawingSlots(*font.GetFontManager()));
        }
    }
}

TEST_P(FontMetrics, OnlyTheTextMetricsOfTheModeExist) {
    TestFont font{ansi};
    TEXTMETRICW expected{};
    GetTextMetricsW(reference.DC(), &expected);
    ASSERT_EQ(font->GetTextMetricA() != nullptr, ansi);
    ASSERT_EQ(font->GetTextMetricW() != nullptr, !ansi);
    // Only the pointer of the current mode may be followed; the other is null.
    EXPECT_EQ(ansi ? font->GetTextMetricA()->tmAscent : font->GetTextMetricW()->tmAscent, expected.tmAscent);

    SetTextAlign(font.Context().MemoryDC, TA_BASELINE);
    EXPECT_EQ(font->GetTextAlign(), uint32_t{TA_BASELINE});
    EXPECT_EQ(font->GetFontLanguageInfo(), GetFontLanguageInfo(reference.DC()));
}

// The wide mode names the em dash by its Unicode value, the ANSI mode by its byte.
TEST_P(FontMetrics, WidthsAreThoseOfGdi) {
    constexpr wchar_t kEmDash = 0x2014;
    const uint32_t dash = ansi ? 0x97 : kEmDash;
    ABC expected{};
    GetCharABCWidthsW(reference.DC(), kEmDash, kEmDash, &expected);

    TestFont font{ansi};
    int32_t width = 0;
    ABC abc{};
    ASSERT_TRUE(font->GetCharWidth(dash, dash, &width));
    EXPECT_EQ(width, 100);
    float exactWidth = 0;
    float expectedExactWidth = 0;
    GetCharWidthFloatW(reference.DC(), kEmDash, kEmDash, &expectedExactWidth);
    ASSERT_TRUE(font->GetCharWidthFloat(dash, dash, &exactWidth));
    EXPECT_FLOAT_EQ(exactWidth, expectedExactWidth);
    ASSERT_TRUE(font->GetCharABCWidths(dash, dash, &abc));
    EXPECT_THAT(abc, testing::FieldsAre(expected.abcA, expected.abcB, expected.abcC));
}

// Each mode names the characters of a pair as it names them elsewhere: the wide mode has more to name.
TEST_P(FontMetrics, KerningPairsAreThoseOfGdiInTheModesCodes) {
    const auto kerningPairs = ansi ? GetKerningPairsA : GetKerningPairsW;
    const DWORD count = kerningPairs(reference.DC(), 0, nullptr);
    std::vector<KERNINGPAIR> expected(count);
    ASSERT_EQ(kerningPairs(reference.DC(), count, expected.data()), count);

    TestFont font{ansi};
    std::vector<KERNINGPAIR> pairs(count + 1);
    ASSERT_EQ(font->GetKerningPairs(0, nullptr), count);
    ASSERT_EQ(font->GetKerningPairs(count + 1, pairs.data()), count);
    const auto fields = [](const KERNINGPAIR& pair) { return std::tuple{pair.wFirst, pair.wSecond, pair.iKernAmount}; };
    EXPECT_TRUE(std::ranges::equal(std::span{pairs}.first(count), expected, {}, fields, fields));
    // The right quote is 0x2019 in Unicode and 0x92 in code page 1252. Unless a pair begins with
    // such a character, both modes could list the same codes and the comparison would prove
    // little.
    const WORD rightQuote = ansi ? 0x92 : 0x2019;
    EXPECT_TRUE(std::ranges::any_of(expected, [&](const KERNINGPAIR& pair) { return pair.wFirst == rightQuote; }));
}

TEST_P(FontMetrics, AFontWithoutOutlinesHasNoBearings) {
    TestFont font{ansi, 0};
    int widths[3] = {};
    GetCharWidth32W(reference.DC(), L'H', L'J', widths);
    ABC abc[3] = {};
    ASSERT_TRUE(font->GetCharABCWidths(L'H', L'J', abc));
    using testing::FieldsAre;
    EXPECT_THAT(abc, ElementsAre(FieldsAre(0, widths[0], 0), FieldsAre(0, widths[1], 0), FieldsAre(0, widths[2], 0)));

    // A range whose first code lies above its last fails, and so does one that runs beyond 16
    // bits.
    EXPECT_FALSE(font->GetCharABCWidths(L'J', L'H', abc));
    EXPECT_FALSE(font->GetCharABCWidths(0xFFFF, 0x10001, abc));
    EXPECT_FALSE(font->GetCharWidth(L'J', L'H', widths));
    EXPECT_EQ(font->GetOutlineTextMetricsW(0, nullptr), 0U);
    EXPECT_EQ(font->GetOutlineTextMetricsA(0, nullptr), 0U);
}

}  // namespace
