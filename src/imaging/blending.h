// Operations that change a picture's colours in place.
#pragma once

#include "imaging/plane.h"

// Exact at both ends: a clear sample gives a white background, an opaque one itself over white.
constexpr uint8_t BlendSample(uint8_t sample, uint8_t alpha, uint8_t background) {
    return static_cast<uint8_t>((sample * alpha + background * (256 - alpha)) >> 8);
}

constexpr PixelColor BlendPixel(PixelColor pixel, uint8_t alpha, PixelColor background) {
    return {BlendSample(pixel.Blue, alpha, background.Blue), BlendSample(pixel.Green, alpha, background.Green),
            BlendSample(pixel.Red, alpha, background.Red)};
}

void BlendOver(ColorPlane& plane, uint8_t alpha, PixelColor background);
void BlendOver(ColorPlane& plane, const AlphaPlane& alpha, PixelColor background);

void ConvertToGray(ColorPlane& plane);
