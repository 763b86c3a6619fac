#pragma once

#include <exception>
#include <functional>

#include "host/control_set.h"
#include "standin/host/loaded_module.h"

namespace standin {

// The printing-preferences dialog: the module's page above OK, Cancel and Apply. It reaches the page only through
// slots. The window has no message loop of its own until `Run`, so a test can drive it step by step.
class SettingsSheet {
public:
    // Shows the sheet with the page activated. In defaults mode the sheet edits the printer's defaults, not one job's
    // settings. Throws std::runtime_error when the module gives no page. The arguments must outlive the sheet.
    SettingsSheet(const LoadedModule& module, CApiDriverHost& host, CApiHostEnvironment& environment,
                  bool defaultsMode = false);
    SettingsSheet(const SettingsSheet&) = delete;
    SettingsSheet& operator=(const SettingsSheet&) = delete;
    ~SettingsSheet();

    HWND Window() const { return m_Window.get(); }
    // Null when the page could not create its dialog.
    HWND PageWindow() const;
    CApiCtrlSetCollection& Collection() const { return *m_Collection; }
    CApiControlSet& Page() const { return *m_pPage; }

    // The three buttons. False: the page refused, and the sheet stays open.
    bool Apply();
    bool Ok();
    void Cancel();
    bool IsOpen() const { return m_bOpen; }

    // Handles the messages that are waiting.
    void PumpMessages();
    // Handles messages until OK or Cancel closes the sheet. Throws what `onApplied` throws.
    void Run();

    // Called after each Apply or OK that the page accepted.
    std::function<void()> onApplied;

private:
    struct DestroyTheWindow {
        void operator()(HWND window) const { DestroyWindow(window); }
    };

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, HWND control);
    void CreateSheetWindow();
    void ArrangeAround(SIZE page);
    void Close();

    // In this order, so that the page goes before the window that holds it.
    std::unique_ptr<std::remove_pointer_t<HWND>, DestroyTheWindow> m_Window;
    UniqueApiObject<CApiCtrlSetCollection> m_Collection;
    CApiControlSet* m_pPage = nullptr;
    bool m_bOpen = false;
    std::exception_ptr m_Failure;  // on its way around the window procedure
};

}  // namespace standin
