// No exception may leave an export, a slot or a window procedure: the caller is not ours and cannot catch it.
#pragma once

#include <new>
#include <source_location>
#include <type_traits>
#include <utility>

// Writes the trace line that says a barrier caught something, naming the function that holds the barrier.
void TraceCaught(const std::source_location& where) noexcept;

// The one barrier: runs `body`, and on any exception has `report` say so and gives `onException`.
template <class Report, class Body>
std::invoke_result_t<Body> CatchAllAndReport(Report report, std::invoke_result_t<Body> onException,
                                             Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        report();
        return onException;
    }
}

template <class Body>
std::invoke_result_t<Body> CatchAll(std::invoke_result_t<Body> onException, Body&& body,
                                    const std::source_location& where = std::source_location::current()) noexcept {
    return CatchAllAndReport([&where]() noexcept { TraceCaught(where); }, std::move(onException),
                             std::forward<Body>(body));
}

template <class Body>
void CatchAll(Body&& body, const std::source_location& where = std::source_location::current()) noexcept {
    CatchAll(
        false,
        [&] {
            body();
            return true;
        },
        where);
}

// Gives `onFailure` when memory runs out; any other exception goes on to the caller's barrier.
template <class Body>
std::invoke_result_t<Body> CatchOutOfMemory(std::invoke_result_t<Body> onFailure, Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return onFailure;
    }
}
