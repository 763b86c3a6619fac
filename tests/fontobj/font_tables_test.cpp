/*
 * Tests what the font manager reads from the tables of a TrueType font: glyph data through "head",
 * "loca" and "glyf", vertical forms through "mort" and "GSUB", and the code page through "OS/2".
 * One test compares the installed font with a second reading of its tables; the others put small
 * handmade tables in their place with Replace. Those small tables end with the last byte that a
 * lookup needs, so the later tests can cut them at any length or change bytes at random and expect
 * a fallback or a result within bounds.
 */
#include <random>

#include "tests/fontobj/test_font.h"
#include "tests/support/guarded_buffer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Big-endian 16-bit values behind `lead` zero bytes.
Bytes Words(size_t lead, std::initializer_list<uint16_t> words) {
    Bytes bytes(lead);
    for (const uint16_t word : words)
        bytes.insert(bytes.end(), {HIBYTE(word), LOBYTE(word)});
    return bytes;
}

// Both give 50 for glyph 5 and 70 for glyph 7, and end with the last byte that glyph 7 needs.
const Bytes kMort = Words(68, {2, 0, 0, 0, 5, 50, 7, 70});
// Traced by offset: the word at 8 puts the lookup list at 10, and its entry 4 puts the lookup at
// 14. The subtable offset 8 leads to 22, and the coverage offset 10 from there to 32. Glyph 7 is
// the second glyph covered, so it gets the second substitute, 70.
const Bytes kGsub = Words(8, {10,                // the lookup list
                              1, 4,              // its one lookup
                              1, 0, 1, 8,        // single substitution, one subtable
                              2, 10, 2, 50, 70,  // the substitutes
                              1, 2, 5, 7});      // the coverage

class FontTables : public testing::Test {
protected:
    void Replace(std::string_view name, std::span<const uint8_t> bytes) {
        // m_Tables owns the bytes so that they outlive this call. Replacing a table frees its
        // former buffer, so the provider's entry is renewed at once in the next line.
        auto& table = m_Tables[FontTableTag(name)] = std::make_unique<GuardedBuffer>(bytes);
        font.provider.replacedTables[FontTableTag(name)] = table->Bytes();
    }

