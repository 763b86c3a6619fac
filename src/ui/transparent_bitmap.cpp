#include "ui/transparent_bitmap.h"

#include <algorithm>
#include <span>

#include "base/rounding.h"
#include "ui/dialog_items.h"

namespace {

constexpr uint32_t kPictureBitsPerPixel = 24;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The inverted source, ANDed with the destination.
constexpr DWORD kAndNotSource = 0x00220326;

// A memory device context that holds one bitmap.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap) : m_DC{CreateCompatibleDC(nullptr)}, m_Selection{m_DC.get(), bitmap} {}

    HDC get() const { return m_DC.get(); }
    explicit operator bool() const { return static_cast<bool>(m_Selection); }

private:
    UniqueDC m_DC;
    ScopedSelection m_Selection;
};

UniqueBitmap CreatePicture(SIZE size) {
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    return UniqueBitmap{CTransparentBitmap::CreateDib(size.cx, size.cy, kPictureBitsPerPixel)};
}

UniqueBitmap CopyPicture(HBITMAP source, SIZE size, DWORD operation) {
    UniqueBitmap copy = CreatePicture(size);
    const BitmapDC from{source};
    const BitmapDC to{copy.get()};
    const SIZE sourceSize = BitmapSize(source);
    if (from && to)
        StretchBlt(to.get(), 0, 0, size.cx, size.cy, from.get(), 0, 0, sourceSize.cx, sourceSize.cy, operation);
    return copy;
}

COLORREF PixelOf(HBITMAP picture, int x, int y) {
    const BitmapDC dc{picture};
    return GetPixel(dc.get(), x, y);
}

// Blackens the picture's pixels of the key colour and gives the mask that marks them.
UniqueBitmap CutOutKey(HBITMAP picture, COLORREF key) {
    if (picture == nullptr)
        return nullptr;
    const SIZE size = BitmapSize(picture);
    UniqueBitmap mask{CreateBitmap(size.cx, size.cy, 1, 1, nullptr)};
    const BitmapDC pictureDC{picture};
    const BitmapDC maskDC{mask.get()};
    SetBkColor(pictureDC.get(), key);
    BitBlt(maskDC.get(), 0, 0, size.cx, size.cy, pictureDC.get(), 0, 0, SRCCOPY);
    SetBkColor(pictureDC.get(), kWhite);
    BitBlt(pictureDC.get(), 0, 0, size.cx, size.cy, maskDC.get(), 0, 0, kAndNotSource);
    return mask;
}

bool DrawMasked(HDC dc, POINT at, HBITMAP picture, HBITMAP mask, const RECT& source) {
    const BitmapDC pictureDC{picture};
    const BitmapDC maskDC{mask};
    if (!pictureDC || !maskDC)
        return false;
    // A monochrome source takes its two colours from the destination.
    const COLORREF textColor = SetTextColor(dc, kBlack);
    const COLORREF backColor = SetBkColor(dc, kWhite);
    const SIZE size = SizeOf(source);
    const bool drawn = BitBlt(dc, at.x, at.y, size.cx, size.cy, maskDC.get(), source.left, source.top, SRCAND) &&
                       BitBlt(dc, at.x, at.y, size.cx, size.cy, pictureDC.get(), source.left, source.top, SRCPAINT);
    SetBkColor(dc, backColor);
    SetTextColor(dc, textColor);
    return drawn;
}

bool IsSameColor(RGBTRIPLE a, RGBTRIPLE b) {
    return a.rgbtRed == b.rgbtRed && a.rgbtGreen == b.rgbtGreen && a.rgbtBlue == b.rgbtBlue;
}

RGBTRIPLE ToGray(RGBTRIPLE color) {
    if (color.rgbtRed == color.rgbtGreen && color.rgbtGreen == color.rgbtBlue)
        return color;
    const double luma = 0.3 * color.rgbtRed + 0.59 * color.rgbtGreen + 0.11 * color.rgbtBlue;
    const auto gray = static_cast<BYTE>(std::min(255, TruncateToInt(luma)));
    return {gray, gray, gray};
}

