#include "standin/host/glyph_outline.h"

#include "base/bounded_string.h"
#include "base/handles.h"

namespace standin {
namespace {

std::vector<Polygon> PathPolygons(HDC dc) {
    FlattenPath(dc);
    const int count = std::max(GetPath(dc, nullptr, nullptr, 0), 0);
    std::vector<POINT> points(count);
    std::vector<BYTE> types(count);
    GetPath(dc, points.data(), types.data(), count);

    std::vector<Polygon> polygons;
    for (int i = 0; i < count; ++i) {
        if (types[i] == PT_MOVETO || polygons.empty())
            polygons.emplace_back();
        polygons.back().push_back(points[i]);
    }
    return polygons;
}

template <class Value>
void AppendBytes(std::vector<uint8_t>& blob, const Value& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    for (const uint8_t byte : std::span{bytes, sizeof value})
        blob.push_back(byte);
}

}  // namespace

std::vector<Polygon> TraceText(std::wstring_view text, std::string_view face, uint32_t style, int unitsPerEm) {
    LOGFONTA description{};
    description.lfHeight = -unitsPerEm;
    description.lfWeight = HasAny(style, kStyleBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = HasAny(style, kStyleItalic);
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    CopyToField(description.lfFaceName, face);

    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const UniqueFont font{CreateFontIndirectA(&description)};
    const ScopedSelection selected{dc.get(), font.get()};
    const int length = static_cast<int>(text.size());
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.data(), length, &extent);

    SetBkMode(dc.get(), TRANSPARENT);
    BeginPath(dc.get());
    TextOutW(dc.get(), -extent.cx / 2, -extent.cy / 2, text.data(), length);
    EndPath(dc.get());
    return PathPolygons(dc.get());
}

std::vector<uint8_t> MakeOutlineBlob(std::span<const Polygon> polygons) {
    std::vector<uint8_t> flags;
    for (const Polygon& polygon : polygons) {
        if (polygon.empty())
            continue;  // it has no point to end
        flags.resize(flags.size() + polygon.size());
        flags.back() = TextOutlineBlob::kEndsSubpath;
    }

    std::vector<uint8_t> blob;
    AppendBytes(blob, TextOutlineBlob{static_cast<int32_t>(flags.size())});
    for (const Polygon& polygon : polygons) {
        for (const POINT point : polygon)
            AppendBytes(blob, point);
    }
    blob.insert(blob.end(), flags.begin(), flags.end());
    return blob;
}

}  // namespace standin
