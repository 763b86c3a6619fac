// The state, place and text of a dialog's items. An item that the template leaves out is passed over.
#pragma once

#include <cstdint>
#include <string>

#include "host/win32.h"

inline HWND DialogItem(HWND dialog, uint32_t id) {
    return dialog != nullptr ? GetDlgItem(dialog, static_cast<int>(id)) : nullptr;
}

constexpr SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void EnableItem(HWND dialog, uint32_t id, bool enable);
void ShowItem(HWND dialog, uint32_t id, bool show);

// 0 x 0 for a window that does not exist.
SIZE WindowSize(HWND window);
// From screen coordinates, in place. Left stays left of right in a mirrored window too.
void MapRectToClient(HWND window, RECT* rect);
// In the dialog's client coordinates; all zero for a missing item.
RECT ItemRect(HWND dialog, uint32_t id);

// Moves the right and the bottom edge.
void GrowItem(HWND dialog, uint32_t id, int32_t dx, int32_t dy);
void MoveItem(HWND dialog, uint32_t id, int32_t dx, int32_t dy);

// The id when the screen point (x in the low word, y in the high word, both unsigned) lies on the item or its edges,
// else 0.
uint32_t HitTestItem(uint32_t id, uint32_t packedPoint, HWND dialog);

// At most `capacity` - 1 characters, as a field of that capacity would hold.
std::wstring ItemText(HWND dialog, uint32_t id, size_t capacity);
std::string NarrowItemText(HWND dialog, uint32_t id, size_t capacity);
void SetItemText(HWND dialog, uint32_t id, const wchar_t* text);
void SetItemFont(HWND dialog, uint32_t id, HFONT font, bool redraw);
