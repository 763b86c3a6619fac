// The lock icon in the host's sheet, and the unlocking that a click on it offers.

#include "base/exception_barrier.h"
#include "host/resource_ids.h"
#include "imaging/raster_image.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"
#include "ui/page/password_lock.h"
#include "ui/page/settings_page.h"
#include "ui/rules/stored_password.h"

namespace {

constexpr POINT kLockPictureOffset{2, 1};

UniqueBitmap LoadLockPicture(HMODULE module) {
    CRasterImage image;
    return UniqueBitmap{image.LoadPngResource(module, IDP_LOCK) ? image.MakeBitmap() : nullptr};
}

}  // namespace

bool ApiControlSetWatermark::IsPasswordStored(const char* valueName) const {
    return StoredPassword{HostOf(m_pOwner), valueName}.IsSet();
}

void ApiControlSetWatermark::CreateLockIcon() {
    HWND sheet = GetParent(m_hDlg);
    if (m_hLockIcon != nullptr && GetParent(m_hLockIcon) == sheet)
        return;
    DestroyLockIcon();
    // A page that has only been measured is still a child of the desktop.
    if (sheet == nullptr || sheet == GetDesktopWindow() || m_pHostInfo == nullptr ||
        !HasAny(m_pHostInfo->State, HostInfoRecord::kStatePasswordLock) || !IsPasswordStored(kPasswordValue))
        return;
    const UniqueBitmap picture = LoadLockPicture(m_hResModule);
    if (!picture)
        return;

    const SIZE size = BitmapSize(picture.get());
    const POINT at = LockIconPosition(WindowSize(m_hDlg), WindowSize(DialogItem(sheet, IDOK)).cx,
                                      WindowSize(DialogItem(sheet, IDCANCEL)).cx, IsRtlLanguage());
    m_LockBitmap.SetBitmap(picture.get());
    m_hLockIcon =
        CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_BITMAP, at.x, at.y, size.cx,
                        size.cy, sheet, ParameterAs<HMENU>(UINT_PTR{IDC_LOCK_ICON}), m_hResModule, nullptr);
    m_pfnLockIconProc.Attach<LockIconProc>(m_hLockIcon, this);
}

void ApiControlSetWatermark::DestroyLockIcon() {
    if (m_hLockIcon == nullptr)
        return;
    // The tooltip may have subclassed the icon after us, so it lets go first. It comes back when it is needed.
    DestroyToolTip();
    m_pfnLockIconProc.Detach();
    DestroyWindow(std::exchange(m_hLockIcon, nullptr));
}

void ApiControlSetWatermark::DropLockIconIfUnlocked() {
    if (m_pHostInfo != nullptr && !HasAny(m_pHostInfo->State, HostInfoRecord::kStateLockActive))
        DestroyLockIcon();
}

LRESULT ApiControlSetWatermark::LockIconProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* page = WindowSubclass::ObjectOf<ApiControlSetWatermark>(window);
    if (page == nullptr)
        return 0;
    const LRESULT result = page->m_pfnLockIconProc.CallPrevious(message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            page->DrawLockIcon(window);
            return result;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_MOUSEMOVE:
            page->ShowToolTip(IDS_LOCK_TIP, window);
            return 0;
        case WM_NCDESTROY:
            page->m_hLockIcon = nullptr;
            return result;
        default:
            return result;
    }
}

void ApiControlSetWatermark::DrawLockIcon(HWND icon) const {
    m_LockBitmap.Draw(WindowDC{icon}.get(), kLockPictureOffset);
}

uint32_t ApiControlSetWatermark::OnControlCommand(HWND control) noexcept {
    return CatchAll(uint32_t{1}, [&] {
        CatchAll([&] {
            if (m_hLockIcon == nullptr || control != m_hLockIcon || !IsPasswordStored(kPasswordValue))
                return;
            FetchDeviceMode();
            const UnlockAnswer answer = AskForPassword(m_hDlg, m_pDriverSettings, m_pOwner);
            if (answer == UnlockAnswer::kRight)
                Unlock();
            else if (answer == UnlockAnswer::kWrong)
                ShowMessageById(IDS_PASSWORD_WRONG, IDS_PASSWORD_TITLE, MB_ICONEXCLAMATION);
        });
        return 1;
    });
}

void ApiControlSetWatermark::Unlock() {
    if (m_pHostInfo == nullptr)
        return;
    DestroyLockIcon();
    ClearLockBits(*m_pHostInfo, IsDefaultsMode() != 0);
    FetchDeviceMode();
    UpdateControlStates();
    UpdatePageRangeControls();
}
