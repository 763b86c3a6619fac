// Bitmaps of which one colour lets the background show.
#pragma once

#include <cstdint>
#include <optional>

#include "base/handles.h"
#include "host/win32.h"

// A picture and its mask, ready to be drawn over any background. The colour of the bottom-right pixel is the
// transparent one.
class CTransparentBitmap {
public:
    // A top-down DIB section of 16, 24 or 32 bits per pixel, which the caller deletes; otherwise null.
    static HBITMAP CreateDib(int32_t width, int32_t height, uint32_t bitsPerPixel);

    // The source stays the caller's.
    bool SetBitmap(HBITMAP source);
    bool SetGrayBitmap(HBITMAP source);
    // Deletes the source.
    bool AttachBitmap(HBITMAP source);
    // Keeps the picture that it has when the resource is missing.
    bool LoadBitmap(HINSTANCE module, uint16_t id);

    void ReleaseImage();
    void ReleaseGrayImage();

    // False when there is no picture.
    bool Draw(HDC dc, POINT at) const;
    bool DrawPart(HDC dc, POINT at, const RECT& source) const;
    bool DrawGray(HDC dc, POINT at) const;
    bool DrawGrayPart(HDC dc, POINT at, const RECT& source) const;

private:
    bool Split(HBITMAP source, UniqueBitmap& image, UniqueBitmap& mask);
    RECT Whole() const { return {0, 0, m_Bitmap.bmWidth, m_Bitmap.bmHeight}; }

    UniqueBitmap m_hImage;  // black where it is transparent
    UniqueBitmap m_hMask;   // white where it is transparent
    BITMAP m_Bitmap{};
    UniqueBitmap m_hGrayImage;
    UniqueBitmap m_hGrayMask;
};

// 0 x 0 for a null bitmap.
SIZE BitmapSize(HBITMAP bitmap);

// Draws a bitmap once, stretched to `size` with the raster operation. Without a key, the colour of the top-left pixel
// is the transparent one.
void DrawColorKeyed(HDC dc, HBITMAP bitmap, POINT at, SIZE size, DWORD stretchOperation = SRCCOPY,
                    std::optional<COLORREF> key = std::nullopt);
