// Bit tests for the flag words of the host's records.
#pragma once

#include <cstdint>

constexpr uint32_t Bit(int index) {
    return 1U << index;
}

// The bits `first` to `last`, both included.
constexpr uint32_t Bits(int first, int last) {
    return (~0U >> (31 - last)) & (~0U << first);
}

constexpr bool HasAny(uint32_t word, uint32_t mask) {
    return (word & mask) != 0;
}

constexpr bool HasAll(uint32_t word, uint32_t mask) {
    return (word & mask) == mask;
}

// `word` with the bits of `mask` taken from `source`.
template <class Word>
constexpr Word WithBits(Word word, uint32_t mask, uint32_t source) {
    return static_cast<Word>((word & ~mask) | (source & mask));
}
