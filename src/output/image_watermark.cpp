// The image watermark: one bitmap, faded and turned here and stretched by the host.

#include <bit>
#include <cwchar>
#include <string>

#include "base/bounded_string.h"
#include "base/rounding.h"
#include "imaging/raster_image.h"
#include "output/watermark.h"
#include "store/output_rules.h"

namespace {

constexpr uint32_t kFullIntensity = 100;

// The host owns the bitmap; it frees it after the page.
CApiObjBitmap* CreateHostBitmap(CApiPrintHost& printHost, const CRasterImage& image) {
    // The result is null when the host supplies no bitmap or no header, or refuses the bits, and
    // `DrawImage` then submits nothing.
    CApiObjBitmap* bitmap = printHost.CreateBitmap(1);
    BITMAPINFOHEADER* header = bitmap != nullptr ? bitmap->GetInfoHeader() : nullptr;
    if (header == nullptr)
        return nullptr;
    *header = std::bit_cast<BITMAPINFOHEADER>(image.GetDIB());
    return bitmap->SetBits(image.GetBits(0), image.GetBitsSize(), 0) ? bitmap : nullptr;
}

// In device dots at the page's scale.
float TrueLength(int32_t pixels, int32_t resolution, int32_t deviceResolution, float pageScale) {
    // 300 pixels at 150 dpi on a 600 dpi device at scale 1 are 300 * 4 = 1200 dots.
    const float dotsPerPixel = static_cast<float>(deviceResolution) / static_cast<float>(resolution) * pageScale;
    return static_cast<float>(pixels) * dotsPerPixel;
}

// By which the turned image's true size is drawn.
float SizeFactor(const WatermarkPrivateData& block, const TrueSize& size, const RECT& area) {
    // `ImageScale` is a percentage: 50 draws the image at half its true size. It has no effect
    // when the image is fitted to the page.
    if (block.ImageFitToPage == 0)
        return static_cast<float>(block.ImageScale) / 100;
    // The image is already turned into the device's axes, as the area is.
    const auto areaWidth = static_cast<float>(int64_t{area.right} - area.left);
    // Widened to 64 bits before subtracting, as the width is, so that extreme edges cannot
    // overflow.
    const auto areaHeight = static_cast<float>(int64_t{area.bottom} - area.top);
    return FitToPage(areaWidth / size.width, areaHeight / size.height);
}

// Half the size is rounded down: a width of 101 around x = 500 starts at 450.
POINT TopLeftOf(POINT centre, SIZE size) {
    return {SaturateToInt(int64_t{centre.x} - size.cx / 2), SaturateToInt(int64_t{centre.y} - size.cy / 2)};
}

}  // namespace

// The upper-case copy serves the host's check and the choice of decoder; `PrepareImage` loads the
// path as it was entered. Once the path is approved the result is 1, whatever becomes of the
// drawing.
uint32_t CWatermark::DrawApprovedImage() {
    std::wstring upperCasePath{FieldText(m_pPrivateData->ImagePath)};
    _wcsupr(upperCasePath.data());
    if (!m_pDriverHost->CheckFilePath(upperCasePath.c_str(), 0))
        return 0;
    DrawImage(DecoderTypeForPath(upperCasePath));
    return 1;
}

