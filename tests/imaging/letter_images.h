// Small images written as rows of letters, so that a test shows what it expects.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "imaging/raster_image.h"

using Letters = std::vector<std::string>;

// A blank is a clear pixel, with red hidden under it.
inline constexpr std::pair<char, PixelColor> kLetterColors[] = {
    {'R', RgbColor(255, 0, 0)}, {'G', RgbColor(0, 255, 0)}, {'B', RgbColor(0, 0, 255)}, {'Y', RgbColor(255, 255, 0)},
    {'K', RgbColor(0, 0, 0)},   {'.', kWhitePixel},         {' ', RgbColor(255, 0, 0)},
};

// GoogleTest finds this by name to print a colour in a failure. The unary plus prints the channels
// as numbers, not as characters.
inline void PrintTo(PixelColor color, std::ostream* out) {
    *out << "RGB(" << +color.Red << ", " << +color.Green << ", " << +color.Blue << ')';
}

// There must be at least one row, the rows must be as long as the first, and every letter must be
// in the table, because the lookup is not checked.
inline CRasterImage ImageOf(const Letters& rows) {
    const int64_t width = std::ssize(rows[0]);
    Raster raster{ColorPlane{width, std::ssize(rows)}, {}};
    // An alpha plane is made only when some row has a blank, so tests can also start from an image
    // without one.
    if (std::ranges::any_of(rows, [](const std::string& row) { return row.find(' ') != row.npos; }))
        raster.Alpha = AlphaPlane{width, std::ssize(rows)};
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < width; ++x) {
            raster.Color.Row(y)[x] =
                std::ranges::find(kLetterColors, rows[y][x], &std::pair<char, PixelColor>::first)->second;
            if (raster.Alpha)
                raster.Alpha.Row(y)[x] = rows[y][x] == ' ' ? kAlphaClear : kAlphaOpaque;
        }
    }
    return CRasterImage{std::move(raster)};
}

// Red stands in the table twice; the search stops at R, which comes before the blank.
inline char LetterOf(PixelColor color) {
    const auto* found = std::ranges::find(kLetterColors, color, &std::pair<char, PixelColor>::second);
    return found != std::end(kLetterColors) ? found->first : '?';
}

inline Letters LettersOf(const CRasterImage& image) {
    Letters rows(image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x)
            rows[y] += image.GetPixelAlpha(x, y) == kAlphaClear ? ' ' : LetterOf(image.GetPixelColor(x, y));
    }
    return rows;
}
