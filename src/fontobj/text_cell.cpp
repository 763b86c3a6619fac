#include "fontobj/text_cell.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "fontobj/dib_format.h"

namespace {

constexpr double kRadiansPerTenth = 0.0017453292519444446;

TextCell MakeCell(POINT drawAt, POINT origin, int32_t width, int32_t rows) {
    TextCell cell{.drawAt = drawAt};
    cell.metrics.gmBlackBoxX = static_cast<UINT>(std::max(width, 0));
    cell.metrics.gmBlackBoxY = static_cast<UINT>(std::max(rows, 0));
    cell.metrics.gmptGlyphOrigin = origin;
    return cell;
}

// A quarter of the width on either side takes what overhangs.
TextCell UprightCell(const TextExtent& text) {
    const int32_t pad = (text.width >> 2) + 1;
    return MakeCell({pad, 0}, {-pad, text.ascent}, SaturateToInt(text.width + int64_t{2} * pad), text.height);
}

// The square around the circle on which the text's corner turns. Single precision decides the pixel.
TextCell RotatedCell(const TextExtent& text, int32_t orientation, double margin) {
    constexpr double kQuarterTurn = 900;
    constexpr double kExtraRadius = 10;
    const double width = text.width;
    const double height = text.height;
    const auto ascent = static_cast<float>(text.ascent);

    const auto up = static_cast<float>((orientation + kQuarterTurn) * kRadiansPerTenth);
    const float corner = std::atan(static_cast<float>(width) / static_cast<float>(height)) + up;
    const auto radius = static_cast<float>(std::sqrt(width * width + height * height) / 2 * margin + kExtraRadius);

    const int32_t side = TruncateToInt(2 * radius + 1);
    const POINT drawAt{TruncateToInt(radius * (std::cos(corner) + 1)), TruncateToInt(radius * (1 - std::sin(corner)))};
    const POINT origin{TruncateToInt(-(static_cast<float>(drawAt.x) - ascent * std::cos(up))),
                       TruncateToInt(static_cast<float>(drawAt.y) + ascent * std::sin(up))};
    return MakeCell(drawAt, origin, side, side);
}

}  // namespace

uint32_t TextCell::RowBytes() const {
    return Size() != 0 ? Size() / metrics.gmBlackBoxY : 0;
}

uint32_t TextCell::Size() const {
    return DibImageSize(metrics.gmBlackBoxX, metrics.gmBlackBoxY, 1).value_or(0);
}

void TextCell::NarrowTo(uint32_t size) {
    if (size < Size())
        metrics.gmBlackBoxX = size / metrics.gmBlackBoxY / 4 * 32;
}

TextCell LayOutCell(const TextExtent& text, const FontDescription& font, double rotatedMargin) {
    const bool rotated = font.Orientation != 0 && text.height != 0;
    TextCell cell = rotated ? RotatedCell(text, font.Orientation, rotatedMargin) : UprightCell(text);
    const double direction = font.Escapement * kRadiansPerTenth;
    cell.metrics.gmCellIncX = static_cast<int16_t>(TruncateToInt(text.advance * std::cos(direction)));
    cell.metrics.gmCellIncY = static_cast<int16_t>(TruncateToInt(text.advance * std::sin(direction)));
    return cell;
}
