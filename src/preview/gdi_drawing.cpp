/*
 * Draws the preview's outlines and fills through GDI and looks up the menu font. Pens, brushes and
 * regions live for one call. If one cannot be created, its shape is silently left out.
 */
#include "preview/gdi_drawing.h"

#include "base/handles.h"

void DrawStroke(HDC dc, const Stroke& stroke) {
    Polyline(dc, stroke.data(), static_cast<int>(stroke.size()));
}

void DrawStrokes(HDC dc, const Strokes& strokes, const PenStyle& pen) {
    const UniquePen handle{CreatePen(pen.style, pen.width, pen.color)};
    // Declared after the pen so that it is undone first; GDI does not delete a pen that is still
    // selected.
    const ScopedSelection selected{dc, handle.get()};
    if (!selected)
        return;
    for (const Stroke& stroke : strokes)
        DrawStroke(dc, stroke);
}

void FillRects(HDC dc, std::span<const RECT> rects, COLORREF color) {
    const UniqueBrush brush{CreateSolidBrush(color)};
    if (!brush)
        return;
    for (const RECT& rect : rects)
        FillRect(dc, &rect, brush.get());
}

void FillPolygon(HDC dc, std::span<const POINT> corners, COLORREF color) {
    const UniqueRegion region{CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), WINDING)};
    const UniqueBrush brush{CreateSolidBrush(color)};
    if (region && brush)
        FillRgn(dc, region.get(), brush.get());
}

std::optional<LOGFONTA> MenuFont() {
    NONCLIENTMETRICSA metrics{};
    // Windows checks this size, so it must be set before the call.
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return std::nullopt;
    return metrics.lfMenuFont;
}
