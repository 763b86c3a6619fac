// A picture in memory, with the operations that printing, the preview and the dialogs need.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "imaging/image_type.h"
#include "imaging/plane.h"

// What HBITMAP, HDC, HMODULE, HRSRC and RECT are made of. Without <windows.h>, the class also builds for the fuzzer.
struct HBITMAP__;
struct HDC__;
struct HINSTANCE__;
struct HRSRC__;
struct tagRECT;

class ByteStream;

// Has the layout of a BITMAPINFOHEADER.
struct DibHeader {
    uint32_t Size;
    int32_t Width;
    int32_t Height;
    uint16_t Planes;
    uint16_t BitCount;
    uint32_t Compression;
    uint32_t SizeImage;
    int32_t XPixelsPerMeter;
    int32_t YPixelsPerMeter;
    uint32_t ColorsUsed;
    uint32_t ColorsImportant;
};

// In pixels from the top-left corner; the right and bottom edges lie outside.
struct ImageRect {
    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
};

// In dots per inch.
struct ImageResolution {
    int32_t X;
    int32_t Y;
};

// Whatever its file held, an image has 24 bits per pixel and, if the file has transparency, an alpha plane.
// Every operation is harmless on an invalid image, and one that answers false has left the image as it was.
class CRasterImage {
public:
    // A file whose header claims more is refused before any memory is taken.
    static constexpr int64_t kMaxPixels = int64_t{1} << 27;

    CRasterImage() = default;
    explicit CRasterImage(Raster raster) : m_Raster{std::move(raster)} {}

    // Loading replaces the image. Data that is missing, damaged or not of that type leaves it invalid.
    // A caller that will turn the whole image names the angle beforehand, and `Rotate2` then needs no new memory.
    bool LoadW(const wchar_t* path, ImageType type, double plannedTurn = 0);
    bool LoadResource(HRSRC__* resource, ImageType type, HINSTANCE__* module);
    // From a resource of type "PNGS". A null module holds none: it does not stand for the host's executable.
    bool LoadPngResource(HINSTANCE__* module, uint32_t id);
    bool Decode(std::span<const uint8_t> file, ImageType type, double plannedTurn = 0, int64_t maxPixels = kMaxPixels);
    // Whether loading would get past the header: the file opens, is of that type, has a sound header and claims no more
    // pixels than loading takes. Only the header is read. Damaged pixels show only when the picture is loaded.
    static bool CanLoadHeaderW(const wchar_t* path, ImageType type);
    static bool CanDecodeHeader(std::span<const uint8_t> file, ImageType type, int64_t maxPixels = kMaxPixels);

    bool IsValid() const { return static_cast<bool>(m_Raster.Color); }
    int32_t GetWidth() const { return m_Raster.Color.Width(); }
    int32_t GetHeight() const { return m_Raster.Color.Height(); }
    // Within 1 to 100,000 on both axes; 96 by 96 where the file gives none on either, or one that no device has.
    ImageResolution GetResolution() const;

    // The image as a bottom-up DIB. `GetBits` counts rows as they are stored, and gives null for one that is not there.
    DibHeader GetDIB() const;
    const uint8_t* GetBits(int32_t storedRow = 0) const;
    uint32_t GetBitsSize() const { return static_cast<uint32_t>(m_Raster.Color.Bytes().size()); }
    // RGBQUAD entries, of which a 24-bit DIB has none.
    std::span<const uint32_t> GetPalette() const { return {}; }

    // From the top-left corner; the point must lie inside.
    PixelColor GetPixelColor(int32_t x, int32_t y) const { return m_Raster.Color.Row(y)[x]; }
    uint8_t GetPixelAlpha(int32_t x, int32_t y) const;

    void GrayScale();

    // Any index but a negative one switches the transparent colour on. The colour starts as white.
    void SetTransIndex(int32_t index) { m_bHasTransColor = index >= 0; }
    void SetTransColor(PixelColor color) { m_TransColor = color; }

    // Gives an opaque alpha to an image that has none.
    void AlphaCreate();
    // Replaces the alpha of an image that has one.
    void AlphaSet(uint8_t alpha);
    // Blends the image over its transparent colour, and drops the alpha.
    void AlphaStrip();
    // Flattens the file's own transparency over white, fades the result toward white (0 percent leaves nothing, 100
    // and more everything), and makes white the transparent colour.
    void FadeToWhite(int64_t intensityPercent);

    // Keeps the part that lies inside the rectangle; false when there is none.
    bool Crop(const ImageRect& rect);
    // Each new pixel is the average of those that it covers. A side below 1 is taken as 1. The image keeps its size on
    // paper, unless `dotsPerInch` names the resolution of its now square pixels.
    bool Resample(int32_t width, int32_t height, double dotsPerInch = 0);
    // Turns the image clockwise, so minus a watermark's angle turns it as text turns. It takes the nearest pixel and
    // is exact for multiples of 90. The image grows to hold all of itself; the new corners take the transparent
    // colour if that is on, else `replacement`.
    bool Rotate2(double degrees, PixelColor replacement = kWhitePixel);

    // Stretches without smoothing, blends by the alpha and leaves pixels of the transparent colour unpainted. `clip`
    // narrows the device context's own clipping for this call.
    bool Draw(HDC__* dc, int32_t left, int32_t top, int32_t width, int32_t height, const tagRECT* clip = nullptr) const;
    // A 24-bit DIB section that the caller owns, or null. An image with alpha is laid over white in such a way that
    // only its clear pixels are pure white, which can then serve as the key colour.
    HBITMAP__* MakeBitmap(HDC__* dc = nullptr) const;

private:
    bool DecodeStream(ByteStream& stream, ImageType type, double plannedTurn, int64_t maxPixels);
    static bool CanDecodeHeader(ByteStream& stream, ImageType type, int64_t maxPixels);
    bool HasAlpha() const { return m_UniformAlpha.has_value() || m_Raster.Alpha; }

    Raster m_Raster;
    std::optional<uint8_t> m_UniformAlpha;  // in place of a plane that would hold one value
    PixelColor m_TransColor = kWhitePixel;
    bool m_bHasTransColor = false;
};
