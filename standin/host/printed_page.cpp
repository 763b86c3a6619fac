#include "standin/host/printed_page.h"

#include "standin/host/glyph_outline.h"

namespace standin {
namespace {

void AddShapes(PrintedPage& page, std::vector<Polygon> polygons, COLORREF color) {
    for (Polygon& polygon : polygons) {
        for (POINT& point : polygon)
            point = page.FromReader(point);
    }
    FilledPath path;
    path.params.ForegroundMix = PathDrawParams::kMixAnd;
    path.clip = {0, 0, page.size.cx, page.size.cy};
    path.polygons = std::move(polygons);
    path.color = color;
    page.items.emplace_back(std::move(path));
}

}  // namespace

COLORREF DrawnBitmap::Pixel(int x, int y) const {
    const BITMAPINFOHEADER& header = info.header;
    const size_t depth = header.biBitCount;
    const size_t stride = (header.biWidth * depth + 31) / 32 * 4;
    const size_t row = header.biHeight > 0 ? header.biHeight - 1 - y : y;
    const size_t bit = x * depth;
    const size_t at = row * stride + bit / 8;
    if (depth >= 24)
        return RGB(bits.at(at + 2), bits.at(at + 1), bits.at(at));
    const RGBQUAD& entry = info.colors[bits.at(at) >> (8 - depth - bit % 8) & ((1 << depth) - 1)];
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

void AddSampleContent(PrintedPage& page, const std::wstring& heading) {
    const auto [width, height] = page.ReaderSize();
    const LONG inch = page.resolution;

    std::vector<Polygon> letters = TraceText(heading, "Arial", kStyleBold, inch / 3);
    for (Polygon& polygon : letters) {
        for (POINT& point : polygon)
            point = {point.x + width / 2, point.y + inch};
    }
    AddShapes(page, std::move(letters), RGB(0, 0, 0));

    std::vector<Polygon> bars;
    int line = 0;
    for (LONG top = inch * 3 / 2; top < height - inch; top += inch / 4) {
        constexpr int kLinesInParagraph = 7;
        if (++line % (kLinesInParagraph + 1) == 0)
            continue;
        const LONG right = line % (kLinesInParagraph + 1) == kLinesInParagraph ? width / 2 : width - inch;
        const LONG bottom = top + inch / 40;
        bars.push_back({{inch, top}, {right, top}, {right, bottom}, {inch, bottom}});
    }
    AddShapes(page, std::move(bars), RGB(128, 128, 128));
}

}  // namespace standin
