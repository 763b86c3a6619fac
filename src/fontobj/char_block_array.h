#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A growable array of blocks of wide characters. A block stays where it is while the array grows.
class CharBlockArray {
public:
    static constexpr int32_t kAppend = -1;

    // Inserts at least one block before `index`, or at the end when there is no such index. Gives the first new
    // block, which is null without `allocate`. When memory runs out it gives null and changes nothing.
    wchar_t* InsertBlocks(int32_t count, int32_t blockSize, int32_t index, bool allocate, bool clear);

    int32_t GetCount() const { return static_cast<int32_t>(m_Blocks.size()); }
    int32_t LastIndex() const { return GetCount() - 1; }
    std::span<wchar_t> GetBlock(int32_t index) const;

    void RemoveAll() { m_Blocks = std::vector<Block>{}; }
    void Destroy() { RemoveAll(); }

private:
    struct Block {
        std::unique_ptr<wchar_t[]> characters;
        size_t capacity = 0;
    };

    static Block AllocateBlock(int32_t size, bool clear);

    std::vector<Block> m_Blocks;
};
