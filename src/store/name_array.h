// The records of the watermark list by position, for the settings page.
#pragma once

#include <cstdint>
#include <vector>

#include "host/stored_values.h"

// It only borrows the records: clear it before they go.
class CNameArray {
public:
    // The kind of a plain record, which is kept as 0.
    static constexpr int32_t kPlainKind = 1;
    static constexpr int32_t kAtEnd = -1;

    // Gives the new count, or 0 for a kind below 1 and when memory runs out. An index out of range means the end.
    uint32_t InsertAt(WMSettingsRecord* record, int32_t kind, int32_t index);
    void Clear() { m_Items.clear(); }

    uint32_t GetCount() const { return static_cast<uint32_t>(m_Items.size()); }
    // Null and 0 beyond the end.
    WMSettingsRecord* GetItem(uint32_t index) const { return index < GetCount() ? m_Items[index].Record : nullptr; }
    uint32_t GetKind(uint32_t index) const { return index < GetCount() ? m_Items[index].Kind : 0; }

private:
    struct Item {
        WMSettingsRecord* Record;
        uint32_t Kind;
    };

    std::vector<Item> m_Items;
};
