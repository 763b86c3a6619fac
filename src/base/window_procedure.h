// The one way to write a window, dialog or subclass procedure: `Handler` has the procedure's parameters and result,
// and runs inside the barrier, which answers 0 when it throws.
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
