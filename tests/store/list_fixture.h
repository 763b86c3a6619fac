#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bounded_string.h"
#include "host/resource_ids.h"
#include "standin/host/driver_host.h"
#include "store/watermark_list.h"

using Records = std::vector<WMSettingsRecord>;
using Names = std::vector<std::wstring>;

inline const Names kPredefinedNames = {L"CONFIDENTIAL 1", L"CONFIDENTIAL 2", L"DRAFT", L"COPY"};

// Compares whole records, including what follows the end of a text, so both sides must start from
// zeroed memory as in Mark.
inline bool operator==(const WMSettingsRecord& one, const WMSettingsRecord& other) {
    return std::memcmp(&one, &other, sizeof one) == 0;
}

// A watermark that a load on the stand-in's colour printer leaves as it is.
inline WMSettingsRecord Mark(std::wstring_view name, uint32_t size = 72) {
    WMSettingsRecord record{};
    CopyToField(record.Name, name);
    CopyToField(record.FontFace, "Liberation Sans");
    CopyToField(record.ColorName, L"Black");
    record.ColorNameId = IDS_COLOR_BLACK;
    record.Size = size;
    return record;
}

inline void Put(standin::ValueStore& store, const Records& records) {
    store.SetNumber("VlWMarkCount", static_cast<uint32_t>(records.size()));
    store.Set("VlWMarkData", REG_BINARY, records.data(), records.size() * sizeof(WMSettingsRecord));
}

inline standin::ValueStore StoreOf(const Records& records) {
    standin::ValueStore store;
    Put(store, records);
    return store;
}

class ListFixture : public testing::Test {
protected:
    Records Listed() const {
        Records records;
        // The head carries no watermark and is skipped. It must exist, so load before calling
        // this.
        for (const WMListNode* node = list.GetHead()->Next; node != nullptr; node = node->Next)
            records.push_back(*node->Settings.GetRecord());
        EXPECT_EQ(records.size(), list.GetCount());
        return records;
    }

    Names ListedNames() const {
        Names names;
        for (const WMSettingsRecord& record : Listed())
            names.emplace_back(record.Name);
        return names;
    }

    WMListNode* Add(const WMSettingsRecord& record, uint8_t shared = 0) { return list.AddNode(&record, shared); }

    WMListNode* Update(const wchar_t* name, const WMSettingsRecord& record, uint8_t shared = 0) {
        return list.UpdateNode(name, &record, shared);
    }

    // Makes every call of that slot fail.
    void Refuse(std::string_view refused) {
        // Replaces a hook set earlier and stays until onCall is set again, so it also covers later
        // loads and saves.
        host.onCall = [refused](std::string_view slot) { return slot == refused; };
    }

    // Declared ahead of the list, which holds pointers into it: the host is built first and
    // destroyed last.
    standin::DriverHost host;
    CWMarkLinkFromToReg list{&host.Settings(), nullptr, &host};
};
