// An image watermark on one page of the sheet.
#include <string>

#include "base/bounded_string.h"
#include "host/resource_ids.h"
#include "imaging/raster_image.h"
#include "preview/draw_preview.h"
#include "preview/image_geometry.h"
#include "preview/paper_sizes.h"
#include "preview/watermark_placement.h"
#include "store/output_rules.h"
#include "store/wm_settings.h"

namespace {

constexpr uint32_t kFullIntensity = 100;

}  // namespace

// As they start, these are the placeholder's.
struct CDrawPreview::ImageOptions {
    bool isPlaceholder = true;
    double angle = 0;
    bool fitsPage = true;
    uint32_t intensity = kFullIntensity;
    // Of the image as it would be with square pixels. Its cut is brought to them as it is reduced, in one resample.
    SIZE squarePixels{};
    SIZE dotsPerInch{};  // the same across and down
};

// The first page finds no cached image, builds it for its own box and draws it on the second try.
// Later pages whose box has the same size are served by the first call alone.
void CDrawPreview::DrawImageWatermark(HDC dc, const PageCellRecord& cell, const RECT& sheet) {
    if (DrawCachedImage(dc, cell, sheet))
        return;
    if (const std::optional<PageBox> box = FindPageBox(cell, sheet)) {
        CacheImage(*box);
        DrawCachedImage(dc, cell, sheet);
    }
}

// True means that the page is dealt with, not that something was drawn: a page without a box and
// an image that shows nothing also give true. False tells the caller to build the image.
bool CDrawPreview::DrawCachedImage(HDC dc, const PageCellRecord& cell, const RECT& sheet) {
    if (!m_pCachedImage)
        return false;
    const std::optional<PageBox> box = FindPageBox(cell, sheet);
    if (!box)
        return true;
    const RECT& clip = box->clip;
    const bool sameSize = Width(clip) == Width(m_CachedCellRect) && Height(clip) == Height(m_CachedCellRect);
    // Only the size of the box counts, since the position is corrected when drawing. An image that
    // shows nothing is kept for boxes of any size, and `m_CachedCellRect` is not set for it.
    if (!m_ImageNotCached && !sameSize) {
        ReleaseCachedImage();
        return false;
    }

    const PageScope page{dc, *box, sheet};
    if (!m_ImageNotCached) {
        // The cached position belongs to the box it was built for and is moved by the distance
        // between the two boxes. With the image at 120 in a box starting at 100, a box starting at
        // 300 gets it at 120 + 300 - 100 = 320.
        m_pCachedImage->Draw(dc, m_CachedImagePos.x + clip.left - m_CachedCellRect.left,
                             m_CachedImagePos.y + clip.top - m_CachedCellRect.top, m_CachedImageSize.cx,
                             m_CachedImageSize.cy, &sheet);
    }
    return true;
}

void CDrawPreview::ReleaseCachedImage() {
    m_pCachedImage.reset();
}

// An image that shows nothing is kept as well, so that the other pages do not decode the file again.
void CDrawPreview::CacheImage(const PageBox& box) {
    auto image = std::make_unique<CRasterImage>();
    const ImageOptions options = LoadWatermarkImage(*image);
    const std::optional<VisiblePart> part = PlaceImage(*image, options, box);

    // Assumed until every step has succeeded. A non-null `m_pCachedImage` says only that the image
    // was tried; the size, position and cell rectangle below are valid only while this flag is
    // false.
    m_ImageNotCached = true;
    if (part && PrepareImage(*image, options, *part)) {
        m_ImageNotCached = false;
        m_CachedImageSize = {Width(part->drawn), Height(part->drawn)};
        m_CachedImagePos = {part->drawn.left, part->drawn.top};
        m_CachedCellRect = box.clip;
    }
    m_pCachedImage = std::move(image);
}

