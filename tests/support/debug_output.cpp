/*
 * Copies debug text into the living collector's list from a vectored exception handler, which
 * finds that object through one global pointer.
 */
#include "tests/support/debug_output.h"

#include <windows.h>

namespace {

DebugOutput* g_pCollector = nullptr;

// OutputDebugStringA hands its text to a debugger by raising an exception.
LONG WINAPI Collect(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C)
        g_pCollector->lines.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
    // Passes the exception on, so handlers further back still get it.
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

DebugOutput::DebugOutput() : m_pHandler{AddVectoredExceptionHandler(1, Collect)} {
    g_pCollector = this;
}

DebugOutput::~DebugOutput() {
    RemoveVectoredExceptionHandler(m_pHandler);
    g_pCollector = nullptr;
}
