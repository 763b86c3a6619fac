#pragma once

#include <optional>
#include <utility>

#include "base/exception_barrier.h"
#include "host/win32.h"

// The pointer or handle that a message parameter carries.
template <class Pointer, class Parameter>
Pointer ParameterAs(Parameter parameter) {
    return reinterpret_cast<Pointer>(parameter);  // NOLINT(performance-no-int-to-ptr)
}

template <class Object>
Object* UserDataOf(HWND window) {
    return ParameterAs<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Lends a window a procedure that runs `Handler` inside the barrier, and an object that the handler finds with
// `ObjectOf`. The module may be unloaded while the window lives on, so both are taken back in the end. The wide calls
// keep the window's texts out of the ANSI code page.
class WindowSubclass {
public:
    WindowSubclass() = default;
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;
    ~WindowSubclass() { Detach(); }

    // A null window is passed over.
    template <auto Handler>
    void Attach(HWND window, void* object) {
        Install(window, Procedure<Handler>, object);
    }

    void Detach() noexcept {
        if (HWND window = std::exchange(m_hWindow, nullptr)) {
            SetWindowLongPtrW(window, GWLP_WNDPROC, m_Previous);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        }
    }

    // Every message must come here unless it is answered: the window's last one ends the attachment.
    LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        HWND window = m_hWindow;
        if (m_pPassedOn != nullptr)
            *m_pPassedOn = true;
        if (message == WM_NCDESTROY)
            Detach();
        return window != nullptr ? CallWindowProcW(Previous(), window, message, wParam, lParam) : 0;
    }

    WNDPROC Previous() const { return reinterpret_cast<WNDPROC>(m_Previous); }  // NOLINT(performance-no-int-to-ptr)
    HWND Window() const { return m_hWindow; }

    // The object of the window's attachment, or null once it has ended.
    template <class Object>
    static Object* ObjectOf(HWND window) {
        const WindowSubclass* subclass = UserDataOf<WindowSubclass>(window);
        return subclass != nullptr ? static_cast<Object*>(subclass->m_pObject) : nullptr;
    }

private:
    void Install(HWND window, WNDPROC procedure, void* object) {
        Detach();
        if (window == nullptr)
            return;
        m_hWindow = window;
        m_pObject = object;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_Previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    }

    template <auto Handler>
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        return CatchAllPassingOn<Handler>(window, message, wParam, lParam);
    }

    // The barrier of a subclass. When the handler throws, the message still goes to the previous procedure, unless
    // the handler has passed it on already: a control that misses its WM_NCDESTROY would keep what it holds.
    template <auto Handler>
    static LRESULT CatchAllPassingOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        bool passedOn = false;
        WindowSubclass* subclass = UserDataOf<WindowSubclass>(window);
        // Messages nest: each one notes its own passing on.
        bool* const outer = subclass != nullptr ? std::exchange(subclass->m_pPassedOn, &passedOn) : nullptr;
        const std::optional<LRESULT> answer = CatchAll(
            std::optional<LRESULT>{}, [&] { return std::optional<LRESULT>{Handler(window, message, wParam, lParam)}; });
        if (subclass == nullptr)
            return answer.value_or(0);
        subclass->m_pPassedOn = outer;
        return answer ? *answer : passedOn ? 0 : subclass->CallPrevious(message, wParam, lParam);
    }

    HWND m_hWindow = nullptr;
    LONG_PTR m_Previous = 0;
    void* m_pObject = nullptr;
    bool* m_pPassedOn = nullptr;
};
