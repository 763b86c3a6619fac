/*
 * Paints the recorded items of a page with GDI into a 32-bit bitmap and reads that back as a
 * Raster, turned the way the reader holds it. RenderPage visits the items in their recorded order,
 * since later ones cover or darken earlier ones, and Painter has one overload for each kind of
 * item. Both drawing overloads set their own clip and mixing mode, so neither carries over from
 * the item before. EncodePng turns the finished Raster into a file.
 */
#include "standin/host/page_raster.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "base/handles.h"

namespace standin {
namespace {

UniqueBrush MakeBrush(const FilledPath& path) {
    if (!path.pattern)
        return UniqueBrush{CreateSolidBrush(path.color)};
    // A monochrome brush paints its zero bits in the text colour.
    WORD rows[CApiObjBrush::kPatternSize];
    // The pattern marks painted pixels with ones, so the bits are flipped: 0xF0 becomes 0x0F. The
    // remaining ones take the white background colour, which under kMixAnd leaves the page as it
    // is.
    std::ranges::transform(*path.pattern, rows, [](uint32_t row) { return static_cast<WORD>(~row & 0xFF); });
    const UniqueBitmap bits{CreateBitmap(CApiObjBrush::kPatternSize, CApiObjBrush::kPatternSize, 1, 1, rows)};
    return UniqueBrush{CreatePatternBrush(bits.get())};
}

struct Painter {
    // Raw output is not interpreted, so it leaves no mark in the raster.
    void operator()(const std::string&) const {}

    void operator()(const FilledPath& path) const {
        std::vector<POINT> points;
        std::vector<int> counts;
        for (const Polygon& polygon : path.polygons) {
            if (polygon.size() < 3)
                continue;
            points.insert(points.end(), polygon.begin(), polygon.end());
            counts.push_back(static_cast<int>(polygon.size()));
        }
        const UniqueBrush brush = MakeBrush(path);
        const ScopedSelection selectedBrush{dc, brush.get()};
        const ScopedSelection selectedPen{dc, GetStockObject(NULL_PEN)};
        ClipTo(path.clip);
        SetTextColor(dc, path.color);
        SetROP2(dc, path.params.ForegroundMix == PathDrawParams::kMixAnd ? R2_MASKPEN : R2_COPYPEN);
        // All polygons go into one call, so that an inner contour running the opposite way cuts a
        // hole in the outer one.
        SetPolyFillMode(dc, WINDING);
        PolyPolygon(dc, points.data(), counts.data(), static_cast<int>(counts.size()));
    }

    void operator()(const DrawnBitmap& bitmap) const {
        const BitmapDrawParams& params = bitmap.params;
        ClipTo(bitmap.clip);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, params.Origin.x, params.Origin.y, params.Size.cx, params.Size.cy, 0, 0, params.SourceSize.cx,
                      params.SourceSize.cy, bitmap.bits.data(), reinterpret_cast<const BITMAPINFO*>(&bitmap.info),
                      DIB_RGB_COLORS, params.ForegroundOperation == BitmapDrawParams::kRasterAnd ? SRCAND : SRCCOPY);
    }

    // SelectClipRgn copies the region, so it may be freed on return, and replaces the former clip.
    void ClipTo(const RECT& area) const {
        const UniqueRegion region{CreateRectRgnIndirect(&area)};
        SelectClipRgn(dc, region.get());
    }

    HDC dc;
};

}  // namespace

Raster RenderPage(const PrintedPage& page) {
    BITMAPINFO format{};
    // The negative height puts the top row first, and 32 bits a pixel leave no row padding, so y *
    // width + x finds a pixel.
    format.bmiHeader = {sizeof format.bmiHeader, page.size.cx, -page.size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const UniqueBitmap sheet{CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)};
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const ScopedSelection selected{dc.get(), sheet.get()};
    if (!selected)
        throw std::runtime_error("cannot make a bitmap for the page");

    // The new bitmap starts out black, and ANDing onto black would show nothing.
    PatBlt(dc.get(), 0, 0, page.size.cx, page.size.cy, WHITENESS);
    for (const PrintedPage::Item& item : page.items)
        std::visit(Painter{dc.get()}, item);
    // GDI may still hold drawing calls in its batch, so they are flushed before the bits are read
    // directly.
    GdiFlush();

    const auto [width, height] = page.ReaderSize();
    Raster raster{width, height, std::vector<COLORREF>(static_cast<size_t>(width) * height)};
    COLORREF* out = raster.pixels.data();
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            const POINT at = page.FromReader({x, y});
            const RGBQUAD pixel = static_cast<const RGBQUAD*>(bits)[static_cast<size_t>(at.y) * page.size.cx + at.x];
            *out++ = RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
        }
    }
    return raster;
}

std::string EncodePng(const Raster& raster) {
    std::vector<uint8_t> channels;
    channels.reserve(raster.pixels.size() * 3);
    for (const COLORREF pixel : raster.pixels)
        channels.insert(channels.end(), {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)});

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = raster.width;
    image.height = raster.height;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write sets size to the bytes used, and the rest is cut
    // off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (png_image_write_to_memory(&image, file.data(), &size, 0, channels.data(), 0, nullptr) == 0)
        throw std::runtime_error(std::string{"cannot encode the page: "} + image.message);
    file.resize(size);
    return file;
}

}  // namespace standin
