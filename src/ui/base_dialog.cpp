#include "ui/base_dialog.h"

#include <algorithm>

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "base/global_memory.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"
#include "ui/host_help.h"
#include "ui/message_box.h"
#include "ui/transparent_bitmap.h"

namespace {

constexpr char kHtmlHelpFile[] = "VRF108En.chm";
constexpr size_t kFittedTextCapacity = 60;
constexpr int32_t kAnsiTextMargin = 5;
constexpr int32_t kDropListMargin = 2;

int32_t EstimateCharacterWidth(char character) {
    switch (character) {
        case 'I':
        case 'i':
        case 'l':
            return 3;
        case 'r':
        case 't':
            return 4;
        case 'm':
        case 'w':
            return 8;
        case 'M':
        case 'W':
            return 10;
        default:
            if (character >= 'A' && character <= 'Z')
                return 8;
            return character >= 'a' && character <= 'z' ? 5 : 6;
    }
}

}  // namespace

BaseDlg::~BaseDlg() = default;

uint32_t BaseDlg::Init(HWND, DriverSettingsRecord* settings, CApiCtrlSetCollection* owner) {
    m_pSettings = settings;
    m_pOwner = owner;
    m_pDeviceRecord = AskHost(m_pOwner, &CApiDriverHost::GetDeviceRecord);
    FetchUIModule();
    m_bAnsiHost = HasAnsiHost(m_pOwner);
    SelectDialogFont();  // also fetches the info record and chooses the code page
    return 1;
}

void BaseDlg::FetchUIModule() {
    m_hUIModule = AskHost(m_pOwner, &CApiDriverHost::GetUIModuleHandle);
}

uint32_t BaseDlg::LoadString(uint32_t id, wchar_t* wide, char* narrow) {
    if (wide == nullptr || narrow == nullptr)
        return 0;
    const std::wstring text = HostString(id);
    CopyToField({wide, text.size() + 1}, text);
    CopyString({narrow, kTextCapacity}, text, HasCodePage());
    return 1;
}

char* BaseDlg::CopyString(std::span<char> out, std::wstring_view in, bool force) const {
    if (!NarrowOrCopy(out, in, m_CodePage, force))
        TraceFailedConversion();
    return out.data();
}

wchar_t* BaseDlg::CopyString(std::span<wchar_t> out, std::string_view in, bool force) const {
    if (!WidenOrCopy(out, in, m_CodePage, force))
        TraceFailedConversion();
    return out.data();
}

wchar_t* BaseDlg::CopyWideString(std::span<wchar_t> out, std::wstring_view in) {
    CopyToField(out, in);
    return out.data();
}

char* BaseDlg::CopyNarrowString(std::span<char> out, std::string_view in) {
    CopyToField(out, in);
    return out.data();
}

int32_t BaseDlg::MessageBoxById(HWND window, uint32_t textId, uint32_t captionId, UINT flags) const {
    return ShowHostMessage(*this, window, textId, captionId, flags);
}

int32_t BaseDlg::EstimateTextWidth(std::string_view text) const {
    int32_t width = m_bAnsiHost ? kAnsiTextMargin : 0;
    for (const char character : text)
        width += EstimateCharacterWidth(character);
    return width;
}

uint32_t BaseDlg::ShowSmallHelp(HWND window, uint32_t helpId) const {
    return CallHostSmallHelp(m_hUIModule, m_pOwner, window, helpId);
}

uint32_t BaseDlg::ShowBigHelp(const HELPINFO* request, uint32_t helpId) const {
    return CallHostBigHelp(m_pOwner, request, helpId);
}

uint32_t BaseDlg::RelayoutControls(HWND dialog, uint32_t layoutId) const {
    return CallHostRelayout(m_pOwner, dialog, layoutId);
}

void BaseDlg::ShowContextHelp(HWND window, const HELPINFO* request, UINT message, ULONG_PTR contexts) const {
    HWND target = message == WM_HELP && request != nullptr ? static_cast<HWND>(request->hItemHandle) : window;
    ShowHelp(ChooseDialogPopup(LocateHelp(*this), target, contexts));
}

