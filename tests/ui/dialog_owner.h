/*
 * Gives the dialog tests an owner that leads to a scripted host, and real but hidden windows to
 * work on. A test sets up host and environment, passes the owner's address to a page, and reads
 * the same objects afterwards. BareDialog supplies the window handles, and FontOf reads back what
 * a page did to a control.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/control_set.h"
#include "host/resource_ids.h"
#include "standin/host/driver_host.h"
#include "standin/host/loaded_module.h"

// The least that a dialog needs of the collection: the way to the host.
class DialogOwner final : public CApiCtrlSetCollection {
public:
    // Both getters follow reachable, so clearing it takes away host and environment together.
    CApiDriverHost* GetHost() noexcept override { return reachable ? &host : nullptr; }
    CApiHostEnvironment* GetHostEnvironment() noexcept override { return reachable ? &environment : nullptr; }

    // Takes effect at the next read of the info record; a page may switch the flag off again.
    void Override(UiLanguageCode language) {
        host.info.LanguageOverrideOn = 1;
        host.info.LanguageOverride = language;
    }

    standin::DriverHost host;
    standin::HostEnvironment environment;
    bool reachable = true;

private:
    // Deletes nothing: the owner is a plain object of the test, which ends its life.
    void* Destroy(uint32_t) noexcept override { return this; }
    void SetUserValue(uint32_t) noexcept override {}
    uint32_t GetUserValue() noexcept override { return 0; }
    int32_t GetControlSetCount(uint8_t) noexcept override { return 0; }
    void SetHostEnvironment(CApiHostEnvironment*) noexcept override {}
    CApiControlSet* GetControlSet(uint32_t, uint8_t) noexcept override { return nullptr; }
    void SetHost(CApiDriverHost*) noexcept override {}
    WatermarkPrivateData* InitPrivateData(CApiDriverHost*) noexcept override { return nullptr; }
    void Reserved10(void*) noexcept override {}
    void Reserved11(void*) noexcept override {}
    void AttachHost(CApiDriverHost*) noexcept override {}
    void Reserved13(uint32_t) noexcept override {}
    void RefreshPrivateData() noexcept override {}
    void Reserved15() noexcept override {}
    void Reserved16(void*) noexcept override {}
    void ConvertPrivateData(CApiDriverHost*, DEVMODEW*, DEVMODEW*) noexcept override {}
    void Reserved18() noexcept override {}
    void* Reserved19() noexcept override { return nullptr; }
};

// A hidden window made from one of the stand-in's templates, with no code behind it.
class BareDialog {
public:
    // The frame must exist first, because it is the dialog's parent; the declaration order of the
    // members ensures that.
    explicit BareDialog(int templateId)
        : m_Frame{CreateWindowW(L"Static", L"", WS_POPUP, 40, 30, 900, 700, nullptr, nullptr, nullptr, nullptr)},
          m_Window{CreateDialogW(standin::ResourceModule(), MAKEINTRESOURCEW(templateId), m_Frame, nullptr)} {
        EXPECT_NE(m_Window, nullptr);
    }
    BareDialog(const BareDialog&) = delete;
    BareDialog& operator=(const BareDialog&) = delete;
    // Destroying the frame takes the dialog with it.
    ~BareDialog() { DestroyWindow(m_Frame); }

    operator HWND() const { return m_Window; }

private:
    HWND m_Frame;
    HWND m_Window;
};

// If the control has no font set, WM_GETFONT gives null, GetObjectW fails and the result stays all
// zero.
inline LOGFONTW FontOf(HWND dialog, int id) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, id, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}
