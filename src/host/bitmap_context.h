// The host's objects that decide where the module's bitmap object keeps its pixels.
#pragma once

#include <cstdint>

#include "host/unused_slots.h"

// The fallback mode that lets a bitmap shrink to a band of rows when memory is short.
inline constexpr uint32_t kAllowBandFallback = 0xFFFFFFFF;

class CApiBitmapTarget {
public:
    WM_UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)
    WM_UNUSED_DECADE(1)
    WM_UNUSED_DECADE(2)
    WM_UNUSED_DECADE(3)
    WM_UNUSED_DECADE(4)
    WM_UNUSED_SLOTS(50, 51)
    virtual bool UseDibSection() = 0;  // 52: false asks for plain memory

protected:
    ~CApiBitmapTarget() = default;
};

class CApiBitmapContext {
public:
    WM_UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
    virtual CApiBitmapTarget* GetTarget() = 0;  // 16

protected:
    ~CApiBitmapContext() = default;
};
