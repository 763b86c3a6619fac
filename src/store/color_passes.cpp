/*
 * Fits the colours of stored text watermarks to what the printer puts out. One pass judges the
 * colour value and then brings name and id into line; the other looks only at the id and swaps
 * entries of the list that is not on offer. Both fall back on the same default, which depends on
 * whether the output is in colour, and change the records in place.
 */
#include "store/color_passes.h"

#include <array>

#include "base/bounded_string.h"
#include "store/color_table.h"
#include "store/host_strings.h"
#include "store/output_rules.h"

namespace {

using ColorTable = std::array<WMColorEntry, std::size(kNamedColors)>;

ColorTable LoadColorTable(CApiDriverHost& host) {
    ColorTable table{};
    std::ranges::transform(kNamedColors, table.begin(),
                           [&](const NamedColor& color) { return LoadColorEntry(&host, color.NameId); });
    return table;
}

// Works on the value, not on the stored id. A colour outside the table counts as custom, so even
// an unlisted grey such as 0x777777 needs colour output, whereas black and the listed greys do
// not.
bool NeedsColorOutput(COLORREF color) {
    const uint32_t nameId = NameIdOfColor(color);
    return (nameId >= IDS_COLOR_RED && nameId <= IDS_COLOR_MAGENTA) || nameId == IDS_COLOR_CUSTOM;
}

bool IsOfColorList(uint32_t nameId) {
    return nameId >= IDS_COLOR_BLACK && nameId <= IDS_COLOR_CUSTOM;
}

bool IsOfGrayList(uint32_t nameId) {
    return nameId >= IDS_GRAY_10 && nameId <= IDS_GRAY_100;
}

// The id decides; failing that, the name. False when neither is known.
bool ReconcileColorName(WMSettingsRecord& record, CApiDriverHost& host, const ColorTable& table) {
    decltype(record.ColorName) name;
    // The id wins, so a name stored in another language is replaced by today's. The colour value
    // is not touched in either case.
    if (LoadHostStringInto(name, &host, record.ColorNameId)) {
        CopyToField(record.ColorName, FieldText(name));
        return true;
    }
    const auto named = std::ranges::find(table, FieldText(record.ColorName),
                                         [](const WMColorEntry& entry) { return FieldText(entry.Name); });
    if (named == table.end())
        return false;
    record.ColorNameId = named->NameId;
    return true;
}

}  // namespace

void NormalizeRecordColors(std::span<WMSettingsRecord* const> records, CApiDriverHost& host,
                           const DriverSettingsRecord* settings) {
    const ColorTable table = LoadColorTable(host);
    const bool inColor = IsColorOutput(host, settings);
    const WMColorEntry fallback = LoadColorEntry(&host, DefaultColorNameId(inColor));
    for (WMSettingsRecord* record : records) {
        // The name is left out here, because the reconciling below fills it in from the new id.
        if (!inColor && NeedsColorOutput(record->Color)) {
            record->Color = fallback.Color;
            record->ColorNameId = fallback.NameId;
        }
        if (!ReconcileColorName(*record, host, table))
            AssignColor(*record, fallback);
    }
}

void ApplyPaletteToRecords(std::span<WMSettingsRecord* const> records, CApiDriverHost& host,
                           const DriverSettingsRecord* settings) {
    if (!IsColorDevice(host))
        return;
    const bool inColor = IsColorOutput(host, settings);
    const WMColorEntry fallback = LoadColorEntry(&host, DefaultColorNameId(inColor));
    for (WMSettingsRecord* record : records) {
        // With colour switched off, a record with the red id becomes 70 percent grey; an id of
        // neither list stays.
        if (inColor ? IsOfGrayList(record->ColorNameId) : IsOfColorList(record->ColorNameId))
            AssignColor(*record, fallback);
    }
}
