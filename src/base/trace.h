// A trace to the debugger output, switched on by a registry value.
#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdint>

// Reads the registry on first use and keeps the answer.
class TraceSwitch {
public:
    bool IsOn() {
        uint32_t value = m_Value.load(std::memory_order_relaxed);
        if (value == kUnread) {
            value = ReadRegistry();
            m_Value.store(value, std::memory_order_relaxed);
        }
        return value == 1;
    }

private:
    static constexpr uint32_t kUnread = 0xFFFFFFFF;

    static uint32_t ReadRegistry();

    std::atomic<uint32_t> m_Value{kUnread};
};

// Writes the prefix and the message, cut to 511 characters in all.
void WriteTraceLine(const char* format, va_list arguments);

// Each source file has its own switch, so these two are for source files, not for inline code in headers.
static inline bool DebugTraceEnabled() {
    static constinit TraceSwitch fileSwitch;
    return fileSwitch.IsOn();
}

// Messages carry their own "\n".
[[gnu::format(printf, 1, 2)]] static inline void DebugTrace(const char* format, ...) {
    if (!DebugTraceEnabled())
        return;
    va_list arguments;
    va_start(arguments, format);
    WriteTraceLine(format, arguments);
    va_end(arguments);
}
