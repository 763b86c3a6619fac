// Conversions to integers that are defined for every input. A plain cast of NaN or of a value out of range is not.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Toward zero; beyond the range it gives the nearest end, and NaN gives 0.
constexpr int32_t TruncateToInt(double value) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    if (value > kLowest && value < kHighest) [[likely]]
        return static_cast<int32_t>(value);
    if (value >= kHighest)
        return kHighest;
    return value <= kLowest ? kLowest : 0;
}

// To the nearest integer, halves away from zero; otherwise as `TruncateToInt`.
constexpr int32_t RoundToInt(double value) {
    return TruncateToInt(value > 0 ? value + 0.5 : value - 0.5);
}

// For sums and products that were worked out in 64 bits.
constexpr int32_t SaturateToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
