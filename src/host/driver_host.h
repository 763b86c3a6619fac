// The driver host's two interfaces. The host owns the objects and every record and text that they return; any
// pointer result may be null.
#pragma once

#include "host/device_records.h"
#include "host/driver_settings.h"
#include "host/host_info.h"
#include "host/languages.h"
#include "host/unused_slots.h"
#include "host/win32.h"

// Results of `CApiDriverHost::GetSaveMode`. With the first, Apply saves no list into a read-only user store.
inline constexpr uint32_t kSaveModeNoList = 1;
inline constexpr uint32_t kSaveModeAnsi = 3;

// A stored value has a registry type (REG_DWORD, ...) and is read in two calls: its size with a null buffer, then
// its data. Arguments named `zero` are always 0.
class CApiDriverHost {
public:
    // clang-format off
    WM_UNUSED_SLOTS(0, 1)
    virtual bool CanChangeSettings() = 0;                                                                    // 2
    virtual const wchar_t* GetHelpFileName() = 0;                                                            // 3
    virtual const wchar_t* GetDriverDirectory() = 0;                                                         // 4
    WM_UNUSED_SLOTS(5)
    virtual const wchar_t* GetModelName() = 0;                                                               // 6
    WM_UNUSED_SLOTS(7)
    virtual const wchar_t* GetPrinterName() = 0;                                                             // 8
    WM_UNUSED_SLOTS(9, 10)
    virtual uint32_t GetSaveMode() = 0;                                                                      // 11
    virtual DEVMODEW* GetDevMode() = 0;                                                                      // 12
    WM_UNUSED_SLOTS(13)
    virtual uint32_t GetDevModeSize() = 0;                                                                   // 14
    WM_UNUSED_SLOTS(15, 16)
    // The block's PrivateBlockHeader, in the current device mode; its fields follow the header.
    virtual void* FindPrivateBlock(uint32_t id, uintptr_t zero) = 0;                                         // 17
    WM_UNUSED_SLOTS(18)
    // Copies Header.BlockSize bytes from `block` into the current device mode.
    virtual void AddPrivateBlock(const void* block) = 0;                                                     // 19
    WM_UNUSED_SLOTS(20)
    // Tables of device_records.h.
    virtual const void* GetTableEntry(uint32_t table, uint32_t index) = 0;                                   // 21
    virtual uint32_t GetTableCount(uint32_t table) = 0;                                                      // 22
    virtual void RemovePrivateBlock(uint32_t id, uintptr_t zero) = 0;                                        // 23
    WM_UNUSED_SLOTS(24, 25, 26, 27, 28, 29, 30, 31)
    virtual DEVMODEW* GetDefaultDevModeW() = 0;                                                              // 32
    virtual DEVMODEA* GetDefaultDevModeA() = 0;                                                              // 33
    WM_UNUSED_SLOTS(34)
    virtual void* FindPrivateBlockIn(DEVMODEW* devMode, uint32_t id, uintptr_t zero) = 0;                    // 35
    virtual bool GetUserStoreValue(const char* name, void* buffer, uint32_t* size) = 0;                      // 36
    virtual void SetUserStoreValue(const char* name, uint32_t type, const void* data, uint32_t size) = 0;    // 37
    WM_UNUSED_SLOTS(38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52)
    virtual bool IsUserStoreReadOnly() = 0;                                                                  // 53
    WM_UNUSED_SLOTS(54, 55, 56, 57, 58, 59, 60, 61)
    // Whether the image file, its path in capitals, may be printed.
    virtual bool CheckFilePath(const wchar_t* path, uintptr_t zero) = 0;                                     // 62
    WM_UNUSED_SLOTS(63, 64, 65, 66, 67)
    virtual HostInfoRecord* GetHostInfo() = 0;                                                               // 68
    WM_UNUSED_SLOTS(69, 70)
    // Both in device pixels.
    virtual void GetDeviceExtent(SIZE* dots, uintptr_t zero1, uintptr_t zero2) = 0;                          // 71
    virtual void GetPageSize(SIZE* pixels, uintptr_t zero) = 0;                                              // 72
    WM_UNUSED_SLOTS(73, 74, 75)
    virtual DriverSettingsRecord* GetDriverSettings() = 0;                                                   // 76
    virtual const DeviceCapabilityRecord* GetDeviceRecord() = 0;                                             // 77
    WM_UNUSED_SLOTS(78)
    virtual const PaperSizeRecord* GetPaperRecord() = 0;                                                     // 79
    WM_UNUSED_SLOTS(80, 81, 82, 83)
    virtual const OptionRecord* GetOptionRecord() = 0;                                                       // 84
    WM_UNUSED_SLOTS(85, 86, 87, 88, 89, 90, 91, 92)
    virtual UiLanguageCode GetUILanguage() = 0;                                                              // 93
    // The length, or 0 or less when there is no such string. The capacity is in characters.
    virtual int32_t LoadString(uint32_t id, wchar_t* buffer, uint32_t capacity,
                               uintptr_t zero1, uintptr_t zero2, uintptr_t zero3) = 0;                       // 94
    WM_UNUSED_SLOTS(95, 96, 97)
    virtual void* FindPrivateBlockInDevMode(DEVMODEW* devMode, uint32_t id) = 0;                             // 98
    WM_UNUSED_SLOTS(99)
    WM_UNUSED_DECADE(10)
    WM_UNUSED_SLOTS(110, 111, 112, 113, 114, 115)
    virtual void SetSharedValue(const char* name, const void* data, uint32_t type, uint32_t size) = 0;       // 116
    virtual bool GetSharedValue(const char* name, void* buffer, uint32_t* size) = 0;                         // 117
    WM_UNUSED_SLOTS(118, 119, 120, 121)
    virtual HMODULE GetUIModuleHandle() = 0;                                                                 // 122
    WM_UNUSED_SLOTS(123, 124, 125, 126)
    // A handle of the user's store, through which the list is written.
    virtual HANDLE GetUserStoreKey() = 0;                                                                    // 127
    virtual void SetUserValueInKey(const char* name, uint32_t type, const void* data, uint32_t size,
                                   HANDLE key) = 0;                                                          // 128
    WM_UNUSED_SLOTS(129)
    WM_UNUSED_DECADE(13) WM_UNUSED_DECADE(14) WM_UNUSED_DECADE(15) WM_UNUSED_DECADE(16)
    WM_UNUSED_DECADE(17) WM_UNUSED_DECADE(18) WM_UNUSED_DECADE(19) WM_UNUSED_DECADE(20)
    WM_UNUSED_SLOTS(210, 211, 212, 213, 214)
    virtual bool IsLargeUIFont() = 0;                                                                        // 215
    virtual bool IsExtraLargeUIFont() = 0;                                                                   // 216
    // clang-format on

protected:
    ~CApiDriverHost() = default;
};

// Result of `CApiHostEnvironment::GetUIMode`: the password dialog checks and erases the password itself. Any other
// value is the ordinary mode.
inline constexpr uint32_t kUiModeVerifyPassword = 9999;

// Results of `CApiHostEnvironment::GetHostKind`. An ANSI host takes the page's texts narrow and its default device mode
// through `GetDefaultDevModeA`; any other value is a wide host.
inline constexpr uint32_t kHostKindClassicFonts = 1;
inline constexpr uint32_t kHostKindAnsi = 3;

class CApiHostEnvironment {
public:
    WM_UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)
    WM_UNUSED_SLOTS(10, 11, 12, 13, 14, 15, 16)
    virtual uint32_t GetUIMode() = 0;  // 17
    WM_UNUSED_SLOTS(18, 19, 20, 21, 22, 23)
    virtual uint32_t GetHostKind() = 0;  // 24

protected:
    ~CApiHostEnvironment() = default;
};
