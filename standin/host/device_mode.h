#pragma once

#include <new>
#include <span>
#include <vector>

#include "host/private_blocks.h"
#include "host/win32.h"

namespace standin {

// The block of that id in any device mode, or null.
void* FindBlock(DEVMODEW* devMode, uint32_t id);

// Gives each buffer whole pages of its own, so that one can be made unreadable without touching any other memory.
template <class T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <class Other>
    explicit PageAllocator(const PageAllocator<Other>&) {}

    T* allocate(size_t count);
    void deallocate(T* pointer, size_t) { VirtualFree(pointer, 0, MEM_RELEASE); }
    bool operator==(const PageAllocator&) const = default;
};

template <class T>
T* PageAllocator<T>::allocate(size_t count) {
    void* pages = VirtualAlloc(nullptr, count * sizeof(T), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (pages == nullptr)
        throw std::bad_alloc{};
    return static_cast<T*>(pages);
}

// A DEVMODEW followed by private blocks, back to back on four-byte boundaries. A copy has only the contents.
class DeviceMode {
public:
    static constexpr uint16_t kFullDriverExtra = 10172;

    explicit DeviceMode(uint16_t driverExtra = kFullDriverExtra);
    DeviceMode(const DeviceMode& other) : m_Bytes{other.m_Bytes} {}
    DeviceMode& operator=(const DeviceMode& other);
    DeviceMode(DeviceMode&&) = default;
    DeviceMode& operator=(DeviceMode&&) = default;
    ~DeviceMode() = default;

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

    // Takes a new buffer with the same contents, as a host does when it replaces its device mode. The old one stays
    // readable until `SealOldBuffer`, and is freed by the next move.
    void Move();
    // From now until the next move, any access to the buffer held before the last move faults.
    void SealOldBuffer();

    bool operator==(const DeviceMode& other) const { return m_Bytes == other.m_Bytes; }

private:
    using Storage = std::vector<uint8_t, PageAllocator<uint8_t>>;

    Storage m_Bytes;
    Storage m_OldBytes;
};

}  // namespace standin