    // Glyph 7 has the bytes 4 to 9 of "glyf".
    void UseSmallTables() {
        font.description.Flags |= FontDescription::kGlyphIndices;
        for (const auto& [name, bytes] : smallTables)
            Replace(name, bytes);
        // Entries 7 and 8 of "loca" are 2 and 5; the short format stores half the offset, so glyph
        // 7 runs from 4 up to 10.
        Replace("glyf", Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }

    Bytes TrueTypeGlyph(wchar_t character, int32_t vertical = 0) {
        // The first call has no buffer and only returns the size; the second fills a buffer of
        // exactly that size.
        const GuardedBuffer buffer{font->GetTrueTypeGlyph(character, vertical, nullptr)};
        const uint32_t size = font->GetTrueTypeGlyph(character, vertical, buffer.As<void>());
        return {buffer.Bytes().begin(), buffer.Bytes().begin() + size};
    }

    const std::map<std::string_view, Bytes> smallTables = {
        {"head", Words(50, {0})}, {"loca", Words(14, {2, 5})},      {"mort", kMort},
        {"GSUB", kGsub},          {"OS/2", Words(78, {0x0002, 0})},
    };
    TestFont font;

private:
    std::map<uint32_t, std::unique_ptr<GuardedBuffer>> m_Tables;
};

TEST_F(FontTables, GlyphsAreThoseOfTheInstalledFont) {
    const ReferenceFont reference;
    const Bytes loca = font.provider.InstalledTable(FontTableTag("loca"));
    const Bytes glyf = font.provider.InstalledTable(FontTableTag("glyf"));
    // The word at offset 50 of "head" chooses the format of "loca": 0 for 16-bit halves of
    // offsets, otherwise 32-bit offsets.
    const bool isLong = font.provider.InstalledTable(FontTableTag("head")).at(51) != 0;
    const auto word = [&](size_t index) { return loca.at(2 * index) * 256 + loca.at(2 * index + 1); };
    const auto start = [&](size_t glyph) {
        return glyf.begin() + (isLong ? word(2 * glyph) * 65536 + word(2 * glyph + 1) : word(glyph) * 2);
    };

    size_t largest = 0;
    const std::wstring text = L"A@ \u0416\u00E9";
    for (const wchar_t character : text) {
        const WORD glyph = reference.GlyphOf(character);
        const Bytes expected(start(glyph), start(glyph + 1));
        EXPECT_EQ(expected.empty(), character == L' ');
        EXPECT_EQ(font->GetGlyphIndex(character), glyph);
        EXPECT_EQ(TrueTypeGlyph(character), expected);
        largest = std::max(largest, expected.size());
    }
    EXPECT_EQ(font->GetMaxTrueTypeGlyphSize(text.data(), text.size(), 0), largest);
    EXPECT_EQ(font->GetGlyphIndex(0x4E00), 0);
    EXPECT_EQ(font->GetFontCodePage(), 1252U);
}

TEST_F(FontTables, LocatesGlyphsInBothFormats) {
    UseSmallTables();
    EXPECT_EQ(TrueTypeGlyph(7), (Bytes{4, 5, 6, 7, 8, 9}));
    // Glyph 40'000 has its entry at byte 80'000: 1 and 2 stand for the offsets 2 to 4. The next
    // glyph would run from 4 back to 2.
    Replace("loca", Words(80'000, {1, 2, 1}));
    EXPECT_EQ(TrueTypeGlyph(40'000), (Bytes{2, 3}));
    EXPECT_EQ(TrueTypeGlyph(40'001), Bytes{}) << "it ends before it starts";

    Replace("head", Words(50, {1}));
    // Glyph 5 has the vertical form 50 in "mort", and the entry of glyph 50 lies at 50 * 4. It
    // claims the bytes 7 to 99 of a table of ten.
    Replace("loca", Words(50 * 4, {0, 7, 0, 99}));
    EXPECT_EQ(TrueTypeGlyph(5, 1), (Bytes{7, 8, 9})) << "the vertical form, cut at the end of the table";

    Replace("loca", Words(0, {0, 0, 0, 1, 0, 3}));
    EXPECT_EQ(TrueTypeGlyph(1), (Bytes{1, 2}));
    font.Context().ansi = true;
    EXPECT_EQ(TrueTypeGlyph(1), Bytes{0}) << "glyph 0 in its place";
    font.description.Flags &= ~FontDescription::kOutline;
    EXPECT_EQ(TrueTypeGlyph(1), Bytes{});
}

TEST_F(FontTables, CopiesNoMoreThanATableHas) {
    Replace("test", Bytes{1, 2, 3, 4, 5});
    const uint32_t tag = FontTableTag("test");
    const GuardedBuffer buffer{2};
    // The arguments are tag, offset, buffer and size. With neither a buffer nor a size the answer
    // is the size of the whole table, even for an offset past its end.
    EXPECT_EQ(font->GetFontTable(tag, 9, nullptr, 0), 5U);
    EXPECT_EQ(font->GetFontTable(tag, 5, buffer.As<void>(), 1), 0U);
    EXPECT_EQ(font->GetFontTable(tag, 1, nullptr, 3), 3U);
    // 3 + 0xFFFFFFFE wraps to 1 in 32 bits, so a check of the sum would let this size through;
    // only the two bytes from offset 3 on are copied.
    EXPECT_EQ(font->GetFontTable(tag, 3, buffer.As<void>(), 0xFFFFFFFE), 2U);
    EXPECT_THAT(buffer.Bytes(), testing::ElementsAre(4, 5));
    EXPECT_EQ(font->GetFontTable(0, 0, nullptr, 0), 0U) << "GDI's name for the whole file";
    EXPECT_EQ(font->GetFontTable(FontTableTag("none"), 0, nullptr, 0), 0U);
}

TEST_F(FontTables, PassesOnTheProvidersGlyphsAndValue) {
    font.provider.glyphs = {{'a', {1, 2}}, {'b', {3, 4, 5}}};
    font.provider.fontValue = 77;
    uint8_t data[3] = {};
    EXPECT_EQ(font->GetGlyphData('b', data), 3U);
    EXPECT_THAT(data, testing::ElementsAre(3, 4, 5));
    EXPECT_EQ(font->GetGlyphData('c', data), 0U);
    EXPECT_EQ(font->GetFontValue(), 77U);

    EXPECT_EQ(font->GetMaxGlyphDataSize(L"abc"), 0U) << "it fetches no handle itself";
    font->GetTextAlign();
    EXPECT_EQ(font->GetMaxGlyphDataSize(L"abc"), 3U);
}

TEST_F(FontTables, VerticalFormsComeFromMortElseFromAPlainGsub) {
    Replace("GSUB", kGsub);
    EXPECT_EQ(font->GetVerticalGlyphIndex(5), 50);
    EXPECT_EQ(font->GetVerticalGlyphIndex(7), 70);
    EXPECT_EQ(font->GetVerticalGlyphIndex(6), 6);

    // The lookup's type and subtable count, the subtable's format, the coverage's format and count.
    for (const size_t lowByte : {15, 19, 23, 33, 35}) {
        Bytes other = kGsub;
        // These are the low bytes of the words at 14, 18, 22, 32 and 34. With any one of them
        // raised by one the table is no longer of the plain kind, and the glyph keeps its own
        // index.
        ++other[lowByte];
        Replace("GSUB", other);
        EXPECT_EQ(font->GetVerticalGlyphIndex(5), 5) << lowByte;
    }

    Replace("GSUB", kGsub);
    // The count of 1 ends the list after glyph 7, so the pair for glyph 5 is not used. GSUB would
    // give 50 for it, but a "mort" table that is present decides alone.
    Replace("mort", Words(68, {1, 0, 0, 0, 7, 71, 5, 51}));
    EXPECT_EQ(font->GetVerticalGlyphIndex(7), 71);
    EXPECT_EQ(font->GetVerticalGlyphIndex(5), 5) << "behind the list";
}

TEST_F(FontTables, CodePagesAndCharacterSets) {
    // Where several of the bits 17 to 21 are set, the lowest wins: 0x3E holds all five and gives
    // 932, 0x3C lacks bit 17 and gives 936. The low word of 0xFFFF must not count.
    const struct {
        uint16_t claims;  // bits 16 to 31
        uint32_t codePage;
        uint32_t charset;
    } kFonts[] = {{0x3E, 932, 128}, {0x3C, 936, 134},  {0x38, 949, 129},
                  {0x30, 950, 136}, {0x20, 1361, 130}, {1, 1252, 0}};
    for (const auto& expected : kFonts) {
        Replace("OS/2", Words(78, {expected.claims, 0xFFFF}));
        EXPECT_EQ(font->GetFontCodePage(), expected.codePage);
        EXPECT_EQ(font->GetFontCharset(), expected.charset);
    }
    font.description.Flags = 0;
    EXPECT_EQ(font->GetFontCharset(), 1U);

    for (const auto& [charset, codePage] : {std::pair{204, 866U}, {255, 1U}, {2, 42U}, {128, 932U}, {77, 1252U}}) {
        font.description.CharSet = charset;
        EXPECT_EQ(font->GetCharsetCodePage(0), codePage);
    }
}

TEST_F(FontTables, ATableCutAnywhereGivesTheFallback) {
    // Cuts the table at every length from nothing to the whole, and only the whole may give the
    // full answer.
    const auto expectFallback = [&](std::string_view name, auto ask, uint32_t whole, uint32_t fallback) {
        const std::span table{smallTables.at(name)};
        for (size_t size = 0; size <= table.size(); ++size) {
            Replace(name, table.first(size));
            EXPECT_EQ(ask(), size == table.size() ? whole : fallback) << name << " cut to " << size;
        }
        // The table stays empty afterwards, so that in the vertical case "mort" no longer hides
        // "GSUB" in the next round.
        Replace(name, {});
    };
    for (const char* name : {"head", "loca"}) {
        UseSmallTables();
        expectFallback(
            name, [&] { return TrueTypeGlyph(7).size(); }, 6, 0);
    }
    Replace("GSUB", {});
    for (const char* name : {"mort", "GSUB"})
        expectFallback(
            name, [&] { return font->GetVerticalGlyphIndex(7); }, 70, 7);
    expectFallback(
        "OS/2", [&] { return font->GetFontCodePage(); }, 932, 1252);
}

TEST_F(FontTables, MutatedTablesAreNeverReadPastTheirEnd) {
    UseSmallTables();
    std::mt19937 random{1};
    const GuardedBuffer glyph{10};
    for (int round = 0; round < 2000; ++round) {
        // The pair is copied, so every round starts from the intact tables and changes do not pile
        // up.
        for (auto [name, bytes] : smallTables) {
            // The fields that are read lie at the end. Small values keep offsets near the table's edge.
            for (int change = 0; change < 2; ++change)
                bytes.rbegin()[random() % std::min<size_t>(bytes.size(), 30)] = random() % (round % 3 != 0 ? 40 : 256);
            // An empty "mort" in every second round lets the lookup reach "GSUB".
            Replace(name, name == "mort" && round % 2 == 0 ? Bytes{} : bytes);
        }
        for (const wchar_t character : {5, 7, 0xFFFF})
            ASSERT_LE(font->GetTrueTypeGlyph(character, static_cast<int32_t>(random() % 2), glyph.As<void>()), 10U);
        ASSERT_THAT(font->GetFontCodePage(), testing::AnyOf(932, 936, 949, 950, 1361, 1252));
    }
}

}  // namespace
