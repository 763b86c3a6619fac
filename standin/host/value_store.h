#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

// Named values with the registry's types and its two-step read.
struct ValueStore {
    struct Value {
        uint32_t type = 0;
        std::vector<uint8_t> bytes;

        bool operator==(const Value&) const = default;
    };

    // Sets `size` to the value's size, or to 0 when there is no such value. False also when the buffer is too small.
    bool Get(const std::string& name, void* buffer, uint32_t* size) const;
    void Set(const std::string& name, uint32_t type, const void* data, size_t size);
    void SetNumber(const std::string& name, uint32_t number);

    bool operator==(const ValueStore&) const = default;

    std::map<std::string, Value> values;
};

}  // namespace standin