// Pixels of the top-left pixel's colour stay as they are.
void TurnGray(HBITMAP picture) {
    BITMAP bitmap{};
    if (GetObjectW(picture, sizeof bitmap, &bitmap) == 0 || bitmap.bmBits == nullptr)
        return;
    GdiFlush();
    const auto width = static_cast<size_t>(bitmap.bmWidth);
    const size_t stride = (width * sizeof(RGBTRIPLE) + 3) / 4 * 4;
    auto* row = static_cast<uint8_t*>(bitmap.bmBits);
    const RGBTRIPLE kept = *static_cast<const RGBTRIPLE*>(bitmap.bmBits);
    for (LONG y = 0; y < bitmap.bmHeight; ++y, row += stride) {
        for (RGBTRIPLE& pixel : std::span{reinterpret_cast<RGBTRIPLE*>(row), width}) {
            if (!IsSameColor(pixel, kept))
                pixel = ToGray(pixel);
        }
    }
}

}  // namespace

HBITMAP CTransparentBitmap::CreateDib(int32_t width, int32_t height, uint32_t bitsPerPixel) {
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = SaturateToInt(-int64_t{height});
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

bool CTransparentBitmap::Split(HBITMAP source, UniqueBitmap& image, UniqueBitmap& mask) {
    m_Bitmap = {};
    GetObjectW(source, sizeof m_Bitmap, &m_Bitmap);
    image = CopyPicture(source, SizeOf(Whole()), SRCCOPY);
    mask = CutOutKey(image.get(), PixelOf(image.get(), m_Bitmap.bmWidth - 1, m_Bitmap.bmHeight - 1));
    return mask != nullptr;
}

bool CTransparentBitmap::SetBitmap(HBITMAP source) {
    return Split(source, m_hImage, m_hMask);
}

bool CTransparentBitmap::SetGrayBitmap(HBITMAP source) {
    if (!Split(source, m_hGrayImage, m_hGrayMask))
        return false;
    TurnGray(m_hGrayImage.get());
    return true;
}

bool CTransparentBitmap::AttachBitmap(HBITMAP source) {
    const UniqueBitmap owned{source};
    return owned && SetBitmap(source);
}

bool CTransparentBitmap::LoadBitmap(HINSTANCE module, uint16_t id) {
    return AttachBitmap(
        static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void CTransparentBitmap::ReleaseImage() {
    m_hImage.reset();
    m_hMask.reset();
}

void CTransparentBitmap::ReleaseGrayImage() {
    m_hGrayImage.reset();
    m_hGrayMask.reset();
}

bool CTransparentBitmap::Draw(HDC dc, POINT at) const {
    return DrawPart(dc, at, Whole());
}

bool CTransparentBitmap::DrawPart(HDC dc, POINT at, const RECT& source) const {
    return DrawMasked(dc, at, m_hImage.get(), m_hMask.get(), source);
}

bool CTransparentBitmap::DrawGray(HDC dc, POINT at) const {
    return DrawGrayPart(dc, at, Whole());
}

bool CTransparentBitmap::DrawGrayPart(HDC dc, POINT at, const RECT& source) const {
    return DrawMasked(dc, at, m_hGrayImage.get(), m_hGrayMask.get(), source);
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

void DrawColorKeyed(HDC dc, HBITMAP bitmap, POINT at, SIZE size, DWORD stretchOperation, std::optional<COLORREF> key) {
    if (bitmap == nullptr)
        return;
    const UniqueBitmap picture = CopyPicture(bitmap, size, stretchOperation);
    const UniqueBitmap mask = CutOutKey(picture.get(), key ? *key : PixelOf(picture.get(), 0, 0));

    // Composed off the screen, so that the mask never shows by itself.
    const UniqueBitmap canvas = CreatePicture(size);
    const BitmapDC canvasDC{canvas.get()};
    if (canvasDC && BitBlt(canvasDC.get(), 0, 0, size.cx, size.cy, dc, at.x, at.y, SRCCOPY) &&
        DrawMasked(canvasDC.get(), {}, picture.get(), mask.get(), {0, 0, size.cx, size.cy}))
        BitBlt(dc, at.x, at.y, size.cx, size.cy, canvasDC.get(), 0, 0, SRCCOPY);
}
