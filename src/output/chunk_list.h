#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Copies of byte ranges, kept back to back in the order of their arrival.
class ChunkList {
public:
    void Reserve(size_t totalSize) { m_Bytes.reserve(totalSize); }
    void Append(std::span<const std::byte> chunk) { m_Bytes.insert(m_Bytes.end(), chunk.begin(), chunk.end()); }
    size_t TotalSize() const { return m_Bytes.size(); }
    // Valid until the list changes.
    std::span<const std::byte> Gather() const { return m_Bytes; }
    void Free() { m_Bytes = std::vector<std::byte>{}; }

private:
    std::vector<std::byte> m_Bytes;
};
