// The Windows version as it is reported to the host's process, whose manifest decides how much it is told.
#pragma once

#include <windows.h>

inline OSVERSIONINFOA GetWindowsVersion() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version;
}

inline constexpr DWORD kWindows2000 = 5;
inline constexpr DWORD kWindowsVista = 6;
inline constexpr DWORD kWindows10 = 10;

inline DWORD WindowsMajorVersion() {
    return GetWindowsVersion().dwMajorVersion;
}

inline bool IsWindowsNT() {
    return GetWindowsVersion().dwPlatformId == VER_PLATFORM_WIN32_NT;
}
