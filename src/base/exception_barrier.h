// No exception may leave an export, a slot or a window procedure: the caller is not ours and cannot catch it.
#pragma once

#include <type_traits>

template <class Body>
std::invoke_result_t<Body> CatchAll(std::invoke_result_t<Body> onException, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return onException;
    }
}

template <class Body>
void CatchAll(Body&& body) noexcept {
    CatchAll(false, [&] {
        body();
        return true;
    });
}
