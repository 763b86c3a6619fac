#include "base/trace.h"

#include <cstdio>
#include <string_view>

#include "base/handles.h"

uint32_t TraceSwitch::ReadRegistry() {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velmor\\PzDriver", 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return 0;
    const UniqueRegistryKey key{opened};

    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExA(key.get(), "Debug", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
        return 0;
    return value;
}

void WriteTraceLine(const char* format, va_list arguments) {
    constexpr std::string_view kPrefix = "Vl User  : ";
    char line[512] = {};
    kPrefix.copy(line, kPrefix.size());
    std::vsnprintf(line + kPrefix.size(), sizeof line - kPrefix.size(), format, arguments);
    line[sizeof line - 1] = '\0';
    OutputDebugStringA(line);
}
