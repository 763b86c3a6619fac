/*
 * Drives a settings page by window messages and reads its state back from the controls. Actions
 * aimed at a usable control pass through Reach, which fails the test and yields null otherwise,
 * while the queries and Command use Item alone and accept any state. Item turns an id into a
 * window, and the bold and italic buttons, which have none of their own, share their toolbar's.
 * After acting, the methods pump the waiting messages so that a following query sees the result.
 * The page exists only between Reopen and Close, and everything that touches a control needs it.
 */
#include "tests/support/page_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/support/modal_dialogs.h"

namespace {

bool IsStyleButton(int id) {
    return id == IDC_BOLD || id == IDC_ITALIC;
}

POINT Center(const RECT& area) {
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

void SendMouse(HWND window, UINT message, POINT at) {
    SendMessageW(window, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

}  // namespace

// Reopen comes last because it hands environment to the new sheet.
PageDriver::PageDriver(standin::DriverHost& host, const PageOptions& options)
    : m_Host{host}, m_bDefaultsMode{options.defaultsMode}, m_Module{options.moduleDirectory} {
    environment.hostKind = options.hostKind;
    environment.uiMode = options.uiMode;
    Reopen();
}

// The tool buttons are children of the preview. An id found on both page and sheet gives the
// page's control.
HWND PageDriver::Item(int id) const {
    if (IsStyleButton(id))
        id = IDC_STYLE_TOOLBAR;
    if (id == IDC_MOVE_TOOL || id == IDC_ROTATE_TOOL)
        return GetDlgItem(Item(IDC_PREVIEW), id);
    HWND item = GetDlgItem(Window(), id);
    return item != nullptr ? item : GetDlgItem(m_Sheet->Window(), id);
}

// A missing control counts as disabled, as IsWindowEnabled is false for null.
HWND PageDriver::Reach(int id) {
    if (!IsEnabled(id) || !IsVisible(id)) {
        ADD_FAILURE() << "control " << id << " is disabled, hidden or missing";
        return nullptr;
    }
    HWND item = Item(id);
    if (!IsStyleButton(id) && (GetWindowLongW(item, GWL_STYLE) & WS_TABSTOP) != 0)
        SetFocus(item);
    return item;
}

void PageDriver::Focus(int id) {
    Reach(id);
    Pump();
}

void PageDriver::Click(int id) {
    HWND item = Reach(id);
    if (item == nullptr)
        return;
    RECT area{};
    if (IsStyleButton(id))
        SendMessageW(item, TB_GETRECT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&area));
    else
        GetClientRect(item, &area);
    SendMouse(item, WM_LBUTTONDOWN, Center(area));
    SendMouse(item, WM_LBUTTONUP, Center(area));
    Pump();
}

void PageDriver::SendCharacters(HWND edit, std::wstring_view text) {
    for (const wchar_t character : text)
        SendMessageW(edit, WM_CHAR, character, 1);
    Pump();
}

void PageDriver::Type(int id, std::wstring_view text) {
    if (HWND edit = Reach(id)) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        // All text is selected, so a backspace empties the edit; sending no characters would leave
        // it unchanged.
        SendCharacters(edit, text.empty() ? L"\b" : text);
    }
}

void PageDriver::Append(int id, std::wstring_view text) {
    if (HWND edit = Reach(id)) {
        const int end = GetWindowTextLengthW(edit);
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendCharacters(edit, text);
    }
}

void PageDriver::Paste(int id, const std::wstring& text) {
    if (HWND edit = Reach(id)) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        Pump();
    }
}

void PageDriver::PressKey(int id, UINT key, UINT modifiers) {
    HWND item = Reach(id);
    if (item == nullptr)
        return;
    // Reach leaves out controls without a tab stop, so the focus is set here in any case.
    SetFocus(item);
    // Posted keys leave the keyboard's state alone, so the modifiers are held in it directly.
    BYTE released[256] = {};
    GetKeyboardState(released);
    BYTE held[256];
    std::ranges::copy(released, held);
    for (const auto& [flag, keys] : {std::pair{MOD_ALT, std::array{VK_MENU, VK_LMENU}},
                                     std::pair{MOD_CONTROL, std::array{VK_CONTROL, VK_LCONTROL}},
                                     std::pair{MOD_SHIFT, std::array{VK_SHIFT, VK_LSHIFT}}}) {
        // 0x80 marks a key as down. MOD_CONTROL sets VK_CONTROL and VK_LCONTROL, and a modifier
        // not asked for keeps its state.
        for (const int down : keys)
            held[down] = (modifiers & flag) != 0 ? 0x80 : held[down];
    }
    SetKeyboardState(held);
    PostMessageW(item, WM_KEYDOWN, key, 1);
    Pump();
    // The key-down may have moved the focus, and the release goes where the focus is now.
    PostMessageW(GetFocus(), WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT));
    Pump();
    // Only after both messages are handled, since their handlers may read the modifiers.
    SetKeyboardState(released);
}

void PageDriver::Pick(int id, int index) {
    HWND list = Reach(id);
    if (list == nullptr)
        return;
    // CB_SETCURSEL sends no notification itself, so a valid choice is followed by CBN_SELCHANGE.
    if (SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR)
        ADD_FAILURE() << "list " << id << " has no entry " << index;
    else
        Command(id, CBN_SELCHANGE);
}

