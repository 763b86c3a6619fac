// The host's device context, as the font classes see it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/unused_slots.h"
#include "host/win32.h"

// The result of `GetTextMode` that asks for GDI's narrow functions.
inline constexpr uint32_t kAnsiTextMode = 3;

// The host documents no meaning, so the field is named for the rule that reads it.
struct DeviceInfoRecord {
    static constexpr uint16_t kThickensAbove = 1000;

    uint8_t Unread0[96];
    uint16_t ThickeningLevel;

    bool ThickensGlyphs() const { return ThickeningLevel > kThickensAbove; }
};

class CApiDeviceContext {
public:
    WM_UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)
    virtual uint32_t GetTextMode() = 0;                   // 11
    virtual const DeviceInfoRecord* GetDeviceInfo() = 0;  // 12

    uint8_t Unread8[1936] = {};
    // The module writes these four. The host deletes the memory DC.
    HFONT CurrentFont = nullptr;
    HGDIOBJ PreviousObject = nullptr;  // what the last selection displaced
    HGDIOBJ InitialObject = nullptr;   // what the first one displaced
    HDC MemoryDC = nullptr;

protected:
    ~CApiDeviceContext() = default;
};

static_assert(offsetof(DeviceInfoRecord, ThickeningLevel) == 96);

// Every compiler for Windows puts the fields behind the one table pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(CApiDeviceContext, CurrentFont) == 1944);
static_assert(offsetof(CApiDeviceContext, PreviousObject) == 1952);
static_assert(offsetof(CApiDeviceContext, InitialObject) == 1960);
static_assert(offsetof(CApiDeviceContext, MemoryDC) == 1968);
#pragma GCC diagnostic pop
