// The page's life: its slots, and the creation and the end of its window.

#include "ui/page/settings_page.h"

#include <shlwapi.h>

#include <algorithm>

#include "base/bounded_string.h"
#include "base/exception_barrier.h"
#include "base/handles.h"
#include "base/window_procedure.h"
#include "host/lifetime.h"
#include "host/resource_ids.h"
#include "store/host_strings.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"

ApiControlSetWatermark::~ApiControlSetWatermark() {
    HWND dialog = m_hDlg;
    ForgetCurrentWatermark();
    // Destroying the controls sends notifications, which must find no page.
    DetachWindows();
    if (IsWindow(dialog))
        DestroyWindow(dialog);
}

void* ApiControlSetWatermark::Destroy(uint32_t flags) noexcept {
    return DestroyObject(this, flags);
}

uint32_t ApiControlSetWatermark::GetTitleId() noexcept {
    return IDS_TITLE;
}

SIZE* ApiControlSetWatermark::GetDialogSize(SIZE* size) noexcept {
    return CatchAll(size, [&] {
        CatchAll([this] {
            if (!IsWindow(m_hDlg))
                CreatePageDialog(GetDesktopWindow());
        });
        m_DialogSize = WindowSize(m_hDlg);
        if (size != nullptr)
            *size = m_DialogSize;
        return size;
    });
}

SIZE* ApiControlSetWatermark::GetDefaultSize(SIZE* size) noexcept {
    if (size != nullptr)
        *size = m_DefaultSize;
    return size;
}

uint32_t ApiControlSetWatermark::ShowPage(HWND parent) noexcept {
    return CatchAll(0U, [&] {
        if (!IsWindow(m_hDlg))
            DetachWindows();
        if (parent != nullptr) {
            m_bInitialized = false;
            DestroyToolTip();  // it belongs to the top-level window
            if (m_hDlg == nullptr)
                CreatePageDialog(parent);
            else
                SetParent(m_hDlg, parent);
        }
        if (m_hDlg != nullptr)
            SetWindowLongPtrW(m_hDlg, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        InitPage();
        if (m_hDlg == nullptr)
            return 0U;
        ShowWindow(m_hDlg, parent != nullptr ? SW_SHOW : SW_HIDE);
        return 1U;
    });
}

void ApiControlSetWatermark::ActivatePage(uint32_t) noexcept {
    CatchAll([this] {
        DropLockIconIfUnlocked();
        if (!m_pPrivateCopy)
            return;
        RefreshPage(true);
        if (IsDefaultsMode() != 0)
            OfferRestoreDefaults(!IsDefaultSettings());
    });
}

// Only checks: the host's settings change when Apply writes the watermark, and the user may yet decline that.
uint32_t ApiControlSetWatermark::ValidateSettings(uint32_t) noexcept {
    return CatchAll(0U,
                    [this] { return m_pPrivateCopy && m_pWMList && AcceptPageList(HasAnsiHost(m_pOwner)) ? 1U : 0U; });
}

void ApiControlSetWatermark::AttachHost(CApiDriverHost* host) noexcept {
    CatchAll([&] {
        if (m_pOwner == nullptr || host == nullptr)
            return;
        m_pDriverSettings = host->GetDriverSettings();
        m_pDevMode = host->GetDevMode();
        if (m_pDriverSettings == nullptr || m_pDevMode == nullptr || !m_pWMList)
            return;
        const bool showsBlock = TakeBlockCopiedIn();
        if (HasUnsavedEdits() && !showsBlock) {
            PointListAtHost(host);
            FetchHostInfo();
            FitPageToHost(true);
            return;
        }
        ReloadWatermarkList(host);
        // Also without a window: Apply needs the current watermark of the new list.
        RefreshPage(false);
    });
}

uint32_t ApiControlSetWatermark::SetParameter(uint32_t id, void** data, uint32_t size) noexcept {
    return CatchAll(kParameterRefused, [&]() -> uint32_t {
        // The host still announces a handle with its 32-bit size.
        constexpr uint32_t kAnnouncedSize = 4;
        if ((id != 0 && id != kWatermarkBlockId) || size != kAnnouncedSize || data == nullptr)
            return kParameterRefused;
        m_hResModule = static_cast<HMODULE>(*data);
        return sizeof(void*);
    });
}

uint32_t ApiControlSetWatermark::LeavePage() noexcept {
    return CatchAll(0U, [this] {
        if (!AcceptPageList(false))
            return 0U;
        if (CApiDriverHost* host = m_bChanged ? HostOf(m_pOwner) : nullptr) {
            const DWORD changed = 1;
            host->SetSharedValue(kPluginChangedValue, &changed, REG_DWORD, sizeof changed);
        }
        return 1U;
    });
}

uint32_t ApiControlSetWatermark::LoadResString(uint32_t id, wchar_t* wide, char* narrow) noexcept {
    return CatchAll(0U, [&] {
        if (wide == nullptr || narrow == nullptr)
            return 0U;
        LoadHostStringInto({wide, kTextCapacity}, HostOf(m_pOwner), id);
        ToMultiByte({narrow, kTextCapacity}, wide);
        return 1U;
    });
}

LSTATUS ApiControlSetWatermark::CanOpenPrinterDriverData(REGSAM access) const {
    std::wstring printer{TextOrEmpty(AskHost(m_pOwner, &CApiDriverHost::GetPrinterName)).substr(0, kTextCapacity - 1)};
    // That is how the spooler keys a network printer.
    if (printer.starts_with(L"\\\\"))
        std::ranges::replace(printer, L'\\', L',');
    constexpr int kPathCapacity = 2 * kTextCapacity;
    wchar_t path[kPathCapacity] = {};
    wnsprintfW(path, kPathCapacity, L"System\\CurrentControlSet\\Control\\Print\\Printers\\%s\\%s", printer.c_str(),
               L"PrinterDriverData");

    HKEY opened = nullptr;
    char narrowPath[kPathCapacity];
    const LSTATUS status =
        m_bAnsiHost ? RegOpenKeyExA(HKEY_LOCAL_MACHINE, NarrowByLowByte(narrowPath, path), 0, access, &opened)
                    : RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, access, &opened);
    // Only opened, to see whether it can be.
    const UniqueRegistryKey key{status == ERROR_SUCCESS ? opened : nullptr};
    return status;
}