void PageDriver::Pick(int id, std::wstring_view text) {
    const std::vector<std::wstring> items = Items(id);
    const auto found = std::ranges::find(items, text);
    if (found == items.end())
        ADD_FAILURE() << testing::PrintToString(std::wstring{text}) << " is not in " << testing::PrintToString(items);
    else
        Pick(id, static_cast<int>(found - items.begin()));
}

void PageDriver::Spin(int spinId, int step) {
    HWND spin = Reach(spinId);
    if (spin == nullptr)
        return;
    SetFocus(reinterpret_cast<HWND>(SendMessageW(spin, UDM_GETBUDDY, 0, 0)));
    int bottom = 0;
    int top = 0;
    SendMessageW(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&bottom), reinterpret_cast<LPARAM>(&top));
    // The up arrow moves towards the top of the range: with bottom 100 and top 0, step 1 becomes
    // -1. Only the notice is sent; this code leaves the spin control's position alone.
    NMUPDOWN notice{.hdr = {spin, static_cast<UINT_PTR>(spinId), static_cast<UINT>(UDN_DELTAPOS)},
                    .iPos = static_cast<int>(SendMessageW(spin, UDM_GETPOS32, 0, 0)),
                    .iDelta = top < bottom ? -step : step};
    SendMessageW(Window(), WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
    Pump();
}

// The preview lets the mouse through to the page, enabled or not.
void PageDriver::Drag(POINT from, POINT to) {
    RECT preview{};
    GetWindowRect(Item(IDC_PREVIEW), &preview);
    POINT corner{preview.left, preview.top};
    // With the preview's corner at 200, 150 in the page, a point of 10, 5 goes out as 210, 155.
    ScreenToClient(Window(), &corner);
    SendMouse(Window(), WM_LBUTTONDOWN, {corner.x + from.x, corner.y + from.y});
    SendMouse(Window(), WM_MOUSEMOVE, {corner.x + to.x, corner.y + to.y});
    SendMouse(Window(), WM_LBUTTONUP, {corner.x + to.x, corner.y + to.y});
    Pump();
}

POINT PageDriver::PreviewCenter() const {
    RECT area{};
    GetClientRect(Item(IDC_PREVIEW), &area);
    return Center(area);
}

void PageDriver::MoveDevMode() {
    m_Host.MoveDevMode(m_Sheet->Collection());
    Pump();
}

void PageDriver::CopyPreset(const standin::DeviceMode& preset) {
    m_Host.CopyPreset(m_Sheet->Collection(), preset);
    Pump();
    Activate();
}

void PageDriver::Activate() {
    // The generator's fixed seed of 1 repeats the same pattern in each run: 48271 is odd, so the
    // first call moves nothing, and 182605794 is even, so the second does.
    if (m_MoveChance() % 2 == 0)
        MoveDevMode();
    Page().ActivatePage(0);
    Pump();
}

bool PageDriver::Leave() {
    const bool left = Page().LeavePage() != 0;
    Pump();
    return left;
}

bool PageDriver::Apply() {
    const bool applied = m_Sheet->Apply();
    Pump();
    return applied;
}

void PageDriver::Close() {
    m_Sheet.reset();
}

void PageDriver::Reopen() {
    // emplace destroys the old sheet before it builds the new one.
    m_Sheet.emplace(m_Module, m_Host, environment, m_bDefaultsMode);
    Pump();
}

void PageDriver::Command(int id, int notification) {
    SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(Item(id)));
    Pump();
}

std::wstring PageDriver::Text(int id) const {
    return WindowText(Item(id));
}

int PageDriver::Number(int id) const {
    return _wtoi(Text(id).c_str());
}

std::vector<std::wstring> PageDriver::Items(int id) const {
    HWND list = Item(id);
    std::vector<std::wstring> items(static_cast<size_t>(SendMessageW(list, CB_GETCOUNT, 0, 0)));
    for (size_t index = 0; index < items.size(); ++index) {
        items[index].resize(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)));
        // The closing null falls on the string's own terminator, so the length without it is
        // enough.
        SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(items[index].data()));
    }
    return items;
}

int PageDriver::Selection(int id) const {
    return static_cast<int>(SendMessageW(Item(id), CB_GETCURSEL, 0, 0));
}

LRESULT PageDriver::StyleButtonState(int id) const {
    // A missing button gives -1, which has all bits set and would pass as enabled and checked; the
    // limit of 0 prevents that.
    return std::max<LRESULT>(SendMessageW(Item(id), TB_GETSTATE, static_cast<WPARAM>(id), 0), 0);
}

bool PageDriver::IsEnabled(int id) const {
    return IsWindowEnabled(Item(id)) && (!IsStyleButton(id) || (StyleButtonState(id) & TBSTATE_ENABLED) != 0);
}

bool PageDriver::IsVisible(int id) const {
    return IsWindowVisible(Item(id)) != FALSE;
}

bool PageDriver::IsChecked(int id) const {
    if (IsStyleButton(id))
        return (StyleButtonState(id) & TBSTATE_CHECKED) != 0;
    return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool PageDriver::IsHot(int id) const {
    HWND toolbar = Item(IDC_STYLE_TOOLBAR);
    const LRESULT hot = SendMessageW(toolbar, TB_GETHOTITEM, 0, 0);
    // The hot item is an index, not an id. It is -1 when none is hot, and a missing button's index
    // is -1 too, hence the test against 0.
    return IsStyleButton(id) && hot >= 0 && hot == SendMessageW(toolbar, TB_COMMANDTOINDEX, id, 0);
}

int PageDriver::FocusedId() const {
    return GetDlgCtrlID(GetFocus());
}
