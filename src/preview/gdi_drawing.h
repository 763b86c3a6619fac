// Draws the preview's shapes. Each call leaves the device context as it found it.
#pragma once

#include <optional>
#include <span>

#include "preview/shapes.h"

struct PenStyle {
    int style;
    int width;
    COLORREF color;
};

// With the context's current pen.
void DrawStroke(HDC dc, const Stroke& stroke);
void DrawStrokes(HDC dc, const Strokes& strokes, const PenStyle& pen);
void FillRects(HDC dc, std::span<const RECT> rects, COLORREF color);
void FillPolygon(HDC dc, std::span<const POINT> corners, COLORREF color);

// The system's menu font, from which the preview's fonts start.
std::optional<LOGFONTA> MenuFont();
