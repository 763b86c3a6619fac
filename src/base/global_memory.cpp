/*
 * Allocates and locks global memory in one step, so that a caller gets both handle and pointer or
 * neither. LockedGlobal frees its old block before it allocates, so a failed Allocate leaves it
 * empty.
 */
#include "base/global_memory.h"

#include <utility>

bool AllocLockedGlobal(void** data, HGLOBAL* handle, uint32_t size) {
    HGLOBAL block = size != 0 ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size) : nullptr;
    if (block == nullptr)
        return false;
    void* locked = GlobalLock(block);
    if (locked == nullptr) {
        GlobalFree(block);
        return false;
    }
    *data = locked;
    *handle = block;
    return true;
}

void FreeLockedGlobal(HGLOBAL handle) {
    GlobalUnlock(handle);
    GlobalFree(handle);
}

bool LockedGlobal::Allocate(uint32_t size) {
    Free();
    return AllocLockedGlobal(&m_pData, &m_hBlock, size);
}

void LockedGlobal::Free() {
    // Clearing the handle makes a repeated Free harmless.
    if (m_hBlock != nullptr)
        FreeLockedGlobal(std::exchange(m_hBlock, nullptr));
    m_pData = nullptr;
}
