#include "ui/password_dialog.h"

#include "base/code_page.h"
#include "base/exception_barrier.h"
#include "base/window_procedure.h"
#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"
#include "ui/host_help.h"
#include "ui/window_subclass.h"

namespace {

constexpr WPARAM kLongestEntry = 16;

constexpr ControlText kLabels[] = {{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}, {IDC_PASSWORD_LABEL, IDS_PASSWORD_LABEL}};

constexpr HelpContext kHelpContexts[] = {
    {IDC_PASSWORD_LABEL, 893}, {IDC_PASSWORD, 893}, {IDOK, 124}, {IDCANCEL, 125}, {0, 0},
};

// The entry is set in a Western font under these languages.
bool NeedsEditFont(UiLanguageCode language) {
    const uint8_t primary = PrimaryLanguage(language);
    return primary == LANG_JAPANESE || primary == kLangSimplifiedChinese || primary == kLangTraditionalChinese;
}

}  // namespace

CIDTrkPsdConfDlg* g_pPasswordDlg = nullptr;

CIDTrkPsdConfDlg::CIDTrkPsdConfDlg() {
    g_pPasswordDlg = this;
}

CIDTrkPsdConfDlg::~CIDTrkPsdConfDlg() {
    if (g_pPasswordDlg == this)
        g_pPasswordDlg = nullptr;
}

uint32_t CIDTrkPsdConfDlg::DoModal(HWND parent, DriverSettingsRecord* settings, CApiCtrlSetCollection* owner) {
    Init(parent, settings, owner);
    g_pPasswordDlg = this;
    // A null module would stand for the application, which may have a dialog of the same id.
    if (m_hUIModule == nullptr)
        return kNotCreated;
    return static_cast<uint32_t>(DialogBoxFor<DialogProc>(m_hUIModule, MAKEINTRESOURCEW(GetTemplateId()), parent));
}

uint32_t CIDTrkPsdConfDlg::GetTemplateId() {
    m_pHostInfo = AskHost(m_pOwner, &CApiDriverHost::GetHostInfo);
    const uint8_t language = PrimaryLanguage(RequestedLanguage());
    return language == LANG_ARABIC || language == LANG_HEBREW ? IDD_PASSWORD_RTL : IDD_PASSWORD;
}

INT_PTR CIDTrkPsdConfDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (GetWindowLongPtrW(window, GWLP_USERDATA) == 0)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(g_pPasswordDlg));
    auto* dialog = UserDataOf<CIDTrkPsdConfDlg>(window);
    if (dialog == nullptr)
        return FALSE;
    return dialog->HandleMessage(window, message, wParam, lParam);
}

INT_PTR CIDTrkPsdConfDlg::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(window);
        case WM_COMMAND:
            return OnCommand(window, wParam);
        case WM_CONTEXTMENU:
            OnContextHelp(reinterpret_cast<HWND>(wParam), IDD_PASSWORD);
            return TRUE;
        case WM_HELP:
            ShowBigHelp(reinterpret_cast<const HELPINFO*>(lParam), kPasswordHelpId);
            return TRUE;
        case WM_DESTROY:
            return OnDestroy(window);
        default:
            return FALSE;
    }
}

uint32_t CIDTrkPsdConfDlg::OnInitDialog(HWND window) {
    m_hDlg = window;
    ShowWindow(window, SW_SHOW);
    LoadStrings();
    if (m_bAnsiHost)
        SetWindowTextA(window, m_TitleA);
    else
        SetWindowTextW(window, m_Title);
    SendDlgItemMessageW(window, IDC_PASSWORD, EM_LIMITTEXT, kLongestEntry, 0);
    if (m_hSmallFont)
        SetItemFont(window, IDC_PASSWORD, m_hSmallFont.get(), true);
    if (NeedsEditFont(m_UILanguage))
        SetItemFont(window, IDC_PASSWORD, GetDialogFont(window), false);
    RelayoutControls(window, IDD_PASSWORD);
    return 1;
}

uint32_t CIDTrkPsdConfDlg::LoadStrings() {
    const CaptionEntry captions[] = {{IDS_PASSWORD_TITLE, m_Title}, {IDS_PASSWORD_WRONG, m_Message}};
    LocalizeControls(m_hDlg, kLabels, captions);
    NarrowInto(m_TitleA, m_Title, GetACP());
    return 1;
}

HFONT CIDTrkPsdConfDlg::GetDialogFont(HWND window) {
    if (!m_hEditFont) {
        const DialogFont western = GeneralFont(IsVistaOrLater(), false);
        m_hEditFont = CreateDialogFont(window, western.Points, western.Charset, western.WideFace);
    }
    return m_hEditFont.get();
}

uint32_t CIDTrkPsdConfDlg::OnCommand(HWND window, WPARAM wParam) {
    const int id = LOWORD(wParam);
    // Enter gives OK while the edit still has the focus.
    if (id == IDOK || (id == IDC_PASSWORD && HIWORD(wParam) == EN_KILLFOCUS))
        CaptureEntry(window);
    if (id == IDOK || id == IDCANCEL) {
        m_bAccepted = id == IDOK;
        EndDialog(window, m_bAccepted ? kAccepted : kCancelled);
    }
    return 1;
}

void CIDTrkPsdConfDlg::CaptureEntry(HWND window) {
    CopyToField(m_EnteredText.Field, "");
    GetDlgItemTextA(window, IDC_PASSWORD, m_EnteredText.Field, sizeof m_EnteredText.Field);
}

uint32_t CIDTrkPsdConfDlg::OnDestroy(HWND window) {
    CApiHostEnvironment* environment = EnvironmentOf(m_pOwner);
    if (environment == nullptr || environment->GetUIMode() != kUiModeVerifyPassword) {
        if (m_pHostInfo == nullptr)
            return 0;
        CopyToField(m_pHostInfo->EnteredPassword, m_bAccepted ? EnteredText() : "");
        return m_bAccepted ? 1 : 0;
    }
    if (!m_bAccepted)
        return 0;
    m_bErased = VerifyAndErase();
    if (!m_bErased)
        MessageBoxW(GetParent(window), m_Message, m_Title, MB_ICONEXCLAMATION);
    return m_bErased ? 1 : 0;
}

bool CIDTrkPsdConfDlg::VerifyAndErase() {
    if (m_pHostInfo == nullptr || FieldText(m_pHostInfo->StoredPassword) != EnteredText() ||
        !StoredPassword{HostOf(m_pOwner)}.Matches(EnteredText()) || !EraseStoredPassword(HostOf(m_pOwner)))
        return false;
    CopyToField(m_pHostInfo->StoredPassword, "");
    return true;
}

uint32_t CIDTrkPsdConfDlg::OnContextHelp(HWND window, uint32_t) const {
    if (window == nullptr)
        return 0;
    const std::string file = FindLanguageHelpFile(LocateHelp(*this).Directory, RequestedLanguage());
    return ShowHelp(PopupRequest(HelpViewer::kWinHelp, window, file, reinterpret_cast<ULONG_PTR>(kHelpContexts))) ? 1
                                                                                                                  : 0;
}
