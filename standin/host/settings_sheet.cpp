#include "standin/host/settings_sheet.h"

#include <commctrl.h>

#include <stdexcept>

#include "host/resource_ids.h"
#include "standin/resources/sheet_ids.h"

namespace standin {
namespace {

// The page takes a whole handle, but only when it is announced with this size.
constexpr uint32_t kResourceModuleParameterSize = 4;
// The page puts its lock icon this far below itself, so the buttons stand there too.
constexpr int kButtonRowOffset = 2;

SIZE WindowSize(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void CenterWithClientSize(HWND window, SIZE client) {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MoveWindow(window, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width,
               height, FALSE);
}

void Dispatch(HWND sheet, MSG& message) {
    if (IsDialogMessageW(sheet, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

SettingsSheet::SettingsSheet(const LoadedModule& module, CApiDriverHost& host, CApiHostEnvironment& environment,
                             bool defaultsMode)
    : m_Collection{module.Create<CApiCtrlSetCollection>(kControlSetClass)} {
    if (m_Collection)
        m_pPage = m_Collection->GetControlSet(0, kControlSetKindPage);
    if (m_pPage == nullptr)
        throw std::runtime_error("the module has no settings page");

    void* resources = ResourceModule();
    m_pPage->SetParameter(kWatermarkBlockId, &resources, kResourceModuleParameterSize);
    m_pPage->SetDefaultsMode(defaultsMode ? 1 : 0);
    m_Collection->SetHostEnvironment(&environment);
    m_Collection->SetHost(&host);
    m_Collection->InitPrivateData(&host);
    m_Collection->AttachHost(&host);

    CreateSheetWindow();
    SIZE pageSize{};
    m_pPage->GetDialogSize(&pageSize);
    m_pPage->ShowPage(Window());
    ArrangeAround(pageSize);
    m_pPage->ActivatePage(0);

    m_bOpen = true;
    ShowWindow(Window(), SW_SHOW);
    if (HWND first = GetNextDlgTabItem(Window(), nullptr, FALSE); !IsChild(PageWindow(), GetFocus()))
        SetFocus(first);
}

SettingsSheet::~SettingsSheet() {
    SetWindowLongPtrW(Window(), GWLP_USERDATA, 0);
}

void SettingsSheet::CreateSheetWindow() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&classes);
    m_Window.reset(CreateDialogW(ResourceModule(), MAKEINTRESOURCEW(IDD_SHEET), nullptr, DialogProc));
    if (!m_Window)
        throw std::runtime_error("cannot create the settings window");
    SetWindowLongPtrW(Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowTextW(Window(), m_pPage->GetTitle());
}

HWND SettingsSheet::PageWindow() const {
    return FindWindowExW(Window(), nullptr, WC_DIALOG, nullptr);
}

// The page expects just OK and Cancel in the far corner and puts its lock icon beside them, so Apply takes the near
// one.
void SettingsSheet::ArrangeAround(SIZE page) {
    RECT units{.left = 7, .top = 7, .right = 4, .bottom = 0};
    MapDialogRect(Window(), &units);
    const LONG margin = units.left;
    const LONG gap = units.right;
    const SIZE button = WindowSize(GetDlgItem(Window(), IDOK));
    const bool mirrored = (GetWindowLongW(PageWindow(), GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;

    const auto place = [&](int id, LONG x) {
        MoveWindow(GetDlgItem(Window(), id), mirrored ? page.cx - x - button.cx : x, page.cy + kButtonRowOffset,
                   button.cx, button.cy, FALSE);
    };
    place(IDC_APPLY, margin);
    place(IDOK, page.cx - margin - 2 * button.cx - gap);
    place(IDCANCEL, page.cx - margin - button.cx);
    // On top, the page comes first in the tab order.
    SetWindowPos(PageWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    CenterWithClientSize(Window(), {page.cx, page.cy + kButtonRowOffset + button.cy + units.top});
}

bool SettingsSheet::Apply() {
    if (m_pPage->ValidateSettings(0) == 0 || m_pPage->ApplyChanges() == 0)
        return false;
    if (onApplied)
        onApplied();
    return true;
}

bool SettingsSheet::Ok() {
    if (m_pPage->LeavePage() == 0 || !Apply())
        return false;
    Close();
    return true;
}

void SettingsSheet::Cancel() {
    Close();
}

void SettingsSheet::Close() {
    m_bOpen = false;
    ShowWindow(Window(), SW_HIDE);
    m_pPage->ShowPage(nullptr);
}

void SettingsSheet::PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        Dispatch(Window(), message);
}

void SettingsSheet::Run() {
    for (MSG message; m_bOpen && GetMessageW(&message, nullptr, 0, 0) > 0;)
        Dispatch(Window(), message);
    if (m_Failure)
        std::rethrow_exception(m_Failure);
}

void SettingsSheet::OnCommand(int id, HWND control) {
    if (id == IDOK)
        Ok();
    else if (id == IDCANCEL)
        Cancel();
    else if (id == IDC_APPLY)
        Apply();
    else if (id == IDC_LOCK_ICON)
        m_pPage->OnControlCommand(control);
}

INT_PTR SettingsSheet::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* sheet = reinterpret_cast<SettingsSheet*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (sheet == nullptr || message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    try {
        sheet->OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
    } catch (...) {
        sheet->m_Failure = std::current_exception();
        sheet->Close();
    }
    return TRUE;
}

}  // namespace standin