void BaseDlg::ShowHtmlHelp(HWND window, uint32_t contextId) const {
    if (contextId == 0 || m_pDeviceRecord == nullptr ||
        !HasAny(m_pDeviceRecord->UiFeatures, DeviceCapabilityRecord::kHasHtmlHelp))
        return;
    const std::string path = JoinHelpPath(LocateHelp(*this).Directory, kHtmlHelpFile);
    ShowHelp(TopicRequest(HelpViewer::kHtmlHelp, window, path, contextId));
}

void BaseDlg::EnableControl(HWND dialog, uint32_t id) {
    EnableItem(dialog, id, true);
}

void BaseDlg::DisableControl(HWND dialog, uint32_t id) {
    EnableItem(dialog, id, false);
}

void BaseDlg::ShowControl(HWND dialog, uint32_t id) {
    ShowItem(dialog, id, true);
}

void BaseDlg::HideControl(HWND dialog, uint32_t id) {
    ShowItem(dialog, id, false);
}

void BaseDlg::GrowControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy) {
    GrowItem(dialog, id, dx, dy);
}

void BaseDlg::MoveControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy) {
    MoveItem(dialog, id, dx, dy);
}

void BaseDlg::GrowWindow(HWND window, int32_t dx, int32_t dy) {
    const SIZE size = WindowSize(window);
    SetWindowPos(window, nullptr, 0, 0, size.cx + dx, size.cy + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void BaseDlg::GetControlRect(uint32_t id, RECT* rect, HWND dialog) {
    *rect = ItemRect(dialog, id);
}

void BaseDlg::ScreenRectToClient(HWND window, RECT* rect) {
    MapRectToClient(window, rect);
}

uint32_t BaseDlg::HitTestControl(uint32_t id, uint32_t packedPoint, HWND dialog) {
    return HitTestItem(id, packedPoint, dialog);
}

void BaseDlg::FitControlToText(HWND dialog, uint32_t id, int32_t extra) {
    const std::string text = NarrowItemText(dialog, id, kFittedTextCapacity);
    const WindowDC dc{dialog};
    SIZE extent{};
    if (GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent))
        GrowItem(dialog, id, extent.cx * 3 / 4 + extra - SizeOf(ItemRect(dialog, id)).cx, 0);
}

void BaseDlg::FitComboDropWidth(HWND dialog, uint32_t id) {
    HWND combo = DialogItem(dialog, id);
    if (combo == nullptr)
        return;
    LRESULT width = WindowSize(combo).cx;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT entry = 0; entry < count; ++entry)
        width = std::max(width, SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(entry), 0));
    width += kDropListMargin + GetSystemMetrics(SM_CXVSCROLL);
    SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

bool BaseDlg::DrawBitmapInControl(HWND window, const HDC* dc, uint32_t bitmapId, uint32_t controlId, uint32_t) const {
    HMODULE module = m_hUIModule != nullptr ? m_hUIModule : InstanceOf(window);
    return dc != nullptr && PlaceItemBitmap(module, window, *dc, bitmapId, controlId);
}

void BaseDlg::DrawStretchedTransparent(HWND window, HDC dc, const ItemImageInfo& info, DWORD stretchOperation) {
    DrawItemBitmap(InstanceOf(window), dc, info, stretchOperation);
}

void BaseDlg::DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int32_t x, int32_t y, COLORREF transparent) {
    DrawColorKeyed(dc, bitmap, {x, y}, BitmapSize(bitmap), SRCCOPY, transparent);
}

void BaseDlg::DrawTransparentAtCorner(HDC dc, HBITMAP bitmap, int32_t x, int32_t y) {
    DrawColorKeyed(dc, bitmap, {x, y}, BitmapSize(bitmap));
}

bool BaseDlg::AllocGlobalBlock(void** data, HGLOBAL* handle, uint32_t size) {
    return AllocLockedGlobal(data, handle, size);
}

void BaseDlg::FreeGlobalBlock(HGLOBAL handle) {
    FreeLockedGlobal(handle);
}
