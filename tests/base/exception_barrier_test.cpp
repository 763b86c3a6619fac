/*
 * Checks that exceptions stop at the barrier functions, and that a barrier leaves one trace line
 * naming the function that holds it. The throwing functions belong to a named struct because that
 * name is part of the expected text. The fixture switches tracing on in the registry before a test
 * body runs, and `DebugOutput` collects the lines written while it lives.
 */
#include "base/exception_barrier.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "base/window_procedure.h"
#include "tests/support/debug_output.h"
#include "tests/support/test_window.h"

// Named as a collection's slot would be, outside any anonymous namespace.
struct BarrierHolder {
    // An exception that got past `CatchAll` would meet `noexcept` and end the test program.
    static void ConvertPrivateData() noexcept {
        CatchAll([] { throw std::runtime_error{"in the host's call"}; });
    }
    static LRESULT ThrowingHandler(HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_USER)
            throw std::logic_error{"a fault of ours"};
        // Differs from the 0 that the barrier returns after a catch, so the test can tell a normal
        // result from a caught one.
        return 7;
    }
};

namespace {

class Barrier : public testing::Test {
protected:
    static constexpr char kKey[] = "SOFTWARE\\Velmor\\PzDriver";

    // The barrier's switch is read at its first catch, which is after this.
    Barrier() {
        const uint32_t on = 1;
        // Creates the key if it is missing. Writing to this hive usually takes administrator
        // rights.
        RegSetKeyValueA(HKEY_LOCAL_MACHINE, kKey, "Debug", REG_DWORD, &on, sizeof on);
    }
    ~Barrier() override { RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey); }
};

TEST_F(Barrier, TracesOneLineNamingTheFunctionThatHoldsIt) {
    const DebugOutput output;
    BarrierHolder::ConvertPrivateData();
    EXPECT_THAT(output.lines,
                testing::ElementsAre("Vl User  :  *** BarrierHolder::ConvertPrivateData() Caught any exception! \n"));
}

TEST_F(Barrier, AWindowProcedureCatchesAndTracesWhatItsHandlerThrows) {
    HWND window = CreateTestWindow(L"BarrierTestWindow", WindowProcedure<BarrierHolder::ThrowingHandler>);
    ASSERT_NE(window, nullptr);

    // Starts after the window exists, so that nothing written during its creation is among the
    // lines.
    const DebugOutput output;
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
    EXPECT_EQ(SendMessageW(window, WM_USER + 1, 0, 0), 7);
    EXPECT_THAT(output.lines,
                testing::ElementsAre("Vl User  :  *** BarrierHolder::ThrowingHandler() Caught any exception! \n"));
    DestroyWindow(window);
    RemoveTestWindowClass(L"BarrierTestWindow");
}

TEST_F(Barrier, ReportsInItsOwnWordsAndOutOfMemoryCatchesOnlyThat) {
    const DebugOutput output;
    // The thrown `int` is not a `std::exception`, yet it is caught. The reporter's "plain" is the
    // only line, so this barrier adds no trace of its own.
    EXPECT_EQ(CatchAllAndReport([]() noexcept { OutputDebugStringA("plain"); }, -1, []() -> int { throw 1; }), -1);
    EXPECT_THAT(output.lines, testing::ElementsAre("plain"));

    EXPECT_EQ(CatchOutOfMemory(0, []() -> int { throw std::bad_alloc{}; }), 0);
    // Any other exception must reach the caller unchanged.
    EXPECT_THROW(CatchOutOfMemory(0, []() -> int { throw std::logic_error{"not memory"}; }), std::logic_error);
}

}  // namespace
