#include "ui/dialog_items.h"

namespace {

void AdjustItem(HWND dialog, uint32_t id, POINT shift, SIZE growth) {
    HWND item = DialogItem(dialog, id);
    if (item == nullptr)
        return;
    const RECT rect = ItemRect(dialog, id);
    const SIZE size = SizeOf(rect);
    MoveWindow(item, rect.left + shift.x, rect.top + shift.y, size.cx + growth.cx, size.cy + growth.cy, TRUE);
}

template <class Char, class Read>
std::basic_string<Char> ReadText(HWND item, size_t capacity, Read read) {
    std::basic_string<Char> text(capacity, Char{});
    if (item != nullptr && capacity != 0)
        read(item, text.data(), static_cast<int>(capacity));
    text.resize(std::char_traits<Char>::length(text.c_str()));
    return text;
}

}  // namespace

void EnableItem(HWND dialog, uint32_t id, bool enable) {
    if (HWND item = DialogItem(dialog, id))
        EnableWindow(item, enable ? TRUE : FALSE);
}

void ShowItem(HWND dialog, uint32_t id, bool show) {
    if (HWND item = DialogItem(dialog, id))
        ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

SIZE WindowSize(HWND window) {
    RECT rect{};
    return GetWindowRect(window, &rect) ? SizeOf(rect) : SIZE{};
}

void MapRectToClient(HWND window, RECT* rect) {
    // Given exactly two points, MapWindowPoints takes them for a rectangle and swaps a mirrored one's sides.
    POINT corners[] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    MapWindowPoints(HWND_DESKTOP, window, corners, 2);
    *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

RECT ItemRect(HWND dialog, uint32_t id) {
    RECT rect{};
    if (!GetWindowRect(DialogItem(dialog, id), &rect))
        return {};
    MapRectToClient(dialog, &rect);
    return rect;
}

void GrowItem(HWND dialog, uint32_t id, int32_t dx, int32_t dy) {
    AdjustItem(dialog, id, {}, {dx, dy});
}

void MoveItem(HWND dialog, uint32_t id, int32_t dx, int32_t dy) {
    AdjustItem(dialog, id, {dx, dy}, {});
}

uint32_t HitTestItem(uint32_t id, uint32_t packedPoint, HWND dialog) {
    RECT rect{};
    if (!GetWindowRect(DialogItem(dialog, id), &rect))
        return 0;
    const int x = LOWORD(packedPoint);
    const int y = HIWORD(packedPoint);
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom ? id : 0;
}

std::wstring ItemText(HWND dialog, uint32_t id, size_t capacity) {
    return ReadText<wchar_t>(DialogItem(dialog, id), capacity, GetWindowTextW);
}

std::string NarrowItemText(HWND dialog, uint32_t id, size_t capacity) {
    return ReadText<char>(DialogItem(dialog, id), capacity, GetWindowTextA);
}

void SetItemText(HWND dialog, uint32_t id, const wchar_t* text) {
    if (HWND item = DialogItem(dialog, id))
        SendMessageW(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void SetItemFont(HWND dialog, uint32_t id, HFONT font, bool redraw) {
    if (HWND item = DialogItem(dialog, id))
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
}
