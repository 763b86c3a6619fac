#pragma once

#include <cstdint>
#include <span>

// Zero-filled memory that ends where an inaccessible page begins, so that an overrun crashes at once.
class GuardedBuffer {
public:
    explicit GuardedBuffer(size_t size);
    explicit GuardedBuffer(std::span<const uint8_t> contents);
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;
    ~GuardedBuffer();

    std::span<uint8_t> Bytes() const { return m_Bytes; }

    template <class T>
    T* As() const {
        return reinterpret_cast<T*>(m_Bytes.data());
    }

private:
    void* m_pPages;
    std::span<uint8_t> m_Bytes;
};
