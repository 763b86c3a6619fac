/*
 * Paints the preview control of a dialog: a sheet of the output paper on a gray field, with the
 * laid-out pages and their watermark. DrawPreviewControl has RenderSheet build the picture in a
 * memory DC and then copies it to the dialog in one blit. RenderSheet places the sheet, which also
 * sets the millimetres per pixel, then works out the shift and the cells, and draws the contents
 * last. The pointers given to the constructor are kept and not owned, so what they point to must
 * outlive the object. Without driver settings, driver host or device mode, a render stops after
 * the background.
 */
#include "preview/draw_preview.h"

#include "base/code_page.h"
#include "imaging/raster_image.h"
#include "preview/gdi_drawing.h"
#include "preview/paper_sizes.h"
#include "preview/sheet_geometry.h"
#include "preview/zoomed_page.h"
#include "store/output_rules.h"
#include "store/wm_settings.h"

namespace {

constexpr COLORREF kBackgroundColor = RGB(0x80, 0x80, 0x80);
constexpr PenStyle kBoldFramePen{PS_SOLID, 2, RGB(0, 0, 0)};
constexpr PenStyle kDottedFramePen{PS_DOT, 1, RGB(0xA0, 0xA0, 0xA0)};

// The last column and the last row stay black, as a shadow.
void DrawBackground(HDC dc, int32_t width, int32_t height) {
    PatBlt(dc, 0, 0, width, height, BLACKNESS);
    // GDI leaves out the right and bottom edges of a rectangle. At a width of 200 the gray covers
    // columns 0 to 198 and column 199 stays black.
    const RECT field[] = {{0, 0, width - 1, height - 1}};
    FillRects(dc, field, kBackgroundColor);
}

}  // namespace

CDrawPreview::CDrawPreview(HWND pageDialog, const DriverSettingsRecord* driverSettings,
                           CApiHostEnvironment* hostEnvironment, CApiDriverHost* driverHost, const DEVMODEW* devMode,
                           CWMSettings* settings, uint32_t watermarkOn, HMODULE resModule)
    : m_hPageDialog{pageDialog},
      m_pDriverSettings{driverSettings},
      m_pHostEnvironment{hostEnvironment},
      m_pDriverHost{driverHost},
      m_pDevMode{devMode},
      m_pSettings{settings},
      m_WatermarkOn{watermarkOn},
      m_CodePage{SystemConversionCodePage()},
      m_hResModule{resModule} {
    // LoadPaperSizes dereferences both. When one is missing, RenderSheet returns before it needs a
    // paper size.
    if (m_pDriverHost != nullptr && m_pDriverSettings != nullptr)
        LoadPaperSizes();
}

// Defined here, where CRasterImage is a complete type, as deleting the cached image requires.
CDrawPreview::~CDrawPreview() = default;

void CDrawPreview::DrawPreviewControl(const PAINTSTRUCT* paint, uint32_t controlId) {
    RECT place{};
    if (paint == nullptr || !GetWindowRect(GetDlgItem(m_hPageDialog, static_cast<int>(controlId)), &place))
        return;
    // The bitmap selected into this DC is made compatible with the paint DC, since a new memory DC
    // holds only a single monochrome pixel.
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    if (!dc)
        return;
    RenderSheet(dc.get(), paint->hdc, Width(place), Height(place));

    // As a rectangle, so that a mirrored dialog gets its own left edge.
    MapWindowPoints(HWND_DESKTOP, m_hPageDialog, reinterpret_cast<POINT*>(&place), 2);
    BitBlt(paint->hdc, place.left, place.top, Width(place), Height(place), dc.get(), 0, 0, SRCCOPY);
    // Takes the sheet bitmap out of the DC before the DC is deleted at the end of this function,
    // so that the bitmap, which outlives it as a member, is free for the next render.
    if (m_hOldBitmap != nullptr)
        SelectObject(dc.get(), m_hOldBitmap);
}

void CDrawPreview::RenderSheet(HDC dc, HDC paintDC, int32_t width, int32_t height) {
    if (!SelectSheetBitmap(dc, paintDC, width, height))
        return;
    DrawBackground(dc, width, height);
    if (m_pDriverSettings == nullptr || m_pDriverHost == nullptr || m_pDevMode == nullptr)
        return;

    const SheetGrid grid = Grid();
    const SIZE area = SheetArea(width, height);
    const RECT sheet = PlaceSheet(area.cx, area.cy, grid.portrait);
    if (IsEmpty(sheet))
        return;
    DrawSheet(dc, sheet);

    ComputeShiftRatios();
    // Reads the ratios that the call above has just set; a shift in one direction is enough to
    // inset the page area by a pixel.
    const bool shifted = m_ShiftRatioX != 0 || m_ShiftRatioY != 0;
    const RECT pageArea = Inset(ComputeShiftedPage(dc, sheet), shifted ? 1 : 0);
    // LayoutPages is an argument here, so it has finished, and has set the cell size and font
    // scale, before any content is drawn.
    DrawSheetContents(dc, LayoutPages(dc, pageArea, grid.columns, grid.rows), sheet);
}

POINT* CDrawPreview::GetAnchorPoint(POINT* anchor) const {
    *anchor = m_Anchor;
    return anchor;
}

