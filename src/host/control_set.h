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
    virtual void* Destroy(uint32_t flags) = 0;                                                      // 0
    virtual void SetUserValue(uint32_t value) = 0;                                                  // 1
    virtual uint32_t GetUserValue() = 0;                                                            // 2
    virtual int32_t GetControlSetCount(uint8_t kindMask) = 0;                                       // 3
    virtual void SetHostEnvironment(CApiHostEnvironment* environment) = 0;                          // 4
    virtual CApiControlSet* GetControlSet(uint32_t index, uint8_t kindMask) = 0;                    // 5
    virtual CApiHostEnvironment* GetHostEnvironment() = 0;                                          // 6
    virtual void SetHost(CApiDriverHost* host) = 0;                                                 // 7
    virtual CApiDriverHost* GetHost() = 0;                                                          // 8
    virtual WatermarkPrivateData* InitPrivateData(CApiDriverHost* host) = 0;                        // 9
    virtual void Reserved10(void*) = 0;                                                             // 10
    virtual void Reserved11(void*) = 0;                                                             // 11
    virtual void AttachHost(CApiDriverHost* host) = 0;                                              // 12
    virtual void Reserved13(uint32_t) = 0;                                                          // 13
    virtual void RefreshPrivateData() = 0;                                                          // 14
    virtual void Reserved15() = 0;                                                                  // 15
    virtual void Reserved16(void*) = 0;                                                             // 16
    virtual void ConvertPrivateData(CApiDriverHost* host, DEVMODEW* source, DEVMODEW* target) = 0;  // 17
    virtual void Reserved18() = 0;                                                                  // 18
    virtual void* Reserved19() = 0;                                                                 // 19

protected:
    ~CApiCtrlSetCollection() = default;
};

// Result of `GetParameter` and `SetParameter` for a parameter that the control set does not take.
inline constexpr uint32_t kParameterRefused = 0xFFFFFFFF;

class CApiControlSet {
public:
    virtual void* Destroy(uint32_t flags) = 0;                                   // 0
    virtual uint32_t GetKind() = 0;                                              // 1
    virtual uint32_t GetControlSetId() = 0;                                      // 2
    virtual uint32_t GetTitleId() = 0;                                           // 3
    virtual uint32_t Reserved4() = 0;                                            // 4
    virtual const wchar_t* GetTitle() = 0;                                       // 5
    virtual SIZE* GetDialogSize(SIZE* size) = 0;                                 // 6
    virtual SIZE* GetDefaultSize(SIZE* size) = 0;                                // 7
    virtual void SetPosition(int32_t x, int32_t y) = 0;                          // 8
    virtual void SetExtent(uint32_t x, uint32_t y) = 0;                          // 9
    virtual uint32_t GetExtentX() = 0;                                           // 10
    virtual uint32_t GetExtentY() = 0;                                           // 11
    virtual uint64_t GetUserData() = 0;                                          // 12
    virtual uint32_t Reserved13(uint8_t) = 0;                                    // 13
    virtual uint32_t Reserved14(uint16_t) = 0;                                   // 14
    virtual uint32_t ShowPage(HWND parent) = 0;                                  // 15: a null parent hides it
    virtual void ActivatePage(uint32_t) = 0;                                     // 16
    virtual uint32_t ValidateSettings(uint32_t) = 0;                             // 17: 0 stays on the page
    virtual uint32_t Reserved18() = 0;                                           // 18
    virtual uint32_t ApplyChanges() = 0;                                         // 19: 0 is a refusal
    virtual void SetOwner(CApiCtrlSetCollection* owner) = 0;                     // 20
    virtual CApiCtrlSetCollection* GetOwner() = 0;                               // 21
    virtual void AttachHost(CApiDriverHost* host) = 0;                           // 22
    virtual void Reserved23(void*) = 0;                                          // 23
    virtual uint32_t Reserved24() = 0;                                           // 24
    virtual void SetDefaultsMode(uint8_t on) = 0;                                // 25
    virtual uint8_t IsDefaultsMode() = 0;                                        // 26
    virtual uint32_t GetParameter(uint32_t id, void* data, uint32_t size) = 0;   // 27
    virtual uint32_t SetParameter(uint32_t id, void** data, uint32_t size) = 0;  // 28
    virtual uint32_t LeavePage() = 0;                                            // 29: 0 stays on the page
    virtual uint32_t OnControlCommand(HWND control) = 0;                         // 30
    virtual void Reserved31() = 0;                                               // 31
    virtual void Reserved32() = 0;                                               // 32
    virtual void* Reserved33() = 0;                                              // 33

protected:
    ~CApiControlSet() = default;
};

// Exports of the module that `CApiDriverHost::GetUIModuleHandle` names. Any of them may be missing.
inline constexpr char kSmallHelpExport[] = "CallSmallHelp";
using SmallHelpFunction = void(HWND window, uint32_t helpId, CApiCtrlSetCollection* owner);

inline constexpr char kBigHelpExport[] = "CallBigHelp";
using BigHelpFunction = void(HANDLE item, uint32_t helpId, int32_t controlId, CApiCtrlSetCollection* owner);

inline constexpr char kRelayoutExport[] = "ReLayOutDlg_Controls";
using RelayoutFunction = void(HWND dialog, uint32_t layoutId, CApiCtrlSetCollection* owner);
