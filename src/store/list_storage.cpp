#include "store/list_storage.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::optional<uint32_t> ReadCount(CApiDriverHost& host, ValueStoreKind store) {
    uint32_t count = 0;
    const std::optional<uint32_t> size = ReadValue(host, store, kWatermarkCountValue, &count, sizeof count);
    if (!size)
        return std::nullopt;
    return *size != 0 ? count : 0;
}

template <class Value>
std::span<const uint8_t> BytesOf(std::span<const Value> values) {
    return {reinterpret_cast<const uint8_t*>(values.data()), values.size_bytes()};
}

bool HoldsValue(CApiDriverHost& host, ValueStoreKind store, const char* name, std::span<const uint8_t> bytes) {
    const std::optional<uint32_t> size = ReadValue(host, store, name, nullptr, 0);
    if (size != bytes.size())
        return false;
    std::vector<uint8_t> held(bytes.size());
    return bytes.empty() ||
           (ReadValue(host, store, name, held.data(), *size) == size && std::ranges::equal(held, bytes));
}

StoredList Unreadable() {
    StoredList list;
    list.State = StoredListState::Unreadable;
    return list;
}

StoredList FailedRead() {
    StoredList list = Unreadable();
    list.ReadFailed = true;
    return list;
}

StoredList Silent() {
    StoredList list;
    list.Silent = true;
    return list;
}

HANDLE WritableUserStoreKey(CApiDriverHost& host) {
    return host.IsUserStoreReadOnly() ? nullptr : host.GetUserStoreKey();
}

}  // namespace

StoredList ReadStoredList(CApiDriverHost& host, ValueStoreKind store) {
    // The host answers alike for a missing value and for a failure, so each value is the witness of the other.
    const std::optional<uint32_t> count = ReadCount(host, store);
    const std::optional<uint32_t> size = ReadValue(host, store, kWatermarkDataValue, nullptr, 0);
    if (count == 0U || size == 0U)
        return StoredList{};
    if (!count && !size)
        return Silent();
    if (!count || !size)
        return FailedRead();

    std::vector<uint8_t> data(*size);
    if (ReadValue(host, store, kWatermarkDataValue, data.data(), *size) != size)
        return FailedRead();
    StoredList list = SplitStoredList(data, *count);
    list.Data = std::move(data);
    list.Count = *count;
    return list;
}

// Other versions of the module wrote records of other lengths.
StoredList SplitStoredList(std::span<const uint8_t> data, uint32_t count) {
    if (count == 0 || data.empty())
        return StoredList{};
    // The count and the data are written one after the other, and either write can fail. Data that is whole records
    // of this version is not cut up by a count that belongs to another list, however large that count is.
    if (data.size() % sizeof(WMSettingsRecord) == 0)
        count = static_cast<uint32_t>(data.size() / sizeof(WMSettingsRecord));
    // No version wrote records without a whole name, so such a length comes from a damaged count; so does a count
    // above the number of bytes, which leaves records of no length.
    const size_t length = data.size() / count;
    if (length < sizeof(WMSettingsRecord::Name))
        return Unreadable();
    std::vector<WMSettingsRecord> records(count);
    for (size_t index = 0; index < count; ++index)
        std::memcpy(&records[index], &data[index * length], std::min(length, sizeof(WMSettingsRecord)));
    StoredList list;
    list.State = StoredListState::Read;
    list.Records = std::move(records);
    return list;
}

StoredListWrite WriteStoredList(CApiDriverHost& host, ValueStoreKind store, std::span<const WMSettingsRecord> records,
                                const StoredList& before) {
    const auto count = static_cast<uint32_t>(records.size());
    HANDLE key = nullptr;
    if (store == ValueStoreKind::User && (key = WritableUserStoreKey(host)) == nullptr)
        return StoredListWrite::kRefused;
    // The slots tell nothing of a refusal, so a write counts once the store holds it. The data goes first: whole
    // records of this version are read by their size, so a count that is then refused leaves the list as written.
    const auto write = [&](const char* name, uint32_t type, std::span<const uint8_t> bytes) {
        // The host is not known to take a null pointer, even for no bytes.
        const void* value = bytes.empty() ? static_cast<const void*>("") : bytes.data();
        const auto size = static_cast<uint32_t>(bytes.size());
        if (store == ValueStoreKind::Shared)
            host.SetSharedValue(name, value, type, size);
        else
            host.SetUserValueInKey(name, type, value, size, key);
        return HoldsValue(host, store, name, bytes);
    };
    // An empty user list is its count alone.
    const bool hasData = count != 0 || store == ValueStoreKind::Shared;
    if (hasData && !write(kWatermarkDataValue, REG_BINARY, BytesOf(records)))
        return StoredListWrite::kRefused;
    if (write(kWatermarkCountValue, REG_DWORD, BytesOf(std::span{&count, 1})))
        return StoredListWrite::kWritten;
    // The count of the list before goes with its records again; no count, or a count of none, with no data.
    const std::span<const uint8_t> held =
        before.State == StoredListState::Read ? before.Data : std::span<const uint8_t>{};
    if (!hasData || write(kWatermarkDataValue, REG_BINARY, held))
        return StoredListWrite::kRefused;
    return StoredListWrite::kRecordsOnly;
}

void WritePredefinedOrderMark(CApiDriverHost& host) {
    const uint32_t mark = 1;
    if (HANDLE key = WritableUserStoreKey(host))
        host.SetUserValueInKey(kPredefinedReverseValue, REG_DWORD, &mark, sizeof mark, key);
}
