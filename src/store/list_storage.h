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
    // A read failed, or the data changed between its two reads: what the store holds is not known. Otherwise an
    // unreadable list is one whose data cannot be records.
    bool ReadFailed = false;
    // Neither value answered, which the host also answers for a read that failed.
    bool Silent = false;
    // The bytes of "VlWMarkData" as read, and the value of "VlWMarkCount", for a list that was read.
    std::vector<uint8_t> Data;
    uint32_t Count = 0;
};

StoredList ReadStoredList(CApiDriverHost& host, ValueStoreKind store);
// The same for the bytes of "VlWMarkData", read whole, and the value of "VlWMarkCount".
StoredList SplitStoredList(std::span<const uint8_t> data, uint32_t count);

enum class StoredListWrite {
    kRefused,      // the store holds the list that it held
    kRecordsOnly,  // the count was refused, and the records could not be put back: they read as written, but a reader
                   // that trusts the count errs
    kWritten,
};

// A write counts once the store holds it. `before` is the list as read just before, which a refused count puts back.
StoredListWrite WriteStoredList(CApiDriverHost& host, ValueStoreKind store, std::span<const WMSettingsRecord> records,
                                const StoredList& before = {});

// Notes in the user store that its predefined watermarks are in today's order.
void WritePredefinedOrderMark(CApiDriverHost& host);