// Loads, fades and turns the image, and works out the size that it would have on the device at 100
// percent. A turn or resampling that fails returns an empty `PreparedImage`, which `DrawImage`
// recognizes by its invalid image.
PreparedImage CWatermark::PrepareImage(ImageType type, int32_t angle) const {
    const WatermarkPrivateData& block = *m_pPrivateData;
    const int32_t deviceResolution = DeviceResolution(*m_pDevMode);
    PreparedImage prepared;
    CRasterImage& image = prepared.image;
    image.LoadW(std::wstring{FieldText(block.ImagePath)}.c_str(), type, -angle);
    if (block.ImageColor == 0)
        image.GrayScale();
    // For these two output types the block's own intensity is ignored.
    const bool fullIntensity = m_OutputType == kOutputPostScript || m_OutputType == kOutputPatternFill;
    image.FadeToWhite(fullIntensity ? kFullIntensity : block.ImageIntensity);

    // A quarter turn only swaps the resolutions; any other turn keeps the shape only of square pixels. They are made
    // as fine as the dots that the image will cover, within its own two resolutions.
    const ImageResolution loaded = image.GetResolution();
    // An image of 200 by 100 dpi comes here at 45 degrees, but not at 0, 90, 180 or 270.
    if (angle % 90 != 0 && loaded.X != loaded.Y) {
        // The size is taken from the loaded pixels and resolutions, because resampling replaces
        // both.
        const auto [width, height] =
            TurnedSides(TrueLength(image.GetWidth(), loaded.X, deviceResolution, m_Scale),
                        TrueLength(image.GetHeight(), loaded.Y, deviceResolution, m_Scale), angle);
        prepared.size = {static_cast<float>(width), static_cast<float>(height)};
        // The size factor belongs in here: an image drawn at half size needs only half as many
        // pixels per inch.
        const double drawnDotsPerInch =
            static_cast<float>(deviceResolution) * m_Scale * SizeFactor(block, prepared.size, m_PrintableArea);
        const SquarePixels square = WithSquarePixels({image.GetWidth(), image.GetHeight()}, {loaded.X, loaded.Y},
                                                     drawnDotsPerInch, angle, CRasterImage::kMaxPixels);
        // Resampling has to come first, since the turn keeps the shape only once the pixels are
        // square.
        if (!image.Resample(square.size.cx, square.size.cy, square.dotsPerInch) || !image.Rotate2(-angle))
            return {};
        return prepared;
    }
    if (!image.Rotate2(-angle))
        return {};
    // Read again after the turn, because a quarter turn has swapped the two resolutions along with
    // the sides.
    const ImageResolution turned = image.GetResolution();
    prepared.size = {TrueLength(image.GetWidth(), turned.X, deviceResolution, m_Scale),
                     TrueLength(image.GetHeight(), turned.Y, deviceResolution, m_Scale)};
    return prepared;
}

// Returns 0 on every path, drawn or not. The size is settled before the host is asked for a
// bitmap, so an image too small to show requests none.
uint32_t CWatermark::DrawImage(ImageType type) const {
    const std::optional<HostInfoRecord> hostInfo = FetchHostInfo();
    if (!hostInfo)
        return 0;
    const WatermarkPrivateData& block = *m_pPrivateData;
    const PageTurn turn = FetchPageTurn();
    const PreparedImage prepared = PrepareImage(type, WorkingAngle(block.Angle, turn));
    const CRasterImage& image = prepared.image;
    if (!image.IsValid())
        return 0;

    BitmapDrawParams params{};
    params.SourceSize = {image.GetWidth(), image.GetHeight()};
    const float factor = SizeFactor(block, prepared.size, m_PrintableArea);
    params.Size = {TruncateToInt(prepared.size.width * factor), TruncateToInt(prepared.size.height * factor)};
    // Truncation can leave nothing: 40 dots at 2 percent are 0.8, which becomes 0.
    if (params.Size.cx <= 0 || params.Size.cy <= 0)
        return 0;
    params.Origin = TopLeftOf(WatermarkCentre(m_PrintableArea, turn, block.OffsetX, block.OffsetY), params.Size);
    params.OriginAgain = params.Origin;
    // Combined by AND, a white pixel leaves the page as it is, so fading towards white makes the
    // mark lighter without covering the print.
    params.ForegroundOperation = BitmapDrawParams::kRasterAnd;
    params.BackgroundOperation = BitmapDrawParams::kRasterWhiteness;

    params.Bitmap = CreateHostBitmap(*m_pPrintHost, image);
    if (params.Bitmap == nullptr)
        return 0;
    params.BrushContext = m_pPrintHost->GetBrushContext();
    // `params` holds only a raw pointer, so this owner has to live until `Submit` has returned.
    const UniqueApiObject<CApiObjClip> clip = CreatePrintableClip();
    params.Clip = clip.get();
    if (clip)
        Submit(*hostInfo, params);
    return 0;
}
