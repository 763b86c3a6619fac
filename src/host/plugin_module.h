// The interface through which the host learns who the module is.
#pragma once

#include <cstdint>

#include "host/win32.h"

// Kinds of `CApiPlugInModule_110::GetInfo`.
inline constexpr uint32_t kInfoModuleName = 1;   // narrow
inline constexpr uint32_t kInfoDisplayName = 2;  // wide
inline constexpr uint32_t kInfoDescription = 3;  // wide
inline constexpr uint32_t kInfoTextCapacity = 260;

// Keys of `CApiPlugInModule_110::SetHostData`.
inline constexpr uint32_t kHostDataDriverHost = 1;
inline constexpr uint32_t kHostDataResourceModule = 2;

// The caller owns the bitmaps. The free function frees memory by the module's allocator; the reserved slots answer 0,
// and `LoadPngBitmap` ignores its arguments.
class CApiPlugInModule_110 {
public:
    using FreeFunction = void (*)(void* memory);

    virtual uint32_t Reserved0() noexcept = 0;                                // 0
    virtual FreeFunction GetFreeFunction() noexcept = 0;                      // 1
    virtual void* Destroy(uint32_t flags) noexcept = 0;                       // 2
    virtual uint32_t GetInfo(uint32_t kind, void* buffer) noexcept = 0;       // 3
    virtual HBITMAP LoadBitmap() noexcept = 0;                                // 4
    virtual void SetHostData(uint32_t /*key*/, void** /*value*/) noexcept {}  // 5
    virtual uint32_t Reserved6(void*) noexcept = 0;                           // 6
    virtual uint32_t Reserved7(void*) noexcept = 0;                           // 7
    virtual HBITMAP LoadPngBitmap(uint32_t, uint32_t) noexcept = 0;           // 8

protected:
    ~CApiPlugInModule_110() = default;
};
