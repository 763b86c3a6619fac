#include "standin/host/value_store.h"

#include <algorithm>
#include <utility>

#include "host/win32.h"

namespace standin {

bool ValueStore::Get(const std::string& name, void* buffer, uint32_t* size) const {
    const auto found = values.find(name);
    if (found == values.end()) {
        *size = 0;
        return false;
    }
    const std::vector<uint8_t>& bytes = found->second.bytes;
    const uint32_t capacity = std::exchange(*size, static_cast<uint32_t>(bytes.size()));
    if (buffer == nullptr)
        return true;
    if (capacity < bytes.size())
        return false;
    std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
    return true;
}

void ValueStore::Set(const std::string& name, uint32_t type, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    values[name] = {type, {bytes, bytes + size}};
}

void ValueStore::SetNumber(const std::string& name, uint32_t number) {
    Set(name, REG_DWORD, &number, sizeof number);
}

}  // namespace standin