CDrawPreview::ImageOptions CDrawPreview::LoadWatermarkImage(CRasterImage& image) const {
    const WMSettingsRecord& mark = *m_pSettings->GetRecord();
    const std::wstring path{FieldText(mark.ImagePath)};
    ImageOptions options;
    // This assignment also resets the two sizes to zero, so it has to come before they are filled
    // in below. When the file does not load, the options keep their starting values, and the
    // user's angle and intensity do not touch the placeholder.
    if (image.LoadW(path.c_str(), DecoderTypeForPath(path)))
        options = {false, WatermarkAngle(), mark.ImageFitToPage != 0, mark.ImageIntensity};
    else
        image.LoadPngResource(m_hResModule, IDP_PLACEHOLDER);

    // The image's place and cut are worked out as if its pixels were square, so that it keeps its shape at every
    // angle. They are never made: the finer resolution then keeps even a hairline's true shape.
    const auto [across, down] = image.GetResolution();
    // For example, 200 by 100 pixels at 100 dots per inch across and 200 down measure 2 by 0.5
    // inches, which is 400 by 100 square pixels at 200.
    const SquarePixels square =
        WithSquarePixels({image.GetWidth(), image.GetHeight()}, {across, down}, std::max(across, down), 0, INT32_MAX);
    options.squarePixels = square.size;
    const auto dotsPerInch = static_cast<LONG>(square.dotsPerInch);
    options.dotsPerInch = {dotsPerInch, dotsPerInch};
    return options;
}

// No value means that the image is invalid or has no scale for this box; CacheImage then keeps it
// as one that shows nothing.
std::optional<VisiblePart> CDrawPreview::PlaceImage(const CRasterImage& image, const ImageOptions& options,
                                                    const PageBox& box) {
    if (!image.IsValid())
        return std::nullopt;
    const SIZE size = options.squarePixels;
    const SizeF paper = ExtentInInches(m_DocumentPaper, IsPortraitDocument(), DeviceResolution(*m_pDevMode));
    const std::optional<double> scale = TrueSizeScale(size, options.dotsPerInch, paper, box.clip);
    if (!scale)
        return std::nullopt;
    const ImageView view{size, *scale, options.angle, box.clip};

    // The placeholder is fitted to the page with no offset, and its percentage is not stored, so
    // the user's own scale and offsets stay as they are.
    if (options.isPlaceholder) {
        PlaceWatermark(box, {.size = view.TrueSize()});
        return VisiblePartOf(view, FittedPercent(view), {});
    }
    // Stored before the record is read, because VisiblePartOf below takes its scale from
    // ImageScale and not from the value worked out here.
    if (options.fitsPage)
        m_pSettings->SetWorkedOut({{kItemImageScale, static_cast<int32_t>(FittedPercent(view))}});
    const WMSettingsRecord& mark = *m_pSettings->GetRecord();
    const bool turnsAboutCenter = mark.AnchorAtCenter != 0 || options.fitsPage;
    PlaceWatermark(box, {view.TrueSize(), view.angle, {mark.OffsetX, mark.OffsetY}, turnsAboutCenter});
    return VisiblePartOf(view, mark.ImageScale, {mark.OffsetX, mark.OffsetY});
}

// Cropping comes first, so that the later steps work only on the part that shows, and turning
// comes last. A false from any step makes CacheImage treat the image as showing nothing.
bool CDrawPreview::PrepareImage(CRasterImage& image, const ImageOptions& options, const VisiblePart& part) {
    const SIZE pixels{image.GetWidth(), image.GetHeight()};
    // The cut is in square pixels and has to be brought back to real ones. If 400 by 100 square
    // pixels stand for 200 by 100 real ones, a cut from 100 to 300 across becomes 50 to 150.
    const auto [left, top, right, bottom] = CutOfPixels(part.cut, options.squarePixels, pixels);
    if (!image.Crop({left, top, right, bottom}))
        return false;
    const bool reduces = part.reduced.cx != image.GetWidth() || part.reduced.cy != image.GetHeight();
    if (reduces && !image.Resample(part.reduced.cx, part.reduced.cy))
        return false;

    // Comes before ImageColor is read, so that output without color also shows a gray preview.
    if (!IsColorOutput(*m_pDriverHost, m_pDriverSettings))
        m_pSettings->SetFitted(kItemImageColor, 0);
    if (m_pSettings->GetRecord()->ImageColor == 0)
        image.GrayScale();

    const HostInfoRecord* hostInfo = m_pDriverHost->GetHostInfo();
    // Where the host reports a fixed intensity, the user's setting is passed over and 100 is used.
    image.FadeToWhite(hostInfo != nullptr && hostInfo->HasFixedIntensity() ? kFullIntensity : options.intensity);
    return image.Rotate2(-options.angle);
}
