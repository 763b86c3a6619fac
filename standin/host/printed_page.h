// What the module drew on one page, in the order of its calls and in device pixels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/print_host.h"

namespace standin {

using Polygon = std::vector<POINT>;
using Pattern = std::array<uint32_t, CApiObjBrush::kPatternSize>;

struct FilledPath {
    PathDrawParams params{};  // without its pointers
    RECT clip{};
    std::vector<Polygon> polygons;
    std::vector<uint32_t> subpathKinds;
    COLORREF color = 0;
    std::optional<Pattern> pattern;
};

struct DrawnBitmap {
    BitmapDrawParams params{};  // without its pointers
    RECT clip{};
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    std::vector<uint8_t> bits;

    // From the top left.
    COLORREF Pixel(int x, int y) const;
};

struct PrintedPage {
    // A string is raw output.
    using Item = std::variant<std::string, FilledPath, DrawnBitmap>;

    template <class Kind>
    std::vector<Kind> All() const {
        std::vector<Kind> found;
        for (const Item& item : items) {
            if (const Kind* match = std::get_if<Kind>(&item))
                found.push_back(*match);
        }
        return found;
    }

    // The page as the reader holds it.
    SIZE ReaderSize() const { return landscape ? SIZE{size.cy, size.cx} : size; }
    POINT FromReader(POINT point) const { return landscape ? POINT{point.y, size.cy - 1 - point.x} : point; }

    SIZE size{};
    int resolution = 0;
    bool landscape = false;  // the reader's page lies on the device turned counter-clockwise
    std::vector<Item> items;
};

// Adds a heading and grey bars in place of a document's text. They have no colour, so a coloured watermark stands out.
void AddSampleContent(PrintedPage& page, const std::wstring& heading);

}  // namespace standin
