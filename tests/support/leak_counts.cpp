/*
 * Counts the GDI objects, windows and heap blocks that exist at the moment of the call, each by a
 * full walk.
 */
#include "tests/support/leak_counts.h"

#include <windows.h>

#include <algorithm>
#include <span>

// Wine's GetGuiResources always answers 0, so every possible handle is tried instead.
int CountGdiObjects() {
    int count = 0;
    for (uintptr_t handle = 1; handle < 0x10000; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0 ? 1 : 0;
    return count;
}

int CountWindows() {
    int count = 0;
    const auto countOwn = [](HWND window, LPARAM total) -> BOOL {
        // The desktop's descendants come from all processes, so the thread id picks out this
        // thread's own.
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            ++*reinterpret_cast<int*>(total);
        return TRUE;
    };
    EnumChildWindows(GetDesktopWindow(), countOwn, reinterpret_cast<LPARAM>(&count));
    return count;
}

size_t CountHeapBlocks() {
    HANDLE heaps[64];
    const size_t heapCount = std::min<size_t>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    size_t count = 0;
    for (HANDLE heap : std::span{heaps, heapCount}) {
        // Other threads cannot change the heap while it is being walked.
        HeapLock(heap);
        // A zeroed entry starts HeapWalk at the beginning, and each call goes on from the entry
        // before.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            count += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? 1 : 0;
        HeapUnlock(heap);
    }
    return count;
}
