// The members of `CRasterImage` that deal with files, resources and GDI.

#include <windows.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <type_traits>

#include "imaging/blending.h"
#include "imaging/byte_stream.h"
#include "imaging/raster_image.h"

namespace {

template <class Handle, class Release>
auto Own(Handle handle, Release release) {
    return std::unique_ptr<std::remove_pointer_t<Handle>, Release>{handle, release};
}

// Reads rather than maps: a mapped file on a share that goes away would fault in the host's process. Others may write,
// rename and delete the file meanwhile, as an editor does that saves a logo while pages print it.
class FileStream final : public ByteStream {
public:
    explicit FileStream(const wchar_t* path)
        : m_hFile{CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN | SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS,
                              nullptr)} {
        // A pipe, a port or the console would keep us waiting.
        if (m_hFile != INVALID_HANDLE_VALUE && GetFileType(m_hFile) == FILE_TYPE_DISK)
            m_pBuffer.reset(new (std::nothrow) Buffer);
    }
    ~FileStream() override {
        if (m_hFile != INVALID_HANDLE_VALUE)
            CloseHandle(m_hFile);
    }

    // Whether the file still begins with what was read from it. A writer that was busy meanwhile may have left a mix
    // of two versions in what was read.
    bool ReadsTheSameAgain() {
        LARGE_INTEGER start{};
        if (!m_pBuffer || !SetFilePointerEx(m_hFile, start, nullptr, FILE_BEGIN))
            return false;
        const uLong checksum = m_Checksum;
        const uint64_t size = m_Size;
        m_Checksum = crc32_z(0, nullptr, 0);
        m_Size = 0;
        while (m_Size < size) {
            const std::span<const uint8_t> piece = NextPiece();
            if (piece.empty())
                return false;
        }
        return m_Size == size && m_Checksum == checksum;
    }

private:
    using Buffer = std::array<uint8_t, size_t{256} * 1024>;

    std::span<const uint8_t> NextPiece() override {
        DWORD size = 0;
        if (!m_pBuffer || !ReadFile(m_hFile, m_pBuffer->data(), sizeof(Buffer), &size, nullptr))
            return {};
        m_Checksum = crc32_z(m_Checksum, m_pBuffer->data(), size);
        m_Size += size;
        return {m_pBuffer->data(), size};
    }

    HANDLE m_hFile;
    std::unique_ptr<Buffer> m_pBuffer;
    uLong m_Checksum = crc32_z(0, nullptr, 0);
    uint64_t m_Size = 0;
};

// A DIB section in which each pixel is `pixelAt(x, y)`, a PixelColor or an RGBQUAD.
template <class PixelAt>
HBITMAP CreateSection(HDC dc, const CRasterImage& image, SIZE size, const PixelAt& pixelAt) {
    using Pixel = decltype(pixelAt(0, 0));
    BITMAPINFO info{std::bit_cast<BITMAPINFOHEADER>(image.GetDIB()), {}};
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biBitCount = 8 * sizeof(Pixel);
    info.bmiHeader.biSizeImage = 0;
    void* bits = nullptr;
    const HBITMAP section = image.IsValid() ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (section == nullptr)
        return nullptr;

    const size_t stride = (size.cx * sizeof(Pixel) + 3) / 4 * 4;
    for (int32_t y = 0; y < size.cy; ++y) {
        auto* row = reinterpret_cast<Pixel*>(static_cast<uint8_t*>(bits) + stride * (size.cy - 1 - y));
        for (int32_t x = 0; x < size.cx; ++x)
            row[x] = pixelAt(x, y);
    }
    return section;
}

// The one of `length` pixels that lies under the middle of pixel `index` of `count`.
int32_t NearestSample(int64_t index, int64_t count, int64_t length) {
    return static_cast<int32_t>((2 * index + 1) * length / (2 * count));
}

RGBQUAD Premultiplied(PixelColor color, uint8_t alpha) {
    const auto scaled = [alpha](uint8_t sample) { return static_cast<BYTE>((sample * alpha + 127) / 255); };
    return {scaled(color.Blue), scaled(color.Green), scaled(color.Red), alpha};
}

}  // namespace

bool CRasterImage::LoadW(const wchar_t* path, ImageType type, double plannedTurn) {
    FileStream stream{path != nullptr ? path : L""};
    if (!DecodeStream(stream, type, plannedTurn, kMaxPixels))
        return false;
    // A picture that changed while it was read prints whole or not at all, as a truncated one does.
    if (stream.ReadsTheSameAgain())
        return true;
    *this = CRasterImage{};
    return false;
}

bool CRasterImage::CanLoadHeaderW(const wchar_t* path, ImageType type) {
    FileStream stream{path != nullptr ? path : L""};
    return CanDecodeHeader(stream, type, kMaxPixels);
}

bool CRasterImage::LoadResource(HRSRC resource, ImageType type, HMODULE module) {
    const HGLOBAL loaded = resource != nullptr ? ::LoadResource(module, resource) : nullptr;
    const auto* bytes = static_cast<const uint8_t*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    return Decode({bytes, bytes != nullptr ? SizeofResource(module, resource) : 0}, type);
}

bool CRasterImage::LoadPngResource(HMODULE module, uint32_t id) {
    const HRSRC resource = module != nullptr ? FindResourceA(module, MAKEINTRESOURCEA(id), "PNGS") : nullptr;
    return LoadResource(resource, ImageType::Png, module);
}

bool CRasterImage::Draw(HDC dc, int32_t left, int32_t top, int32_t width, int32_t height, const RECT* clip) const {
    if (dc == nullptr || width <= 0 || height <= 0)
        return false;
    // Only the pixels that will show are converted: the preview draws one image on up to 25 small pages.
    const SIZE size{std::min(width, GetWidth()), std::min(height, GetHeight())};
    const auto pixelAt = [this, size](int32_t column, int32_t row) {
        const int32_t x = NearestSample(column, size.cx, GetWidth());
        const int32_t y = NearestSample(row, size.cy, GetHeight());
        const PixelColor color = GetPixelColor(x, y);
        return Premultiplied(color, m_bHasTransColor && color == m_TransColor ? kAlphaClear : GetPixelAlpha(x, y));
    };
    // The device context goes first, which frees the bitmap for deletion.
    const auto bitmap = Own(CreateSection(nullptr, *this, size, pixelAt), DeleteObject);
    const auto source = Own(CreateCompatibleDC(nullptr), DeleteDC);
    if (!bitmap || !source || SelectObject(source.get(), bitmap.get()) == nullptr || SaveDC(dc) == 0)
        return false;

    if (clip != nullptr)
        IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
    const BOOL drawn = GdiAlphaBlend(dc, left, top, width, height, source.get(), 0, 0, size.cx, size.cy,
                                     {AC_SRC_OVER, 0, kAlphaOpaque, AC_SRC_ALPHA});
    RestoreDC(dc, -1);
    return drawn != FALSE;
}

HBITMAP CRasterImage::MakeBitmap(HDC dc) const {
    return CreateSection(dc, *this, {GetWidth(), GetHeight()}, [this](int32_t x, int32_t y) {
        constexpr PixelColor kNearlyWhite = RgbColor(254, 254, 254);
        const uint8_t alpha = GetPixelAlpha(x, y);
        const PixelColor color = BlendPixel(GetPixelColor(x, y), alpha, kWhitePixel);
        return HasAlpha() && alpha != kAlphaClear && color == kWhitePixel ? kNearlyWhite : color;
    });
}
