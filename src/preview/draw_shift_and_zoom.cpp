// The two layout settings that move the printed image on the sheet.
#include "preview/draw_preview.h"
#include "preview/gdi_drawing.h"
#include "preview/image_shift.h"
#include "preview/page_marks.h"
#include "preview/sheet_geometry.h"
#include "preview/zoomed_page.h"

namespace {

constexpr PenStyle kShiftArrowPen{PS_SOLID, 1, RGB(0x9B, 0x57, 0x62)};
// CreatePen keeps the dots only at a width of 1; a wider pen would draw a solid line.
constexpr PenStyle kZoomedOutlinePen{PS_DOT, 1, RGB(0x6A, 0x8F, 0xB5)};

// The stored direction counts only on a device that reports the feature. Without it, or with no
// device record at all, the shift runs forward, to the right and down.
bool ShiftsBackward(const DeviceCapabilityRecord* device, const DriverSettingsRecord& settings) {
    return device != nullptr && HasAny(device->LayoutFeatures, DeviceCapabilityRecord::kHasShiftDirection) &&
           settings.ShiftsBackward();
}

}  // namespace

// Turns both shifts into fractions of the output sheet, so that they hold at any preview size.
// ComputeShiftedPage reads only these members, so this has to run first; until then both are 0 and
// the page area is the whole sheet.
void CDrawPreview::ComputeShiftRatios() {
    const SizeF paper = OrientedSize(m_OutputPaper, Grid().portrait);
    m_ShiftRatioX = ShiftRatio(m_pDriverSettings->ImageShiftX, paper.width);
    m_ShiftRatioY = ShiftRatio(m_pDriverSettings->ImageShiftY, paper.height);
}

RECT CDrawPreview::ComputeShiftedPage(HDC dc, const RECT& sheet) const {
    ImageShift shift{.ratio = {m_ShiftRatioX, m_ShiftRatioY}};
    if (shift.IsZero())
        return sheet;
    shift.backward = ShiftsBackward(m_pDriverHost->GetDeviceRecord(), *m_pDriverSettings);
    shift.keepsSize = HasAny(m_pDriverSettings->Flags, DriverSettingsRecord::kFlagShiftKeepsSize);

    const RECT pageArea = ShiftedPageArea(sheet, shift, PageCount() > 1);
    // The strips lie where the page has moved away: left and top after a forward shift, right and
    // bottom after a backward one. The arrows have to take the same branch.
    const ShiftStrips strips = UncoveredStrips(sheet, pageArea, shift.backward);
    if (shift.backward) {
        DrawShiftArrowsLeft(dc, strips.side);
        DrawShiftArrowsUp(dc, strips.end);
    } else {
        DrawShiftArrowsRight(dc, strips.side);
        DrawShiftArrowsDown(dc, strips.end);
    }
    return pageArea;
}

void CDrawPreview::DrawShiftArrowsRight(HDC dc, const RECT& strip) {
    DrawStrokes(dc, ArrowsRight(strip), kShiftArrowPen);
}

void CDrawPreview::DrawShiftArrowsDown(HDC dc, const RECT& strip) {
    DrawStrokes(dc, ArrowsDown(strip), kShiftArrowPen);
}

void CDrawPreview::DrawShiftArrowsLeft(HDC dc, const RECT& strip) {
    DrawStrokes(dc, ArrowsLeft(strip), kShiftArrowPen);
}

void CDrawPreview::DrawShiftArrowsUp(HDC dc, const RECT& strip) {
    DrawStrokes(dc, ArrowsUp(strip), kShiftArrowPen);
}

void CDrawPreview::DrawZoomedPage(HDC dc, const RECT& sheet) const {
    const RECT area = ComputeShiftedPage(dc, sheet);
    // The paper is fitted into the shifted area, not the sheet, so shift and zoom combine. A paper
    // without width leaves the arrows but no bars.
    const SizeF paper = FitPaper(Width(area), Height(area), IsPortraitDocument(), Paper::Document).size;
    if (paper.width > 0)
        DrawContentBars(dc, UnzoomedPage(area, paper), {sheet.right, sheet.bottom});
}

void CDrawPreview::DrawContentBars(HDC dc, const RECT& page, POINT sheetEnd) const {
    const uint16_t zoomPercent = m_pDriverSettings->ZoomPercent;
    const RECT zoomed = ZoomedPage(page, zoomPercent);
    DrawStrokes(dc, ZoomedOutline(zoomed, sheetEnd), kZoomedOutlinePen);
    FillRects(dc, ContentBars(zoomed, sheetEnd, zoomPercent, IsPortraitDocument()), kPageContentColor);
}
