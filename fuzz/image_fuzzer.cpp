// Gives each input to all four decoders, and puts whatever decodes through the pixel operations.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>

#include "imaging/raster_image.h"

namespace {

// Larger pictures take the same paths, only more slowly.
constexpr int64_t kMaxPixels = 1 << 16;
// Turning a long strip makes a square.
constexpr int32_t kMaxSideToTurn = 512;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool CanTurn(const CRasterImage& image) {
    return image.GetWidth() <= kMaxSideToTurn && image.GetHeight() <= kMaxSideToTurn;
}

// A turn within the image's own memory must give the same bytes as one into new memory.
void CheckPlannedTurn(CRasterImage& image, std::span<const uint8_t> file, ImageType type, int degrees) {
    CRasterImage planned;
    Require(planned.Decode(file, type, degrees) && planned.Rotate2(degrees) && image.Rotate2(degrees));
    Require(planned.GetBitsSize() == image.GetBitsSize() &&
            std::memcmp(planned.GetBits(), image.GetBits(), image.GetBitsSize()) == 0);
}

void ApplyOperation(CRasterImage& image, FuzzedDataProvider& choices) {
    const auto number = [&](int32_t low, int32_t high) { return choices.ConsumeIntegralInRange(low, high); };
    switch (number(0, 6)) {
        case 0:
            Require(!CanTurn(image) || image.Rotate2(number(-32768, 32767)));
            break;
        case 1:
            Require(!CanTurn(image) || image.Rotate2(number(-4, 4) * 90 + number(-1, 1) * 1e-7));
            break;
        case 2:
            image.Crop({number(-9, 40), number(-9, 40), number(-9, 200), number(-9, 200)});
            break;
        case 3:
            Require(image.Resample(number(-1, 64), number(-1, 64)));
            break;
        case 4:
            image.GrayScale();
            break;
        case 5:
            image.FadeToWhite(number(-50, 200));
            break;
        default:
            image.Crop({choices.ConsumeIntegral<int32_t>(), choices.ConsumeIntegral<int32_t>(),
                        choices.ConsumeIntegral<int32_t>(), choices.ConsumeIntegral<int32_t>()});
    }
}

void CheckConsistency(const CRasterImage& image) {
    Require(image.IsValid() && image.GetResolution().X > 0 && image.GetResolution().Y > 0);
    Require(image.GetBitsSize() == (image.GetWidth() * 3U + 3) / 4 * 4 * image.GetHeight());
    image.GetPixelAlpha(image.GetWidth() - 1, image.GetHeight() - 1);
}

}  // namespace

// The operations are chosen by the input's last bytes, which a decoder ignores when they follow the picture.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const ImageType type : {ImageType::Bmp, ImageType::Gif, ImageType::Jpeg, ImageType::Png}) {
        CRasterImage image;
        const bool headerAccepted = CRasterImage::CanDecodeHeader({data, size}, type, kMaxPixels);
        if (!image.Decode({data, size}, type, 0, kMaxPixels))
            continue;
        // The page takes a picture by its header, so the header of every picture that prints must pass.
        Require(headerAccepted);
        FuzzedDataProvider choices{data, size};
        if (CanTurn(image) && choices.ConsumeBool())
            CheckPlannedTurn(image, {data, size}, type, choices.ConsumeIntegralInRange(-360, 360));
        for (int operation = 0; operation < 3; ++operation) {
            ApplyOperation(image, choices);
            CheckConsistency(image);
        }
    }
    return 0;
}
