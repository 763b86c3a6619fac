// Lets a test compare and print the plain structures of Win32.
#pragma once

#include <windows.h>

#include <ostream>

inline bool operator==(const POINT& left, const POINT& right) {
    return left.x == right.x && left.y == right.y;
}

inline bool operator==(const SIZE& left, const SIZE& right) {
    return left.cx == right.cx && left.cy == right.cy;
}

inline bool operator==(const RECT& left, const RECT& right) {
    // Compares all four edges, so empty rectangles at different places differ.
    return EqualRect(&left, &right) != FALSE;
}

// GoogleTest looks PrintTo up in the namespace of the type, so these overloads have to stay global
// like POINT, SIZE and RECT.
inline void PrintTo(const POINT& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const SIZE& size, std::ostream* out) {
    *out << size.cx << " x " << size.cy;
}

inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
