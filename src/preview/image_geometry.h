// The size of an image watermark in the preview, and the part of it that can be seen.
#pragma once

#include <optional>

#include "preview/shapes.h"

// Image pixels for each preview pixel, when the image keeps its true size against the paper. Nothing when the paper
// has no size.
std::optional<double> TrueSizeScale(SIZE image, SIZE imageDpi, SizeF paperInches, const RECT& pageBox);

// An image on a previewed page.
struct ImageView {
    SIZE image{};      // in its own pixels
    double scale = 1;  // from `TrueSizeScale`
    double angle = 0;  // degrees, counter-clockwise
    RECT pageBox{};

    // In whole preview pixels, before the turn.
    SizeF TrueSize() const;
};

// The size, in percent of the true size, at which the turned image fills the page.
uint32_t FittedPercent(const ImageView& view);

struct VisiblePart {
    RECT cut;      // of the image, with a margin
    SIZE reduced;  // the size to which the cut is brought before any other work on its pixels
    RECT drawn;    // where the turned cut goes in the preview
};

// `offset` is in percent of the page. Nothing when the image misses the page or cannot be drawn at this size.
std::optional<VisiblePart> VisiblePartOf(const ImageView& view, uint32_t sizePercent, POINT offset);

// The pixels that `cut` covers, given on the same image at another number of pixels; outward to whole ones.
RECT CutOfPixels(const RECT& cut, SIZE from, SIZE to);
