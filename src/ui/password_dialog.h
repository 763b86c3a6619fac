// The dialog that asks for the settings password. It hands the entry to the host's info record, except in the host's
// verification mode, where it checks the entry itself and erases the stored password on a match.
#pragma once

#include "ui/base_dialog.h"
#include "ui/rules/stored_password.h"

class CIDTrkPsdConfDlg final : public BaseDlg {
public:
    // Results of `DoModal`.
    static constexpr uint32_t kCancelled = 0;
    static constexpr uint32_t kAccepted = 1;
    static constexpr uint32_t kNotCreated = 0xFFFFFFFF;

    CIDTrkPsdConfDlg();
    ~CIDTrkPsdConfDlg() override;

    uint32_t DoModal(HWND parent, DriverSettingsRecord* settings, CApiCtrlSetCollection* owner);
    uint32_t GetTemplateId();

    std::string_view EnteredText() const { return m_EnteredText.View(); }
    bool ErasedPassword() const { return m_bErased; }

    // 1 when help was shown.
    uint32_t OnContextHelp(HWND window, uint32_t helpId) const;

private:
    static INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    uint32_t OnInitDialog(HWND window);
    uint32_t OnCommand(HWND window, WPARAM wParam);
    // 1 when the entry was taken or the password erased.
    uint32_t OnDestroy(HWND window);
    uint32_t LoadStrings();
    HFONT GetDialogFont(HWND window);
    void CaptureEntry(HWND window);
    bool VerifyAndErase();

    UniqueFont m_hEditFont;
    wchar_t m_Title[kTextCapacity] = {};
    HWND m_hDlg = nullptr;
    bool m_bAccepted = false;
    bool m_bErased = false;
    char m_TitleA[kTextCapacity] = {};
    wchar_t m_Message[kTextCapacity] = {};
    PasswordText m_EnteredText;
};

// The dialog that is being shown, for its window procedure.
extern CIDTrkPsdConfDlg* g_pPasswordDlg;
