#pragma once

#include <span>
#include <vector>

#include "host/private_blocks.h"
#include "host/win32.h"

namespace standin {

// The block of that id in any device mode, or null.
void* FindBlock(DEVMODEW* devMode, uint32_t id);

// A DEVMODEW followed by private blocks, back to back on four-byte boundaries.
class DeviceMode {
public:
    static constexpr uint16_t kFullDriverExtra = 10172;

    explicit DeviceMode(uint16_t driverExtra = kFullDriverExtra);

    DEVMODEW* Public() { return reinterpret_cast<DEVMODEW*>(m_Bytes.data()); }
    std::span<uint8_t> Bytes() { return m_Bytes; }

    template <class Block>
    Block* Find(uint32_t id) {
        return static_cast<Block*>(FindBlock(Public(), id));
    }

    // Takes the size from the block's header, as the real host does. False when there is no room.
    bool Add(const void* block);
    // Adds a zero-filled block.
    template <class Block>
    Block* Create(uint16_t id) {
        Block block{};
        block.Header = {.Signature = {'h', 'o', 's', 't'},
                        .BlockId = id,
                        .MustBeZero = 0,
                        .Version = 1,
                        .Reserved = {},
                        .BlockSize = sizeof block};
        Add(&block);
        return Find<Block>(id);
    }
    // Moves the blocks behind it forward.
    void Remove(uint32_t id);

    // The same device mode for an ANSI host.
    std::vector<uint8_t> ToAnsi();

    bool operator==(const DeviceMode&) const = default;

private:
    std::vector<uint8_t> m_Bytes;
};

}  // namespace standin
