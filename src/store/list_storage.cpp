#include "store/list_storage.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

std::optional<uint32_t> ReadCount(CApiDriverHost& host, ValueStoreKind store) {
    uint32_t count = 0;
    const std::optional<uint32_t> size = ReadValue(host, store, kWatermarkCountValue, &count, sizeof count);
    if (!size)
        return std::nullopt;
    return *size != 0 ? count : 0;
}

HANDLE WritableUserStoreKey(CApiDriverHost& host) {
    return host.IsUserStoreReadOnly() ? nullptr : host.GetUserStoreKey();
}

}  // namespace

StoredList ReadStoredList(CApiDriverHost& host, ValueStoreKind store) {
    // The host answers alike for a missing value and for a failure, so each value is the witness of the other.
    const std::optional<uint32_t> count = ReadCount(host, store);
    const std::optional<uint32_t> size = ReadValue(host, store, kWatermarkDataValue, nullptr, 0);
    if (count == 0U || size == 0U || (!count && !size))
        return {StoredListState::Absent, {}};
    if (!count || !size)
        return {StoredListState::Unreadable, {}};

    std::vector<uint8_t> data(*size);
    if (ReadValue(host, store, kWatermarkDataValue, data.data(), *size) != size)
        return {StoredListState::Unreadable, {}};
    return SplitStoredList(data, *count);
}

// Other versions of the module wrote records of other lengths.
StoredList SplitStoredList(std::span<const uint8_t> data, uint32_t count) {
    if (count == 0 || data.empty())
        return {StoredListState::Absent, {}};
    // The count and the data are written one after the other, and either write can fail. Data that is whole records
    // of this version is not cut up by a count that belongs to another list, however large that count is.
    if (data.size() % sizeof(WMSettingsRecord) == 0)
        count = static_cast<uint32_t>(data.size() / sizeof(WMSettingsRecord));
    // No version wrote records without a whole name, so such a length comes from a damaged count; so does a count
    // above the number of bytes, which leaves records of no length.
    const size_t length = data.size() / count;
    if (length < sizeof(WMSettingsRecord::Name))
        return {StoredListState::Unreadable, {}};
    std::vector<WMSettingsRecord> records(count);
    for (size_t index = 0; index < count; ++index)
        std::memcpy(&records[index], &data[index * length], std::min(length, sizeof(WMSettingsRecord)));
    return {StoredListState::Read, std::move(records)};
}

bool WriteStoredList(CApiDriverHost& host, ValueStoreKind store, std::span<const WMSettingsRecord> records) {
    const auto count = static_cast<uint32_t>(records.size());
    const auto size = static_cast<uint32_t>(records.size_bytes());
    if (store == ValueStoreKind::Shared) {
        // The host is not known to take a null pointer, even for no bytes.
        const void* data = records.empty() ? static_cast<const void*>("") : records.data();
        host.SetSharedValue(kWatermarkCountValue, &count, REG_DWORD, sizeof count);
        host.SetSharedValue(kWatermarkDataValue, data, REG_BINARY, size);
        return true;
    }

    HANDLE key = WritableUserStoreKey(host);
    if (key == nullptr)
        return false;
    host.SetUserValueInKey(kWatermarkCountValue, REG_DWORD, &count, sizeof count, key);
    if (count != 0)
        host.SetUserValueInKey(kWatermarkDataValue, REG_BINARY, records.data(), size, key);
    return true;
}

void WritePredefinedOrderMark(CApiDriverHost& host) {
    const uint32_t mark = 1;
    if (HANDLE key = WritableUserStoreKey(host))
        host.SetUserValueInKey(kPredefinedReverseValue, REG_DWORD, &mark, sizeof mark, key);
}
