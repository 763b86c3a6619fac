/*
 * Runs the GoogleTest suite so that a crash names its test and ends the process at once with code
 * 3. Selected faults reach ReportCrash through the vectored handler, other unhandled exceptions
 * through the top-level filter.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "host/win32.h"
#include "tests/support/modal_dialogs.h"

namespace {

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("CRASH %08lx at %p in %s.%s\n", crash->ExceptionRecord->ExceptionCode,
                crash->ExceptionRecord->ExceptionAddress, test != nullptr ? test->test_suite_name() : "no test",
                test != nullptr ? test->name() : "");
    // TerminateProcess does not flush the C runtime's buffers, so the line could be lost without
    // this.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Windows, and Wine too, may swallow a fault inside a window procedure, so faults are caught before any handler.
LONG WINAPI WatchForFaults(EXCEPTION_POINTERS* fault) {
    switch (fault->ExceptionRecord->ExceptionCode) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_ILLEGAL_INSTRUCTION:  // an undefined-behaviour trap
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_STACK_OVERFLOW:
            return ReportCrash(fault);
        default:
            return EXCEPTION_CONTINUE_SEARCH;
    }
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(ReportCrash);
    AddVectoredExceptionHandler(1, WatchForFaults);
    testing::InitGoogleMock(&argc, argv);
    // Being the outermost object for the whole run, it takes the dialogs for which no test has its
    // own ModalDialogs.
    const ModalDialogs unexpectedDialogs;
    return RUN_ALL_TESTS();
}
