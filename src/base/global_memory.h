// Movable, zero-filled global memory that stays locked while it is in use.
#pragma once

#include <windows.h>

#include <cstdint>

// False for size 0 or on failure; nothing stays allocated then.
bool AllocLockedGlobal(void** data, HGLOBAL* handle, uint32_t size);
void FreeLockedGlobal(HGLOBAL handle);

class LockedGlobal {
public:
    LockedGlobal() = default;
    explicit LockedGlobal(uint32_t size) { Allocate(size); }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    ~LockedGlobal() { Free(); }

    // Replaces the block that it holds.
    bool Allocate(uint32_t size);
    void Free();

    void* get() const { return m_pData; }
    explicit operator bool() const { return m_pData != nullptr; }

private:
    HGLOBAL m_hBlock = nullptr;
    void* m_pData = nullptr;
};
