#include "preview/image_geometry.h"

#include <cmath>

#include "base/angles.h"
#include "preview/watermark_placement.h"
#include "store/output_rules.h"

namespace {

constexpr int32_t kCutMargin = 10;
constexpr int32_t kLongestReducedSide = 300;
// Only a damaged scale asks for more, and stretching that far would stall the paint.
constexpr int32_t kLongestDrawnSide = 32767;

SIZE TurnedTrueSize(const ImageView& view) {
    const SizeF turned = TurnedSize(view.TrueSize(), view.angle);
    return {ToPixel(turned.width), ToPixel(turned.height)};
}

// Of the box around the whole turned image.
POINT TopLeft(const ImageView& view, float factor, POINT offset) {
    const auto place = [factor](int32_t start, int32_t length, int32_t percent, int32_t turnedLength) {
        const int32_t center = ToPixel(OffsetPosition(percent, length));
        return start + center - ToPixel(static_cast<float>(turnedLength) * factor) / 2;
    };
    const RECT& box = view.pageBox;
    const SIZE turned = TurnedTrueSize(view);
    return {place(box.left, Width(box), offset.x, turned.cx), place(box.top, Height(box), offset.y, turned.cy)};
}

// The page's two edges along one axis, in image pixels from the image's centre.
std::pair<double, double> PageEdges(int32_t imageLength, double pageLength, int32_t offsetPercent) {
    const double page = std::trunc(pageLength);
    const double center = imageLength / 2.0 + std::trunc(OffsetDistance(offsetPercent, page));
    return {std::trunc((imageLength - page) / 2) - center, std::trunc((imageLength + page) / 2) - center};
}

// The box around the page as it lies on the unturned image.
RECT CutRectangle(const ImageView& view, float factor, POINT offset) {
    const auto [left, right] = PageEdges(view.image.cx, Width(view.pageBox) * view.scale, offset.x);
    const auto [top, bottom] = PageEdges(view.image.cy, Height(view.pageBox) * view.scale, offset.y);
    const double cosine = std::cos(ToRadians(view.angle));
    const double sine = std::sin(ToRadians(view.angle));

    RECT around{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (const auto [x, y] : {PointF{left, top}, {right, top}, {right, bottom}, {left, bottom}}) {
        const LONG column = TruncateToInt(view.image.cx / 2.0 + (x * cosine - y * sine) / factor);
        const LONG row = TruncateToInt(view.image.cy / 2.0 + (x * sine + y * cosine) / factor);
        around = {std::min(around.left, column), std::min(around.top, row), std::max(around.right, column),
                  std::max(around.bottom, row)};
    }
    const auto widened = [](int64_t edge, int32_t margin, LONG limit) {
        return static_cast<LONG>(std::clamp<int64_t>(edge + margin, 0, limit));
    };
    return {widened(around.left, -kCutMargin, view.image.cx), widened(around.top, -kCutMargin, view.image.cy),
            widened(around.right, kCutMargin, view.image.cx), widened(around.bottom, kCutMargin, view.image.cy)};
}

// How far, in image pixels, the box around the turned cut lies from the top left of that around the turned image.
PointF CutDisplacement(const ImageView& view, const RECT& cut) {
    const double cosine = std::cos(ToRadians(view.angle));
    const double sine = std::sin(ToRadians(view.angle));
    // Of two opposite strips that were cut away, the one counts that the turn brings to the front.
    const auto leading = [](double direction, LONG start, LONG end) {
        return direction >= 0 ? start * direction : end * -direction;
    };
    const RECT lost{cut.left, cut.top, view.image.cx - cut.right, view.image.cy - cut.bottom};
    return {leading(cosine, lost.left, lost.right) + leading(sine, lost.top, lost.bottom),
            leading(-sine, lost.left, lost.right) + leading(cosine, lost.top, lost.bottom)};
}

SIZE ReducedSize(const RECT& cut) {
    const int64_t longest = std::max({Width(cut), Height(cut), kLongestReducedSide});
    const auto reduce = [longest](int64_t side) {
        return static_cast<LONG>(std::max<int64_t>(side * kLongestReducedSide / longest, 1));
    };
    return {reduce(Width(cut)), reduce(Height(cut))};
}

}  // namespace

std::optional<double> TrueSizeScale(SIZE image, SIZE imageDpi, SizeF paperInches, const RECT& pageBox) {
    const SizeF paper{paperInches.width * imageDpi.cx, paperInches.height * imageDpi.cy};
    if (paper.width <= 0 || paper.height <= 0 || image.cx <= 0 || image.cy <= 0 || IsEmpty(pageBox))
        return std::nullopt;
    // The axis counts along which the image takes up more of the paper.
    const bool byWidth = paper.width / image.cx <= paper.height / image.cy;
    return byWidth ? paper.width / Width(pageBox) : paper.height / Height(pageBox);
}

SizeF ImageView::TrueSize() const {
    return {std::trunc(image.cx / scale), std::trunc(image.cy / scale)};
}

uint32_t FittedPercent(const ImageView& view) {
    const auto ratio = [](int32_t room, int32_t length) {
        return length > 0 ? static_cast<float>(room) / static_cast<float>(length) : INFINITY;
    };
    const SIZE turned = TurnedTrueSize(view);
    const float factor = FitToPage(ratio(Width(view.pageBox), turned.cx), ratio(Height(view.pageBox), turned.cy));
    // Unlike the print, which fits by the factor itself, the preview keeps the whole percent that the watermark stores.
    // It rounds up, so that the fitted image never falls short of the page.
    return static_cast<uint32_t>(std::ceil(factor * 100));
}

std::optional<VisiblePart> VisiblePartOf(const ImageView& view, uint32_t sizePercent, POINT offset) {
    if (sizePercent == 0)
        return std::nullopt;
    const float factor = static_cast<float>(sizePercent) / 100;
    const RECT cut = CutRectangle(view, factor, offset);
    if (IsEmpty(cut))
        return std::nullopt;

    const double toPreview = factor / view.scale;
    const POINT whole = TopLeft(view, factor, offset);
    const PointF displacement = CutDisplacement(view, cut);
    const POINT corner = ToPixel({whole.x + displacement.x * toPreview, whole.y + displacement.y * toPreview});
    const SizeF turned = TurnedSize({static_cast<double>(Width(cut)), static_cast<double>(Height(cut))}, view.angle);
    const RECT drawn{corner.x, corner.y, corner.x + ToPixel(turned.width * factor / view.scale),
                     corner.y + ToPixel(turned.height * factor / view.scale)};
    if (std::max(Width(drawn), Height(drawn)) > kLongestDrawnSide)
        return std::nullopt;
    return VisiblePart{cut, ReducedSize(cut), drawn};
}

RECT CutOfPixels(const RECT& cut, SIZE from, SIZE to) {
    const auto edge = [](LONG edge, LONG from, LONG to, bool upward) {
        const int64_t scaled = int64_t{edge} * to;
        const int64_t whole = scaled / from + (upward && scaled % from != 0 ? 1 : 0);
        return static_cast<LONG>(std::clamp<int64_t>(whole, 0, to));
    };
    if (from.cx <= 0 || from.cy <= 0)
        return {};
    return {edge(cut.left, from.cx, to.cx, false), edge(cut.top, from.cy, to.cy, false),
            edge(cut.right, from.cx, to.cx, true), edge(cut.bottom, from.cy, to.cy, true)};
}
