#pragma once

#include <string>

#include "ui/dialog_items.h"

// A drop-down list of a dialog. A list that the template leaves out is empty and stays so.
class ComboBox {
public:
    static constexpr int kNoEntry = CB_ERR;

    ComboBox(HWND dialog, uint32_t id) : m_hWindow{DialogItem(dialog, id)} {}

    void Clear() const { Send(CB_RESETCONTENT); }
    // At the end, also in a list that sorts. The entry's item data is its index.
    void Append(const std::wstring& text) const;

    int Count() const;
    std::wstring Text(int index) const;
    // The whole text, without regard to case.
    int Find(const wchar_t* text) const { return Send(CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text)); }

    int Selection() const { return Send(CB_GETCURSEL); }
    bool IsDropped() const { return Send(CB_GETDROPPEDSTATE) != 0; }
    // An index out of range selects nothing.
    void Select(int index) const { Send(CB_SETCURSEL, index); }

    // Of the closed list's field and button together.
    int Width() const;
    void SetDroppedWidth(int width) const { Send(CB_SETDROPPEDWIDTH, width); }
    void SetFieldHeight(int height) const { Send(CB_SETITEMHEIGHT, -1, height); }

private:
    int Send(UINT message, int wParam = 0, LPARAM lParam = 0) const;

    HWND m_hWindow;
};
