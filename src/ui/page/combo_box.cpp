/*
 * Turns calls into combo box messages, sent through one function that answers CB_ERR when there is
 * no window, so that the count and the texts then come out empty.
 */
#include "ui/page/combo_box.h"

#include <algorithm>

void ComboBox::Append(const std::wstring& text) const {
    const int index = Send(CB_INSERTSTRING, -1, reinterpret_cast<LPARAM>(text.c_str()));
    // Both error codes are negative and name no entry.
    if (index >= 0)
        Send(CB_SETITEMDATA, index, index);
}

int ComboBox::Count() const {
    return std::max(Send(CB_GETCOUNT), 0);
}

std::wstring ComboBox::Text(int index) const {
    const int length = Send(CB_GETLBTEXTLEN, index);
    if (length <= 0)
        return {};
    // The length leaves out the terminator, which CB_GETLBTEXT writes as well: a text of 5
    // characters gets a buffer of 6 and is then cut to 5. A failure cuts it to 0.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(Send(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())), 0)));
    return text;
}

int ComboBox::Width() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(m_hWindow, &info) ? SizeOf(info.rcItem).cx + SizeOf(info.rcButton).cx : 0;
}

int ComboBox::Send(UINT message, int wParam, LPARAM lParam) const {
    if (m_hWindow == nullptr)
        return CB_ERR;
    return static_cast<int>(SendMessageW(m_hWindow, message, static_cast<WPARAM>(wParam), lParam));
}
