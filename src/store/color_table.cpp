/*
 * Joins a colour's value, id and translated name in one entry, and writes all three to a record
 * together so that they cannot disagree.
 */
#include "store/color_table.h"

#include "base/bounded_string.h"
#include "store/host_strings.h"

WMColorEntry LoadColorEntry(CApiDriverHost* host, uint32_t nameId) {
    WMColorEntry entry{.Color = ColorOfNameId(nameId), .Name = {}, .NameId = nameId};
    LoadHostStringInto(entry.Name, host, nameId);
    return entry;
}

void AssignColor(WMSettingsRecord& record, const WMColorEntry& entry) {
    record.Color = entry.Color;
    record.ColorNameId = entry.NameId;
    CopyToField(record.ColorName, FieldText(entry.Name));
}
