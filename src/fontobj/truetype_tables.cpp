#include "fontobj/truetype_tables.h"

#include "fontobj/character_sets.h"
#include "host/bits.h"

namespace {

constexpr size_t kWord = sizeof(uint16_t);

std::optional<uint32_t> ReadGlyphOffset(BigEndianReader loca, LocaFormat format, size_t entry) {
    if (format == LocaFormat::kLong)
        return loca.U32(entry * sizeof(uint32_t));
    const std::optional<uint16_t> half = loca.U16(entry * kWord);
    return half ? std::optional{*half * 2U} : std::nullopt;
}

// Where the glyph stands in a list of `count` entries that lie `step` bytes apart.
std::optional<size_t> FindGlyph(BigEndianReader table, size_t start, size_t step, size_t count, uint16_t glyph) {
    for (size_t index = 0; index < count && start + index * step < table.Size(); ++index) {
        if (table.U16(start + index * step) == glyph)
            return index;
    }
    return std::nullopt;
}

// Empty unless the first lookup is a single substitution with one subtable.
BigEndianReader FirstSingleSubstitution(BigEndianReader gsub) {
    constexpr size_t kLookupList = 8;
    constexpr size_t kFirstLookup = 2;
    constexpr size_t kLookupType = 0;
    constexpr size_t kSubtableCount = 4;
    constexpr size_t kFirstSubtable = 6;
    constexpr uint16_t kSingleSubstitution = 1;

    const BigEndianReader lookup = gsub.Follow(kLookupList).Follow(kFirstLookup);
    if (lookup.U16(kLookupType) != kSingleSubstitution || lookup.U16(kSubtableCount) != 1)
        return {};
    return lookup.Follow(kFirstSubtable);
}

}  // namespace

std::optional<LocaFormat> ReadLocaFormat(BigEndianReader head) {
    constexpr size_t kIndexToLocFormat = 50;
    const std::optional<uint16_t> indexToLocFormat = head.U16(kIndexToLocFormat);
    if (!indexToLocFormat)
        return std::nullopt;
    return *indexToLocFormat % 2 != 0 ? LocaFormat::kLong : LocaFormat::kShort;
}

std::optional<GlyphExtent> LocateGlyph(BigEndianReader loca, LocaFormat format, uint16_t glyph) {
    const std::optional<uint32_t> start = ReadGlyphOffset(loca, format, glyph);
    const std::optional<uint32_t> end = ReadGlyphOffset(loca, format, size_t{glyph} + 1);
    if (!start || !end || *end <= *start)
        return std::nullopt;
    return GlyphExtent{*start, *end - *start};
}

// East Asian fonts give this table one fixed shape: a single list of pairs.
std::optional<uint16_t> FindMortSubstitute(BigEndianReader mort, uint16_t glyph) {
    constexpr size_t kPairCount = 68;
    constexpr size_t kPairs = 76;
    constexpr size_t kPairSize = 2 * kWord;

    const std::optional<size_t> index = FindGlyph(mort, kPairs, kPairSize, mort.U16(kPairCount).value_or(0), glyph);
    return index ? mort.U16(kPairs + *index * kPairSize + kWord) : std::nullopt;
}

std::optional<uint16_t> FindGsubSubstitute(BigEndianReader gsub, uint16_t glyph) {
    constexpr size_t kFormat = 0;
    constexpr size_t kCoverage = 2;
    constexpr size_t kSubstituteCount = 4;
    constexpr size_t kSubstitutes = 6;
    constexpr size_t kCoveredCount = 2;
    constexpr size_t kCoveredGlyphs = 4;
    constexpr uint16_t kListsSubstitutes = 2;
    constexpr uint16_t kListsGlyphs = 1;

    const BigEndianReader subtable = FirstSingleSubstitution(gsub);
    const BigEndianReader coverage = subtable.Follow(kCoverage);
    const uint16_t count = subtable.U16(kSubstituteCount).value_or(0);
    if (subtable.U16(kFormat) != kListsSubstitutes || coverage.U16(kFormat) != kListsGlyphs ||
        coverage.U16(kCoveredCount) != count)
        return std::nullopt;
    const std::optional<size_t> index = FindGlyph(coverage, kCoveredGlyphs, kWord, count, glyph);
    return index ? subtable.U16(kSubstitutes + *index * kWord) : std::nullopt;
}

uint32_t ReadFontCodePage(BigEndianReader os2) {
    constexpr size_t kCodePageRange1 = 78;
    constexpr struct {
        uint32_t bit;
        uint32_t codePage;
    } kClaims[] = {
        {Bit(17), kShiftJisCodePage}, {Bit(18), kGbkCodePage},   {Bit(19), kHangulCodePage},
        {Bit(20), kBig5CodePage},     {Bit(21), kJohabCodePage},
    };

    const uint32_t ulCodePageRange1 = os2.U32(kCodePageRange1).value_or(0);
    for (const auto& claim : kClaims) {
        if (HasAny(ulCodePageRange1, claim.bit))
            return claim.codePage;
    }
    return kWesternCodePage;
}
