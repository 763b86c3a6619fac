#include "fontobj/char_block_array.h"

#include <algorithm>
#include <iterator>

#include "base/exception_barrier.h"

wchar_t* CharBlockArray::InsertBlocks(int32_t count, int32_t blockSize, int32_t index, bool allocate, bool clear) {
    return CatchOutOfMemory(nullptr, [&] {
        std::vector<Block> added(static_cast<size_t>(std::max(count, 1)));
        if (allocate)
            std::ranges::generate(added, [&] { return AllocateBlock(blockSize, clear); });
        const auto place = index < 0 || index > GetCount() ? m_Blocks.end() : m_Blocks.begin() + index;
        const auto first = m_Blocks.insert(place, std::move_iterator{added.begin()}, std::move_iterator{added.end()});
        return first->characters.get();
    });
}

std::span<wchar_t> CharBlockArray::GetBlock(int32_t index) const {
    const Block& block = m_Blocks[static_cast<size_t>(index)];
    return {block.characters.get(), block.capacity};
}

// A size below 2 has room for a terminator only.
CharBlockArray::Block CharBlockArray::AllocateBlock(int32_t size, bool clear) {
    const size_t length = static_cast<size_t>(std::max(size, 1));
    return {clear ? std::make_unique<wchar_t[]>(length) : std::make_unique_for_overwrite<wchar_t[]>(length),
            size < 2 ? 0 : length};
}
