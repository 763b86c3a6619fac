#pragma once

#include <utility>

#include "base/window_procedure.h"
#include "host/win32.h"

// Lends a window one of our procedures (a `WindowProcedure`), and an object as its user data. The module may be
// unloaded while the window lives on, so both are taken back in the end. The wide calls keep the window's texts out of
// the ANSI code page.
class WindowSubclass {
public:
    WindowSubclass() = default;
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;
    ~WindowSubclass() { Detach(); }

    // A null window is passed over.
    void Attach(HWND window, WNDPROC procedure, void* object) {
        Detach();
        if (window == nullptr)
            return;
        m_hWindow = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        m_Previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    }

    void Detach() {
        if (HWND window = std::exchange(m_hWindow, nullptr)) {
            SetWindowLongPtrW(window, GWLP_WNDPROC, m_Previous);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        }
    }

    // Every message must come here unless it is answered: the window's last one ends the attachment.
    LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) {
        HWND window = m_hWindow;
        if (message == WM_NCDESTROY)
            Detach();
        return window != nullptr ? CallWindowProcW(Previous(), window, message, wParam, lParam) : 0;
    }

    WNDPROC Previous() const { return reinterpret_cast<WNDPROC>(m_Previous); }  // NOLINT(performance-no-int-to-ptr)
    HWND Window() const { return m_hWindow; }

private:
    HWND m_hWindow = nullptr;
    LONG_PTR m_Previous = 0;
};

// The pointer or handle that a message parameter carries.
template <class Pointer, class Parameter>
Pointer ParameterAs(Parameter parameter) {
    return reinterpret_cast<Pointer>(parameter);  // NOLINT(performance-no-int-to-ptr)
}

template <class Object>
Object* UserDataOf(HWND window) {
    return ParameterAs<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
