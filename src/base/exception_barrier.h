// No exception may leave an export, a slot or a window procedure: the caller is not ours and cannot catch it.
#pragma once

#include <new>
#include <type_traits>
#include <utility>
#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
using CatchSite = std::source_location;
#else
// Where the library has no source locations, the trace names the function alone.
struct CatchSite {
    static constexpr CatchSite current(const char* function = __builtin_FUNCTION()) noexcept { return {function}; }
    constexpr const char* function_name() const noexcept { return function; }
    const char* function;
};
#endif

// Writes the trace line that says a barrier caught something, naming the function that holds the barrier.
void TraceCaught(const CatchSite& where) noexcept;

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
                                    const CatchSite& where = CatchSite::current()) noexcept {
    return CatchAllAndReport([&where]() noexcept { TraceCaught(where); }, std::move(onException),
                             std::forward<Body>(body));
}

template <class Body>
void CatchAll(Body&& body, const CatchSite& where = CatchSite::current()) noexcept {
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
