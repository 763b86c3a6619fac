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

enum class StoredListWrite {
    kRefused,      // the store holds what it held
    kRecordsOnly,  // the count was refused: the records read as written, but a reader that trusts the count errs
    kWritten,
};

// A write counts once the store holds it.
StoredListWrite WriteStoredList(CApiDriverHost& host, ValueStoreKind store, std::span<const WMSettingsRecord> records);

// Notes in the user store that its predefined watermarks are in today's order.
void WritePredefinedOrderMark(CApiDriverHost& host);
