// The pages on the sheet, with their numbers and the arrows of the page order.
#include <string>

#include "base/bounded_string.h"
#include "preview/draw_preview.h"
#include "preview/gdi_drawing.h"
#include "preview/page_marks.h"
#include "preview/sheet_geometry.h"
#include "store/output_rules.h"

namespace {

constexpr PenStyle kPageLinePen{PS_SOLID, 1, kPageContentColor};
constexpr COLORREF kArrowColor = RGB(0xC7, 0x1F, 0x30);
constexpr COLORREF kNumberColor = RGB(0, 0, 0xFF);
constexpr COLORREF kBadgeColor = RGB(0xFF, 0xFF, 0xFF);
constexpr int kFallbackFontPoints = 8;

// Starts from the menu font, or from an 8 point one if that cannot be had. At 96 dots per inch the
// fallback height is -11; on a crowded sheet it becomes -7, or -8 for an ANSI host. Multiplying
// before dividing keeps the integer fraction from becoming zero.
LOGFONTA NumberFont(HDC dc, bool crowded, bool ansiHost) {
    LOGFONTA fallback{};
    fallback.lfCharSet = DEFAULT_CHARSET;
    fallback.lfHeight = -MulDiv(kFallbackFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);

    LOGFONTA font = MenuFont().value_or(fallback);
    if (ansiHost)
        CopyToField(font.lfFaceName, "Arial");
    if (crowded)
        font.lfHeight = ansiHost ? font.lfHeight * 4 / 5 : font.lfHeight * 2 / 3;
    return font;
}

}  // namespace

// Besides returning the cells, this sets the cell size and the font scale for the current sheet,
// so it has to run before the contents are drawn. It dereferences the driver settings, the driver
// host and the device mode, which RenderSheet has checked.
std::vector<PageCellRecord> CDrawPreview::LayoutPages(HDC dc, const RECT& pageArea, int32_t columns, int32_t rows) {
    const CellGrid grid{pageArea, columns, rows};
    const bool portrait = IsPortraitDocument();
    m_CellWidth = grid.Pitch().cx;
    m_CellHeight = grid.Pitch().cy;

    SIZE deviceExtent{};
    m_pDriverHost->GetDeviceExtent(&deviceExtent, 0, 0);
    if (HasAny(m_pDriverSettings->LayoutFlags, DriverSettingsRecord::kLayoutSwapsExtent))
        std::swap(deviceExtent.cx, deviceExtent.cy);
    const SIZE screenDpi{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
    // The font scale is based on the output paper, while the cells below take their shape from the
    // document paper.
    m_FontScale = FontScale(PreviewedPageSize(grid, OrientedSize(m_OutputPaper, portrait)), screenDpi, deviceExtent,
                            DeviceResolution(*m_pDevMode), m_pDriverSettings->FontScalePercent);

    return LayoutCells(grid, OrientedSize(m_DocumentPaper, portrait), portrait, m_pDriverSettings->PageOrder);
}

// Drawn in layers over the whole sheet: first the lines of each page, then the arrows, then the
// numbers, so that no arrow crosses a badge.
void CDrawPreview::DrawPages(HDC dc, std::span<const PageCellRecord> cells, const RECT& sheet) const {
    for (const PageCellRecord& cell : cells)
        DrawPageLines(dc, cell, sheet);
    if (m_pDriverSettings->PageOrder == kOrderUnnumbered)
        return;

    NumberPoints points(cells.size());
    for (const PageCellRecord& cell : cells)
        SetNumberPoint(cell, points);
    // The points are ordered by page number and not by cell, so the arrows follow the page order:
    // four pages give 0 to 1, 1 to 2 and 2 to 3. Fewer than two pages give none.
    for (size_t page = 1; page < points.size(); ++page)
        DrawOrderArrow(dc, points[page - 1], points[page], PageCount());
    for (const PageCellRecord& cell : cells)
        DrawPageNumber(dc, cell);
}

void CDrawPreview::DrawPageLines(HDC dc, const PageCellRecord& cell, const RECT& sheet) const {
    DrawStrokes(dc, TextLines(cell, sheet), kPageLinePen);
    if (HasAny(m_pDriverSettings->LayoutFlags, DriverSettingsRecord::kLayoutCellBorders) && PageCount() > 1)
        DrawStrokes(dc, CellBorder(cell, sheet), kPageLinePen);
}

void CDrawPreview::SetNumberPoint(const PageCellRecord& cell, std::span<POINT> points) const {
    // A page number beyond the span is left out, as writing it would run past the end.
    if (cell.PageNumber < points.size())
        points[cell.PageNumber] = NumberPoint(cell, PageCount());
}

void CDrawPreview::DrawOrderArrow(HDC dc, POINT from, POINT to, uint32_t pageCount) {
    const OrderArrow arrow = OrderArrowOf(from, to, pageCount);
    DrawStrokes(dc, {Stroke{from, to}}, {PS_SOLID, arrow.penWidth, kArrowColor});
    FillPolygon(dc, arrow.head, kArrowColor);
}

void CDrawPreview::DrawPageNumber(HDC dc, const PageCellRecord& cell) const {
    const uint32_t pageCount = PageCount();
    if (pageCount == 1)
        return;
    const LOGFONTA description = NumberFont(dc, IsCrowded(pageCount), IsAnsiHost());
    const UniqueFont font{CreateFontIndirectA(&description)};
    const UniqueBrush brush{CreateSolidBrush(kBadgeColor)};
    // Declared after the font and the brush, so that they are destroyed first: GDI objects must be
    // out of the DC before they are deleted.
    const ScopedSelection selectedFont{dc, font.get()};
    const ScopedSelection selectedBrush{dc, brush.get()};
    if (!selectedFont || !selectedBrush)
        return;

    const auto [circle, textAt] = NumberBadgeOf(cell, pageCount);
    // PageNumber counts from zero, the printed number from one.
    const std::string number = std::to_string(cell.PageNumber + 1);
    Ellipse(dc, circle.left, circle.top, circle.right, circle.bottom);
    SetTextColor(dc, kNumberColor);
    // Without this the text would paint its own background box over the badge.
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, textAt.x, textAt.y, number.data(), static_cast<int>(number.size()));
}
