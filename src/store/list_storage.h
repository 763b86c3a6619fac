// The stored form of a watermark list in the host's two value stores.
#pragma once

#include <span>
#include <vector>

#include "host/driver_host.h"
#include "host/stored_values.h"
#include "store/value_stores.h"

enum class StoredListState {
    Absent,  // or empty
    Read,
    Unreadable,  // there are signs of a list, but no records could be had
};

struct StoredList {
    StoredListState State = StoredListState::Absent;
    // As stored, but cut or zero-extended to today's length. Their texts may lack a terminator.
    std::vector<WMSettingsRecord> Records;
};

StoredList ReadStoredList(CApiDriverHost& host, ValueStoreKind store);
// The same for the bytes of "VlWMarkData", read whole, and the value of "VlWMarkCount".
StoredList SplitStoredList(std::span<const uint8_t> data, uint32_t count);

// True once the store holds the list. False when it takes no writes, or refuses one: then it holds the list it held,
// or, when only the count was refused, the records with a count that the reader overrules.
bool WriteStoredList(CApiDriverHost& host, ValueStoreKind store, std::span<const WMSettingsRecord> records);

// Notes in the user store that its predefined watermarks are in today's order.
void WritePredefinedOrderMark(CApiDriverHost& host);
