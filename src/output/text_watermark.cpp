// The text watermark: one filled path for each copy.

#include <utility>

#include "output/watermark.h"
#include "store/output_rules.h"

namespace {

constexpr COLORREF kBlack = 0;
constexpr COLORREF kGrayForColors = 0xE6E6E6;
// The buffer of a usual text's outline is kept for the next page, a larger one let go.
constexpr size_t kKeptOutlineBytes = size_t{64} * 1024;

// Half of the dots: a chequerboard, or stripes where the device prints at its fine resolution.
void MakeHalftone(CApiObjBrush& brush, COLORREF color, bool stripes) {
    brush.CreatePattern(CApiObjBrush::kPatternSize, CApiObjBrush::kPatternSize, 1, 1, 0);
    if (uint32_t* rows = brush.GetPatternBits()) {
        for (uint32_t row = 0; row < CApiObjBrush::kPatternSize; ++row)
            rows[row] = stripes || row % 2 == 0 ? 0xAA : 0x55;
    }
    if (uint32_t* patternColor = brush.GetPatternColor())
        *patternColor = color;
}

}  // namespace

void CWatermark::DrawTextCopies() {
    // The points are the page's alone, also when a copy fails.
    struct Release {
        std::optional<TextOutline>& outline;
        ~Release() { outline.reset(); }
    } const release{m_ParsedOutline};
    if (!FetchOutline())
        return;

    const WatermarkPrivateData& block = *m_pPrivateData;
    const PageTurn turn = FetchPageTurn();
    if (turn != PageTurn::None)
        std::swap(m_PageSize.cx, m_PageSize.cy);
    m_WorkingAngle = WorkingAngle(block.Angle, turn);

    const POINT centre = block.Centered != 0 ? WatermarkCentre(m_PrintableArea, turn, 0, 0)
                                             : WatermarkCentre(m_PrintableArea, turn, block.OffsetX, block.OffsetY);
    const int32_t spacing = SpacingInPixels(block.Spacing, m_pDevMode->dmYResolution, m_Scale);
    for (const POINT copy : CopyCentres(centre, m_WorkingAngle, block.Copies, spacing))
        DrawTextOutline(copy.x, copy.y);
}

bool CWatermark::FetchOutline() {
    m_ParsedOutline.reset();
    m_OutlineSize = m_pPrintHost->GetDataBlock(TextOutlineBlob::kDataBlockKind, nullptr);
    // A size beyond any text's is no outline, and takes no memory.
    if (m_OutlineSize <= 0 || m_OutlineSize > TextOutline::kMostBytes)
        return false;
    m_pOutline.assign(static_cast<size_t>(m_OutlineSize), 0);
    // A copy of another size than the one announced is no outline.
    if (m_pPrintHost->GetDataBlock(TextOutlineBlob::kDataBlockKind, m_pOutline.data()) == m_OutlineSize)
        m_ParsedOutline = TextOutline::Parse(m_pOutline);
    if (m_pOutline.capacity() > kKeptOutlineBytes)
        m_pOutline = std::vector<uint8_t>{};
    return m_ParsedOutline.has_value();
}

uint32_t CWatermark::DrawTextOutline(int32_t x, int32_t y) const {
    const std::optional<HostInfoRecord> hostInfo = FetchHostInfo();
    if (!hostInfo)
        return 1;
    const ChunkList records = m_ParsedOutline->ToSubpathRecords(
        OutlineTransform({x, y}, m_WorkingAngle, m_pPrivateData->TextSize, m_pDevMode->dmYResolution, m_Scale));

    // Declared in reverse, so that they are released in the order path, clip, brush.
    UniqueApiObject<CApiObjBrush> brush;
    UniqueApiObject<CApiObjClip> clip;
    const UniqueApiObject<CApiObjPath> path{m_pPrintHost->CreatePath(0)};
    if (!path)
        return 1;
    path->SetPathData(static_cast<uint32_t>(records.TotalSize()), 0, 0, records.Gather().data(), 0);

    PathDrawParams params{};
    params.BrushContext = m_pPrintHost->GetBrushContext();
    clip = CreatePrintableClip();
    if (!clip)
        return 1;
    brush.reset(m_pPrintHost->CreateBrush(0));
    if (!brush)
        return 1;

    params.Path = path.get();
    params.Clip = clip.get();
    params.Brush = brush.get();
    params.Bounds = {0, 0, m_PageSize.cx, m_PageSize.cy};
    SetUpBrush(*hostInfo, params);
    Submit(*hostInfo, params);
    return 1;
}

void CWatermark::SetUpBrush(const HostInfoRecord& hostInfo, PathDrawParams& params) const {
    CApiObjBrush& brush = *params.Brush;
    brush.Reset(0);
    brush.SetContext(params.BrushContext);
    params.FillFlags = PathDrawParams::kFillSolid;
    BrushColor* brushColor = brush.GetColor();
    if (brushColor == nullptr)
        return;

    // An output that cannot mix ink with the page lets the page show through a pattern instead.
    const COLORREF color = m_pPrivateData->Color;
    if ((IsPostScript(hostInfo) && color != kBlack) ||
        (m_OutputType == kOutputPatternFill && !hostInfo.DeviceRendersItself())) {
        *brushColor = {0, color};
        MakeHalftone(brush, color,
                     m_pDriverSettings != nullptr &&
                         HasAny(m_pDriverSettings->ResolutionFlags, DriverSettingsRecord::kResolutionFine));
        params.FillFlags = PathDrawParams::kFillPattern;
        params.ForegroundMix = PathDrawParams::kMixOverwrite;
    } else {
        *brushColor = {0, IsReplacedByGray(color, &hostInfo, m_pDriverSettings) ? kGrayForColors : color};
        params.ForegroundMix = PathDrawParams::kMixAnd;
    }
    params.BackgroundMix = params.ForegroundMix;
}
