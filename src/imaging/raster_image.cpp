/*
 * Decodes pictures through the decoder for their type and carries out the operations on the
 * resulting raster. Decoding, cropping and resampling build a new raster and let Replace swap it
 * in only once it is complete. Transparency is held either as a plane from the file or as a single
 * value for the whole picture, and AlphaStrip blends either one into the colours.
 */
#include "imaging/raster_image.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "imaging/blending.h"
#include "imaging/decoders.h"
#include "imaging/resampling.h"
#include "imaging/rotation.h"

namespace {

// Far beyond any printer, and a file that claims more would print as a speck.
constexpr int32_t kMaxDotsPerInch = 100000;

// 0 for none.
int32_t ToDotsPerInch(int32_t pixelsPerMeter) {
    // 3780 pixels per metre give 96.012, so 96. A negative value, or one below 20, ends as 0.
    const auto dotsPerInch = std::lround(pixelsPerMeter * kMetersPerInch);
    return dotsPerInch > 0 && dotsPerInch <= kMaxDotsPerInch ? static_cast<int32_t>(dotsPerInch) : 0;
}

Raster DecodeAs(ImageType type, ByteStream& stream, const RasterAllocator& allocator) {
    switch (type) {
        case ImageType::Bmp:
            return DecodeBmp(stream, allocator);
        case ImageType::Gif:
            return DecodeGif(stream, allocator);
        case ImageType::Jpeg:
            return DecodeJpeg(stream, allocator);
        case ImageType::Png:
            return DecodePng(stream, allocator);
        case ImageType::None:
            break;
    }
    return {};
}

// Puts the result of `make` in the raster's place, unless it is empty or memory ran out on the way.
template <class Make>
bool Replace(Raster& raster, const Make& make) {
    // `make` may read the current raster, which stays untouched until the new one is finished.
    // Both are in memory together for that time.
    try {
        Raster made = make();
        if (!made.Color)
            return false;
        raster = std::move(made);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

template <class Sample>
Plane<Sample> CopyPart(const Plane<Sample>& source, const ImageRect& rect) {
    // The sides are subtracted in 64 bits, as a rectangle far outside the picture could overflow
    // 32. A side of zero or less makes an empty plane, whose height of 0 skips the loop.
    Plane<Sample> part{int64_t{rect.Right} - rect.Left, int64_t{rect.Bottom} - rect.Top};
    for (int32_t y = 0; y < part.Height(); ++y)
        std::ranges::copy(source.Row(rect.Top + y).subspan(rect.Left, part.Width()), part.Row(y).begin());
    return part;
}

Raster Cropped(const Raster& source, const ImageRect& rect) {
    Raster part{CopyPart(source.Color, rect), source.Alpha ? CopyPart(source.Alpha, rect) : AlphaPlane{},
                source.XPixelsPerMeter, source.YPixelsPerMeter};
    // If memory sufficed for the colours but not for the alpha, the result is empty rather than a
    // picture that has turned opaque.
    return !source.Alpha || part.Alpha ? std::move(part) : Raster{};
}

}  // namespace

bool CRasterImage::Decode(std::span<const uint8_t> file, ImageType type, double plannedTurn, int64_t maxPixels) {
    ByteStream stream{file};
    return DecodeStream(stream, type, plannedTurn, maxPixels);
}

// The old image goes first, along with its alpha and transparent colour, so a failed load leaves
// an invalid image and not the previous one.
bool CRasterImage::DecodeStream(ByteStream& stream, ImageType type, double plannedTurn, int64_t maxPixels) {
    *this = {};
    return Replace(m_Raster, [&] { return DecodeAs(type, stream, {maxPixels, plannedTurn}); });
}

bool CRasterImage::CanDecodeHeader(std::span<const uint8_t> file, ImageType type, int64_t maxPixels) {
    ByteStream stream{file};
    return CanDecodeHeader(stream, type, maxPixels);
}

bool CRasterImage::CanDecodeHeader(ByteStream& stream, ImageType type, int64_t maxPixels) {
    bool accepted = false;
    // The raster is dropped; the answer comes through `accepted`. Memory can run out before the
    // header is read, as JpegDecoder takes its segment buffer on construction.
    try {
        DecodeAs(type, stream, {maxPixels, 0, &accepted});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return accepted;
}

// One axis without a resolution makes the other's meaningless.
ImageResolution CRasterImage::GetResolution() const {
    const ImageResolution resolution{ToDotsPerInch(m_Raster.XPixelsPerMeter), ToDotsPerInch(m_Raster.YPixelsPerMeter)};
    if (resolution.X == 0 || resolution.Y == 0)
        return {kDefaultDotsPerInch, kDefaultDotsPerInch};
    return resolution;
}

DibHeader CRasterImage::GetDIB() const {
    DibHeader header{};
    header.Size = sizeof header;
    header.Width = GetWidth();
    header.Height = GetHeight();
    header.Planes = 1;
    header.BitCount = 8 * sizeof(PixelColor);
    header.SizeImage = GetBitsSize();
    header.XPixelsPerMeter = m_Raster.XPixelsPerMeter;
    header.YPixelsPerMeter = m_Raster.YPixelsPerMeter;
    return header;
}

const uint8_t* CRasterImage::GetBits(int32_t storedRow) const {
    if (storedRow < 0 || storedRow >= GetHeight())
        return nullptr;
    // Row 0 is the bottom one. At a width of 3 the stride is 12 bytes, so row 2 starts at byte 24.
    return &m_Raster.Color.Bytes()[storedRow * m_Raster.Color.Stride()];
}

uint8_t CRasterImage::GetPixelAlpha(int32_t x, int32_t y) const {
    return m_Raster.Alpha ? m_Raster.Alpha.Row(y)[x] : m_UniformAlpha.value_or(kAlphaOpaque);
}

void CRasterImage::GrayScale() {
    ConvertToGray(m_Raster.Color);
}

void CRasterImage::AlphaCreate() {
    if (!HasAlpha())
        m_UniformAlpha = kAlphaOpaque;
}

void CRasterImage::AlphaSet(uint8_t alpha) {
    if (!HasAlpha())
        return;
    m_Raster.Alpha = {};
    m_UniformAlpha = alpha;
}

void CRasterImage::AlphaStrip() {
    // The blend uses m_TransColor even while the transparent colour is switched off. A uniform
    // alpha of 255 would change nothing, so it is only dropped.
    if (m_Raster.Alpha)
        BlendOver(m_Raster.Color, m_Raster.Alpha, m_TransColor);
    else if (m_UniformAlpha && *m_UniformAlpha != kAlphaOpaque)
        BlendOver(m_Raster.Color, *m_UniformAlpha, m_TransColor);
    m_Raster.Alpha = {};
    m_UniformAlpha.reset();
}

void CRasterImage::FadeToWhite(int64_t intensityPercent) {
    SetTransIndex(0);
    SetTransColor(kWhitePixel);
    // The file's own alpha must be blended in first, as AlphaSet would discard its plane.
    // AlphaCreate then has to come before AlphaSet, which ignores an image without alpha. 50
    // percent becomes an alpha of 127.
    AlphaStrip();
    AlphaCreate();
    AlphaSet(static_cast<uint8_t>(static_cast<float>(std::clamp<int64_t>(intensityPercent, 0, 100)) / 100 * 255));
    AlphaStrip();
}

bool CRasterImage::Crop(const ImageRect& rect) {
    const ImageRect inside{std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, GetWidth()),
                           std::min(rect.Bottom, GetHeight())};
    // Without the validity check, an invalid image of 0 by 0 would pass as kept whole.
    if (IsValid() && inside.Left == 0 && inside.Top == 0 && inside.Right == GetWidth() && inside.Bottom == GetHeight())
        return true;
    // For a width of 100, a rectangle from 120 to 150 is clipped to 120 to 100. That negative
    // width yields an empty raster, and so false.
    return Replace(m_Raster, [&] { return Cropped(m_Raster, inside); });
}

bool CRasterImage::Resample(int32_t width, int32_t height, double dotsPerInch) {
    // The cap keeps the result within 32 bits: 1e6 dots per inch are about 39.4 million per metre.
    // Zero, a negative value and NaN all give 0, for no resolution named.
    const auto pixelsPerMeter =
        static_cast<int32_t>(dotsPerInch > 0 ? std::lround(std::min(dotsPerInch, 1e6) / kMetersPerInch) : 0);
    return IsValid() && Replace(m_Raster, [&] {
               return Resampled(m_Raster, std::max(width, 1), std::max(height, 1), pixelsPerMeter);
           });
}

// After FadeToWhite the transparent colour is on, so the corners turn white whatever `replacement`
// says.
bool CRasterImage::Rotate2(double degrees, PixelColor replacement) {
    return Rotate(m_Raster, degrees, m_bHasTransColor ? m_TransColor : replacement);
}
