/*
 * Looks up the document's and the output's paper by index and converts a paper's size to inches.
 * ReadPapers takes low indexes from the host's table and sends higher ones to the custom papers,
 * which ReadCustomPapers loads from a value store and ParseCustomPapers decodes. The stores are
 * read only when one of the two indexes needs them. Papers that cannot be found come back as zero
 * records, so callers must expect empty sizes.
 */
#include "preview/paper_sizes.h"

#include <cstring>
#include <span>

#include "host/stored_values.h"
#include "preview/sheet_geometry.h"
#include "store/ui_language.h"
#include "store/value_stores.h"

namespace {

// A paper index has 16 bits, so no more custom papers can be named.
constexpr uint32_t kMostCustomPapers = 65536;

// `count` comes from a separate value, so the number of whole records in the bytes limits it too.
// Fields other than the width and the height stay zero, which sends ExtentInInches to its
// fallback.
template <class Record>
std::vector<PaperSizeRecord> ParseCustomPapers(std::span<const uint8_t> bytes, uint32_t count) {
    std::vector<PaperSizeRecord> papers(std::min<size_t>(count, bytes.size() / sizeof(Record)));
    for (PaperSizeRecord& paper : papers) {
        Record custom;
        // Copied because the bytes need not be aligned for the record.
        std::memcpy(&custom, bytes.data(), sizeof custom);
        bytes = bytes.subspan(sizeof custom);
        const auto toPaperUnits = [&custom](uint32_t length) {
            // Lengths that are not metric are thousandths of an inch: 8250 gives 2095.5, cut to
            // 2095.
            return static_cast<uint16_t>(custom.IsMetric != 0 ? length : TruncateToInt(length * 25.4 * 0.01));
        };
        paper.Width = toPaperUnits(custom.Width);
        paper.Height = toPaperUnits(custom.Height);
    }
    return papers;
}

std::vector<PaperSizeRecord> ReadCustomPapers(CApiDriverHost& host, const DriverSettingsRecord& settings) {
    const bool shared = host.IsUserStoreReadOnly() && settings.SharedCustomPapers != 0;
    const ValueStoreKind store = shared ? ValueStoreKind::Shared : ValueStoreKind::User;
    uint32_t count = 0;
    ReadValue(host, store, kCustomPaperCountValue, &count, sizeof count);
    // Capped before it is multiplied, which also bounds the buffer.
    count = std::min(count, kMostCustomPapers);
    // The language decides the layout of the records. The size computed here and the parser chosen
    // at the end must follow the same flag.
    const bool isLong = EffectivePrimaryLanguage(&host) == LANG_VIETNAMESE;
    const uint32_t recordSize = isLong ? sizeof(LongCustomPaperSizeRecord) : sizeof(CustomPaperSizeRecord);
    const uint32_t stored = count != 0 ? ReadValue(host, store, kCustomPaperDataValue, nullptr, 0).value_or(0) : 0;
    // The stored data may be longer than its records: only those that the count names are asked for.
    uint32_t size = std::min(stored, count * recordSize);
    if (size == 0)
        return {};

    std::vector<uint8_t> bytes(size);
    std::optional<uint32_t> read = ReadValue(host, store, kCustomPaperDataValue, bytes.data(), size);
    // A host that refuses a buffer smaller than the value, as the registry does, has the data read whole, unless
    // it holds more records than an index can name.
    if (!read && size < stored && stored <= kMostCustomPapers * recordSize) {
        size = stored;
        bytes.resize(size);
        read = ReadValue(host, store, kCustomPaperDataValue, bytes.data(), size);
    }
    // A failed read leaves no bytes and so no papers. After a whole read, ParseCustomPapers still
    // stops at `count`.
    bytes.resize(std::min(size, read.value_or(0)));
    return isLong ? ParseCustomPapers<LongCustomPaperSizeRecord>(bytes, count)
                  : ParseCustomPapers<CustomPaperSizeRecord>(bytes, count);
}

}  // namespace

PaperPair ReadPapers(CApiDriverHost& host, const DriverSettingsRecord& settings) {
    const uint32_t standardCount = host.GetTableCount(kPaperTable);
    if (standardCount == 0)
        return {};

    std::vector<PaperSizeRecord> custom;
    if (settings.DocumentPaperIndex >= standardCount || settings.OutputPaperIndex >= standardCount)
        custom = ReadCustomPapers(host, settings);
    // Without the document's paper both results stay zero, even if the output paper is in the
    // table. A missing output paper leaves only its own record zero.
    if (settings.DocumentPaperIndex >= standardCount && custom.empty())
        return {};

    const auto paperAt = [&](uint32_t index) {
        // Custom papers continue the table's numbering: with 50 entries in the table, index 52 is
        // custom[2].
        if (index >= standardCount)
            return index - standardCount < custom.size() ? custom[index - standardCount] : PaperSizeRecord{};
        const auto* entry = static_cast<const PaperSizeRecord*>(host.GetTableEntry(kPaperTable, index));
        return entry != nullptr ? *entry : PaperSizeRecord{};
    };
    return {paperAt(settings.DocumentPaperIndex), paperAt(settings.OutputPaperIndex)};
}

SizeF ExtentInInches(const PaperSizeRecord& paper, bool portrait, int32_t deviceDpi) {
    if (deviceDpi <= 0)
        return {};
    const PaperExtent dots = portrait ? paper.PortraitExtent : paper.LandscapeExtent;
    // An extent counts only if both sides are known. Otherwise the size serves: 2100 units / 254
    // are 8.27 inches.
    if (dots.Width != 0 && dots.Height != 0)
        return {static_cast<double>(dots.Width) / deviceDpi, static_cast<double>(dots.Height) / deviceDpi};
    const SizeF size = OrientedSize(paper, portrait);
    return {size.width / kPaperUnitsPerInch, size.height / kPaperUnitsPerInch};
}
