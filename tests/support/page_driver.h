#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "host/resource_ids.h"
#include "standin/host/driver_host.h"
#include "standin/host/settings_sheet.h"

struct PageOptions {
    uint32_t hostKind = 0;
    uint32_t uiMode = 0;
    bool defaultsMode = false;
    std::wstring moduleDirectory = standin::ProgramDirectory();
};

// Opens the real page, through VlWMark.dll, in the stand-in's sheet, and works it by messages as a user would:
//
//     standin::DriverHost host;
//     PageDriver page{host};
//     page.Click(IDC_NEW);
//     page.Type(IDC_TEXT, L"SECRET");
//     page.Click(IDC_SAVE);
//     EXPECT_TRUE(page.Apply());
//
// An action on a disabled or hidden control fails the test, since no user could take it. Every action ends by handling
// the messages that are waiting. Queue the answers to message boxes beforehand, with `ModalDialogs`.
class PageDriver {
public:
    explicit PageDriver(standin::DriverHost& host, const PageOptions& options = {});

    standin::SettingsSheet& Sheet() { return *m_Sheet; }
    CApiControlSet& Page() { return m_Sheet->Page(); }
    HWND Window() const { return m_Sheet->PageWindow(); }
    // A control of the page, a tool button on the preview, or a control of the sheet. Null when there is none.
    HWND Item(int id) const;

    // The user
    void Focus(int id);
    // A button, a check box, a style button, a tool button or the lock icon.
    void Click(int id);
    // Replaces the edit's text, key by key.
    void Type(int id, std::wstring_view text);
    // Types behind the edit's text.
    void Append(int id, std::wstring_view text);
    // Replaces the edit's text in one change.
    void Paste(int id, const std::wstring& text);
    // Focuses the control and presses a virtual key, which passes through the sheet's keyboard handling, while the
    // modifiers (MOD_ALT, MOD_CONTROL, MOD_SHIFT) are held.
    void PressKey(int id, UINT key, UINT modifiers = 0);
    void Pick(int id, int index);
    void Pick(int id, std::wstring_view text);
    // One step of a spin control. Positive is the up arrow; a held arrow steps by 5, then by 20.
    void Spin(int spinId, int step);
    // With the left button down. The points count from the preview's top left corner.
    void Drag(POINT from, POINT to);
    POINT PreviewCenter() const;

    // The host
    // Puts the device mode into a new buffer, whose old one then faults (`DriverHost::MoveDevMode`).
    void MoveDevMode();
    // Another page of the host copies a preset into the device mode (`DriverHost::CopyPreset`), then this one shows.
    void CopyPreset(const standin::DeviceMode& preset);
    // The host's other pages may have moved the device mode meanwhile, and so it does now and then before it activates.
    void Activate();
    bool Leave();
    // `ValidateSettings`, then `ApplyChanges`.
    bool Apply();
    // Destroys the page without applying it. The module stays loaded.
    void Close();
    // Closes the page if it is open, and opens a new one on the same host.
    void Reopen();

    // A WM_COMMAND as from that control, whatever its state.
    void Command(int id, int notification = BN_CLICKED);
    void Pump() { m_Sheet->PumpMessages(); }

    // What the user sees
    std::wstring Text(int id) const;  // of a combo box: its selected entry
    int Number(int id) const;
    std::vector<std::wstring> Items(int id) const;
    int Selection(int id) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    bool IsChecked(int id) const;
    // A style button that the toolbar highlights as under the mouse or the keyboard.
    bool IsHot(int id) const;
    int FocusedId() const;

    standin::HostEnvironment environment;

private:
    // The control with the focus on it, or null after failing the test.
    HWND Reach(int id);
    void SendCharacters(HWND edit, std::wstring_view text);
    LRESULT StyleButtonState(int id) const;

    standin::DriverHost& m_Host;
    std::minstd_rand m_MoveChance{1};
    bool m_bDefaultsMode;
    standin::LoadedModule m_Module;
    std::optional<standin::SettingsSheet> m_Sheet;
};
