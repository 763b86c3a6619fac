// Move-only owners of Win32 handles. An owner may be empty, since the call that makes its handle may fail.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// A function object, because the address of an imported function is not a constant.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names
#define WM_DEFINE_OWNER(Owner, Handle, Release)                   \
    struct Owner##Release {                                       \
        void operator()(Handle handle) const { Release(handle); } \
    };                                                            \
    using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Owner##Release>
// NOLINTEND(bugprone-macro-parentheses)

WM_DEFINE_OWNER(UniqueBitmap, HBITMAP, DeleteObject);
WM_DEFINE_OWNER(UniqueBrush, HBRUSH, DeleteObject);
WM_DEFINE_OWNER(UniqueFont, HFONT, DeleteObject);
WM_DEFINE_OWNER(UniquePalette, HPALETTE, DeleteObject);
WM_DEFINE_OWNER(UniquePen, HPEN, DeleteObject);
WM_DEFINE_OWNER(UniqueRegion, HRGN, DeleteObject);
WM_DEFINE_OWNER(UniqueDC, HDC, DeleteDC);
WM_DEFINE_OWNER(UniqueModule, HMODULE, FreeLibrary);
WM_DEFINE_OWNER(UniqueRegistryKey, HKEY, RegCloseKey);
WM_DEFINE_OWNER(UniqueHandle, HANDLE, CloseHandle);

#undef WM_DEFINE_OWNER

// Takes the result of CreateFile, whose failure is not null.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle{file != INVALID_HANDLE_VALUE ? file : nullptr};
}

// The device context of a window, or of the screen for a null window.
class WindowDC {
public:
    explicit WindowDC(HWND window) : m_hWindow{window}, m_hDC{GetDC(window)} {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (m_hDC != nullptr)
            ReleaseDC(m_hWindow, m_hDC);
    }

    HDC get() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

private:
    HWND m_hWindow;
    HDC m_hDC;
};

// BeginPaint and EndPaint around one scope, for a window's WM_PAINT. Without a device context there is nothing to end.
class PaintScope {
public:
    explicit PaintScope(HWND window) : m_hWindow{window}, m_hDC{BeginPaint(window, &m_Paint)} {}
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() {
        if (m_hDC != nullptr)
            EndPaint(m_hWindow, &m_Paint);
    }

    HDC get() const { return m_hDC; }
    const PAINTSTRUCT& Paint() const { return m_Paint; }
    explicit operator bool() const { return m_hDC != nullptr; }

private:
    HWND m_hWindow;
    PAINTSTRUCT m_Paint{};
    HDC m_hDC;
};

// Selects a pen, brush, font or bitmap for one scope. Declare it after the object's owner.
class ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object)
        : m_hDC{dc}, m_hPrevious{dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr} {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() {
        if (m_hPrevious != nullptr)
            SelectObject(m_hDC, m_hPrevious);
    }

    explicit operator bool() const { return m_hPrevious != nullptr; }

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};
