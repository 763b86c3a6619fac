/*
 * Reserves whole pages plus one, commits all but the last, and hands out the end of the committed
 * part.
 */
#include "tests/support/guarded_buffer.h"

#include <windows.h>

#include <algorithm>
#include <new>

GuardedBuffer::GuardedBuffer(size_t size) {
    constexpr size_t kPageSize = 4096;
    // Size 0 still gets a page: 0 and 520 give 4096 bytes, 4096 gives 8192.
    const size_t usable = (size / kPageSize + 1) * kPageSize;
    m_pPages = VirtualAlloc(nullptr, usable + kPageSize, MEM_RESERVE, PAGE_NOACCESS);
    if (m_pPages == nullptr || VirtualAlloc(m_pPages, usable, MEM_COMMIT, PAGE_READWRITE) == nullptr)
        throw std::bad_alloc{};
    m_Bytes = std::span{static_cast<uint8_t*>(m_pPages), usable}.last(size);
}

GuardedBuffer::GuardedBuffer(std::span<const uint8_t> contents) : GuardedBuffer{contents.size()} {
    std::ranges::copy(contents, m_Bytes.begin());
}

GuardedBuffer::~GuardedBuffer() {
    VirtualFree(m_pPages, 0, MEM_RELEASE);
}
