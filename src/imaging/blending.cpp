#include "imaging/blending.h"

#include <algorithm>
#include <array>

// Works on blocks of a fixed size in 16 bits, which compilers turn into vector instructions.
void BlendOver(ColorPlane& plane, uint8_t alpha, PixelColor background) {
    constexpr size_t kBlockPixels = 16;
    constexpr size_t kBlockBytes = kBlockPixels * sizeof(PixelColor);
    const uint8_t channels[] = {background.Blue, background.Green, background.Red};
    std::array<uint16_t, kBlockBytes> shares{};
    for (size_t i = 0; i < kBlockBytes; ++i)
        shares[i] = static_cast<uint16_t>(channels[i % 3] * (256 - alpha));

    for (int32_t y = plane.Height() - 1; y >= 0; --y) {
        auto rest = plane.Row(y);
        for (; rest.size() >= kBlockPixels; rest = rest.subspan(kBlockPixels)) {
            auto* bytes = reinterpret_cast<uint8_t*>(rest.data());
#pragma GCC unroll 3
            for (size_t i = 0; i < kBlockBytes; ++i)
                bytes[i] = static_cast<uint8_t>(static_cast<uint16_t>(bytes[i] * alpha + shares[i]) >> 8);
        }
        for (PixelColor& pixel : rest)
            pixel = BlendPixel(pixel, alpha, background);
    }
}

void BlendOver(ColorPlane& plane, const AlphaPlane& alpha, PixelColor background) {
    for (int32_t y = 0; y < plane.Height(); ++y) {
        std::ranges::transform(plane.Row(y), alpha.Row(y), plane.Row(y).begin(),
                               [=](PixelColor pixel, uint8_t share) { return BlendPixel(pixel, share, background); });
    }
}

void ConvertToGray(ColorPlane& plane) {
    for (int32_t y = 0; y < plane.Height(); ++y) {
        for (PixelColor& pixel : plane.Row(y)) {
            const auto gray = static_cast<uint8_t>((117 * pixel.Blue + 601 * pixel.Green + 306 * pixel.Red) >> 10);
            pixel = {gray, gray, gray};
        }
    }
}