void ApiControlSetWatermark::CreatePageDialog(HWND parent) {
    m_hDlg = CreateDialogFor<PageDlgProc>(m_hResModule, MAKEINTRESOURCEW(GetDialogTemplateId()), parent);
}

// Afterwards no window knows the page or a procedure of this module, and the page knows no window.
void ApiControlSetWatermark::DetachWindows() {
    // The tooltip has subclassed the toolbar after us, so it lets go first.
    DestroyToolTip();
    DestroyLockIcon();
    m_ToolbarSubclass.Detach();
    for (WindowSubclass& button : m_ButtonSubclasses)
        button.Detach();
    for (ToolButton& button : m_ToolButtons)
        button.subclass.Detach();
    if (IsWindow(m_hDlg)) {
        SetWindowLongPtrW(m_hDlg, GWLP_USERDATA, 0);
        SetWindowLongPtrW(m_hDlg, DWLP_DLGPROC, 0);
    }
    m_hDlg = m_hToolbar = nullptr;
    m_bWindowSetUp = m_bDragging = false;
    ++m_SelectionSerial;
}

// The parent may destroy the dialog long before the page goes, and still ask for Apply.
void ApiControlSetWatermark::OnPageDestroy() {
    DetachWindows();
    if (m_bNewPending) {
        FetchDeviceMode();
        RefreshPage(false);
    }
}

void ApiControlSetWatermark::FetchDeviceMode() {
    m_pDevMode = AskHost(m_pOwner, &CApiDriverHost::GetDevMode);
    m_pDriverSettings = AskHost(m_pOwner, &CApiDriverHost::GetDriverSettings);
}