void CDrawPreview::DrawFrame(HDC dc, const RECT& rect) {
    DrawStroke(dc, Outline(rect));
}

void CDrawPreview::DrawFrameBold(HDC dc, const RECT& rect) {
    DrawStrokes(dc, {Outline(rect)}, kBoldFramePen);
}

void CDrawPreview::DrawDottedFrame(HDC dc, const RECT& rect) {
    DrawStrokes(dc, {Outline(rect)}, kDottedFramePen);
}

void CDrawPreview::LoadPaperSizes() {
    const PaperPair papers = ReadPapers(*m_pDriverHost, *m_pDriverSettings);
    m_DocumentPaper = papers.document;
    m_OutputPaper = papers.output;
}

bool CDrawPreview::IsPortraitDocument() const {
    return IsPortrait(*m_pDevMode);
}

bool CDrawPreview::IsAnsiHost() const {
    return m_pHostEnvironment != nullptr && m_pHostEnvironment->GetHostKind() == kHostKindAnsi;
}

// Worked out anew on each call, so the grid and the page count follow the current settings and
// orientation. Both records must be non-null.
SheetGrid CDrawPreview::Grid() const {
    return GridFor(m_pDriverSettings->PagesPerSheet, IsPortraitDocument());
}

uint32_t CDrawPreview::PageCount() const {
    return Grid().PageCount();
}

CDrawPreview::FittedPaper CDrawPreview::FitPaper(int32_t areaWidth, int32_t areaHeight, bool portrait,
                                                 Paper paper) const {
    const SizeF size = OrientedSize(paper == Paper::Output ? m_OutputPaper : m_DocumentPaper, portrait);
    return {FitInto(size, areaWidth, areaHeight), size.width * kMillimetresPerPaperUnit};
}

// Also sets `m_MmPerPixel` for the sheet as drawn: paper 210 millimetres wide, shown 105 pixels
// wide, gives 2.
RECT CDrawPreview::PlaceSheet(int32_t areaWidth, int32_t areaHeight, bool portrait) {
    const FittedPaper fitted = FitPaper(areaWidth, areaHeight, portrait, Paper::Output);
    m_MmPerPixel = MillimetresPerPixel(fitted.widthInMillimetres, fitted.size.width);
    return CenterSheet(fitted.size, areaWidth, areaHeight);
}

// On failure the bitmap of the earlier render is kept and the new one, if any, is deleted. An
// empty control area counts as a failure too.
bool CDrawPreview::SelectSheetBitmap(HDC dc, HDC paintDC, int32_t width, int32_t height) {
    UniqueBitmap bitmap{width > 0 && height > 0 ? CreateCompatibleBitmap(paintDC, width, height) : nullptr};
    const HGDIOBJ previous = bitmap ? SelectObject(dc, bitmap.get()) : nullptr;
    if (previous == nullptr)
        return false;
    // The DC's own first bitmap is remembered for DrawPreviewControl to put back. If the DC still
    // holds the sheet bitmap of an earlier render, the one remembered before must stay.
    if (previous != m_hSheetBitmap.get())
        m_hOldBitmap = previous;
    // Only now is the bitmap of an earlier render sure to be out of `dc`, and so can be deleted.
    m_hSheetBitmap = std::move(bitmap);
    return true;
}

void CDrawPreview::DrawSheet(HDC dc, const RECT& sheet) {
    PatBlt(dc, sheet.left, sheet.top, Width(sheet), Height(sheet), WHITENESS);
    DrawFrame(dc, sheet);
}

void CDrawPreview::DrawSheetContents(HDC dc, std::span<const PageCellRecord> cells, const RECT& sheet) {
    // Null when there are no settings or the watermark is off; the three flags below are then all
    // false.
    const WMSettingsRecord* mark = m_pSettings != nullptr && m_WatermarkOn != 0 ? m_pSettings->GetRecord() : nullptr;
    const bool isImage = mark != nullptr && mark->IsImage != 0;
    const bool isText = mark != nullptr && !isImage;
    // Only the low byte counts, and only the value 1: 0x0101 puts the text in front, 0x0002
    // behind. An image is drawn behind the pages whatever this field says.
    const bool inFront = isText && LOBYTE(mark->DrawInFront) == 1;
    const auto onEveryPage = [&](auto drawWatermark) {
        for (const PageCellRecord& cell : cells)
            (this->*drawWatermark)(dc, cell, sheet);
    };

    if (isImage) {
        // The cache is matched by cell size alone and would not notice a new file, angle or
        // intensity, so each render starts without it and reuses it only among its own pages.
        ReleaseCachedImage();
        onEveryPage(&CDrawPreview::DrawImageWatermark);
    } else if (isText && !inFront) {
        onEveryPage(&CDrawPreview::DrawTextWatermark);
    }

    // The zoomed page takes the place of all page lines, arrows and numbers, while the watermark
    // is still drawn once per cell.
    if (m_pDriverSettings->ZoomPercent != kNoZoom)
        DrawZoomedPage(dc, sheet);
    else
        DrawPages(dc, cells, sheet);

    if (inFront)
        onEveryPage(&CDrawPreview::DrawTextWatermark);
}
