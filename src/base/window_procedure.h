// The one way to write a window or dialog procedure: `Handler` has the procedure's parameters and result, and runs
// inside the barrier, which answers 0 when it throws. Windows gets a procedure of ours only through these templates and
// `WindowSubclass::Attach`, which put the barrier around the handler they are given.
#pragma once

#include <windows.h>

#include <type_traits>

#include "base/exception_barrier.h"

template <auto Handler>
std::invoke_result_t<decltype(Handler), HWND, UINT, WPARAM, LPARAM> CALLBACK WindowProcedure(HWND window, UINT message,
                                                                                             WPARAM wParam,
                                                                                             LPARAM lParam) noexcept {
    return CatchAll(decltype(Handler(window, message, wParam, lParam)){},
                    [&] { return Handler(window, message, wParam, lParam); });
}

// A modeless dialog whose procedure runs `Handler`.
template <auto Handler>
HWND CreateDialogFor(HINSTANCE module, const wchar_t* templateName, HWND parent) {
    return CreateDialogParamW(module, templateName, parent, WindowProcedure<Handler>, 0);
}

// A modal dialog whose procedure runs `Handler`; the result of `EndDialog`, or -1.
template <auto Handler>
INT_PTR DialogBoxFor(HINSTANCE module, const wchar_t* templateName, HWND parent) {
    return DialogBoxParamW(module, templateName, parent, WindowProcedure<Handler>, 0);
}
