#pragma once

#include <windows.h>

// A hidden top-level window of a class of its own, which the test's procedure serves. Null when either step fails.
inline HWND CreateTestWindow(const wchar_t* className, WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    if (RegisterClassW(&windowClass) == 0)
        return nullptr;
    return CreateWindowW(className, L"", 0, 0, 0, 10, 10, nullptr, nullptr, windowClass.hInstance, nullptr);
}

// Once its windows are gone.
inline void RemoveTestWindowClass(const wchar_t* className) {
    UnregisterClassW(className, GetModuleHandleW(nullptr));
}
