// The interfaces through which the host drives the settings page, and the functions of its user-interface module.
#pragma once

#include "host/driver_host.h"
#include "host/watermark_block.h"

class CApiControlSet;

// Bits of the mask by which the host asks a collection for control sets.
inline constexpr uint8_t kControlSetKindBasic = 1;
inline constexpr uint8_t kControlSetKindPage = 2;

class CApiCtrlSetCollection {
public:
    virtual void* Destroy(uint32_t flags) noexcept = 0;                                                      // 0
    virtual void SetUserValue(uint32_t value) noexcept = 0;                                                  // 1
    virtual uint32_t GetUserValue() noexcept = 0;                                                            // 2
    virtual int32_t GetControlSetCount(uint8_t kindMask) noexcept = 0;                                       // 3
    virtual void SetHostEnvironment(CApiHostEnvironment* environment) noexcept = 0;                          // 4
    virtual CApiControlSet* GetControlSet(uint32_t index, uint8_t kindMask) noexcept = 0;                    // 5
    virtual CApiHostEnvironment* GetHostEnvironment() noexcept = 0;                                          // 6
    virtual void SetHost(CApiDriverHost* host) noexcept = 0;                                                 // 7
    virtual CApiDriverHost* GetHost() noexcept = 0;                                                          // 8
    virtual WatermarkPrivateData* InitPrivateData(CApiDriverHost* host) noexcept = 0;                        // 9
    virtual void Reserved10(void*) noexcept = 0;                                                             // 10
    virtual void Reserved11(void*) noexcept = 0;                                                             // 11
    virtual void AttachHost(CApiDriverHost* host) noexcept = 0;                                              // 12
    virtual void Reserved13(uint32_t) noexcept = 0;                                                          // 13
    virtual void RefreshPrivateData() noexcept = 0;                                                          // 14
    virtual void Reserved15() noexcept = 0;                                                                  // 15
    virtual void Reserved16(void*) noexcept = 0;                                                             // 16
    virtual void ConvertPrivateData(CApiDriverHost* host, DEVMODEW* source, DEVMODEW* target) noexcept = 0;  // 17
    virtual void Reserved18() noexcept = 0;                                                                  // 18
    virtual void* Reserved19() noexcept = 0;                                                                 // 19

protected:
    ~CApiCtrlSetCollection() = default;
};

// Result of `GetParameter` and `SetParameter` for a parameter that the control set does not take.
inline constexpr uint32_t kParameterRefused = 0xFFFFFFFF;

class CApiControlSet {
public:
    virtual void* Destroy(uint32_t flags) noexcept = 0;                                   // 0
    virtual uint32_t GetKind() noexcept = 0;                                              // 1
    virtual uint32_t GetControlSetId() noexcept = 0;                                      // 2
    virtual uint32_t GetTitleId() noexcept = 0;                                           // 3
    virtual uint32_t Reserved4() noexcept = 0;                                            // 4
    virtual const wchar_t* GetTitle() noexcept = 0;                                       // 5
    virtual SIZE* GetDialogSize(SIZE* size) noexcept = 0;                                 // 6
    virtual SIZE* GetDefaultSize(SIZE* size) noexcept = 0;                                // 7
    virtual void SetPosition(int32_t x, int32_t y) noexcept = 0;                          // 8
    virtual void SetExtent(uint32_t x, uint32_t y) noexcept = 0;                          // 9
    virtual uint32_t GetExtentX() noexcept = 0;                                           // 10
    virtual uint32_t GetExtentY() noexcept = 0;                                           // 11
    virtual uint64_t GetUserData() noexcept = 0;                                          // 12
    virtual uint32_t Reserved13(uint8_t) noexcept = 0;                                    // 13
    virtual uint32_t Reserved14(uint16_t) noexcept = 0;                                   // 14
    virtual uint32_t ShowPage(HWND parent) noexcept = 0;                                  // 15: a null parent hides it
    virtual void ActivatePage(uint32_t) noexcept = 0;                                     // 16
    virtual uint32_t ValidateSettings(uint32_t) noexcept = 0;                             // 17: 0 stays on the page
    virtual uint32_t Reserved18() noexcept = 0;                                           // 18
    virtual uint32_t ApplyChanges() noexcept = 0;                                         // 19: 0 is a refusal
    virtual void SetOwner(CApiCtrlSetCollection* owner) noexcept = 0;                     // 20
    virtual CApiCtrlSetCollection* GetOwner() noexcept = 0;                               // 21
    virtual void AttachHost(CApiDriverHost* host) noexcept = 0;                           // 22
    virtual void Reserved23(void*) noexcept = 0;                                          // 23
    virtual uint32_t Reserved24() noexcept = 0;                                           // 24
    virtual void SetDefaultsMode(uint8_t on) noexcept = 0;                                // 25
    virtual uint8_t IsDefaultsMode() noexcept = 0;                                        // 26
    virtual uint32_t GetParameter(uint32_t id, void* data, uint32_t size) noexcept = 0;   // 27
    virtual uint32_t SetParameter(uint32_t id, void** data, uint32_t size) noexcept = 0;  // 28
    virtual uint32_t LeavePage() noexcept = 0;                                            // 29: 0 stays on the page
    virtual uint32_t OnControlCommand(HWND control) noexcept = 0;                         // 30
    virtual void Reserved31() noexcept = 0;                                               // 31
    virtual void Reserved32() noexcept = 0;                                               // 32
    virtual void* Reserved33() noexcept = 0;                                              // 33

protected:
    ~CApiControlSet() = default;
};

// The settings page: a control set with one slot of its own.
class CApiControlSetPage : public CApiControlSet {
public:
    // Both buffers hold 260 characters.
    virtual uint32_t LoadResString(uint32_t id, wchar_t* wide, char* narrow) noexcept = 0;  // 34

protected:
    ~CApiControlSetPage() = default;
};

// Exports of the module that `CApiDriverHost::GetUIModuleHandle` names. Any of them may be missing.
inline constexpr char kSmallHelpExport[] = "CallSmallHelp";
using SmallHelpFunction = void(HWND window, uint32_t helpId, CApiCtrlSetCollection* owner);

inline constexpr char kBigHelpExport[] = "CallBigHelp";
using BigHelpFunction = void(HANDLE item, uint32_t helpId, int32_t controlId, CApiCtrlSetCollection* owner);

inline constexpr char kRelayoutExport[] = "ReLayOutDlg_Controls";
using RelayoutFunction = void(HWND dialog, uint32_t layoutId, CApiCtrlSetCollection* owner);
