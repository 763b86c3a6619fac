#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

constexpr uint16_t SwapBytes16(uint16_t value) {
    return static_cast<uint16_t>((value << 8) | (value >> 8));
}

constexpr uint32_t SwapBytes32(uint32_t value) {
    return (uint32_t{SwapBytes16(static_cast<uint16_t>(value))} << 16) |
           SwapBytes16(static_cast<uint16_t>(value >> 16));
}

// The one way into a font table. Fonts come from documents, so whatever lies outside the table reads as nothing.
class BigEndianReader {
public:
    BigEndianReader() = default;
    explicit BigEndianReader(std::span<const uint8_t> bytes) : m_Bytes{bytes} {}

    size_t Size() const { return m_Bytes.size(); }

    // As many of the bytes as there are.
    std::span<const uint8_t> Bytes(size_t offset, size_t count) const {
        const std::span<const uint8_t> rest = m_Bytes.subspan(offset < Size() ? offset : Size());
        return count < rest.size() ? rest.first(count) : rest;
    }

    std::optional<uint16_t> U16(size_t offset) const { return Read(offset, SwapBytes16); }
    std::optional<uint32_t> U32(size_t offset) const { return Read(offset, SwapBytes32); }

    // The part of the table that the 16-bit offset stored at `offset` points to.
    BigEndianReader Follow(size_t offset) const {
        const std::optional<uint16_t> target = U16(offset);
        return target ? BigEndianReader{Bytes(*target, Size())} : BigEndianReader{};
    }

private:
    template <class Number>
    std::optional<Number> Read(size_t offset, Number (*swap)(Number)) const {
        Number stored = 0;
        const std::span<const uint8_t> bytes = Bytes(offset, sizeof stored);
        if (bytes.size() < sizeof stored)
            return std::nullopt;
        std::memcpy(&stored, bytes.data(), sizeof stored);
        return swap(stored);
    }

    std::span<const uint8_t> m_Bytes;
};
