// A text watermark on one page of the sheet.
#include "base/bounded_string.h"
#include "base/code_page.h"
#include "base/trace.h"
#include "base/windows_version.h"
#include "host/watermark_block.h"
#include "preview/draw_preview.h"
#include "preview/gdi_drawing.h"
#include "preview/text_geometry.h"
#include "preview/watermark_placement.h"
#include "store/output_rules.h"
#include "store/ui_language.h"
#include "store/wm_settings.h"

namespace {

constexpr COLORREF kReplacementGray = RGB(0x4D, 0x4D, 0x4D);
constexpr uint32_t kThaiCodePage = 874;
constexpr size_t kNarrowTextCapacity = 256;
constexpr LONG kLeastFontPixels = 3;
// Only a damaged size asks for more, and GDI would try to make a bitmap of each glyph.
constexpr LONG kMostFontPixels = 4096;

// A text in the form that the host's kind calls for.
struct HostText {
    std::wstring_view wide;
    std::optional<std::string_view> narrow;

    SizeF Measure(HDC dc) const {
        SIZE size{};
        if (narrow)
            GetTextExtentPointA(dc, narrow->data(), static_cast<int>(narrow->size()), &size);
        else
            GetTextExtentPointW(dc, wide.data(), static_cast<int>(wide.size()), &size);
        return {static_cast<double>(size.cx), static_cast<double>(size.cy)};
    }

    void Draw(HDC dc, POINT at) const {
        if (narrow)
            TextOutA(dc, at.x, at.y, narrow->data(), static_cast<int>(narrow->size()));
        else
            TextOutW(dc, at.x, at.y, wide.data(), static_cast<int>(wide.size()));
    }
};

TEXTMETRICA MetricsOfSelectedFont(HDC dc) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return metrics;
}

LOGFONTA DescribeFont(const WMSettingsRecord& mark, double angle, bool keepsMenuCharSet) {
    LOGFONTA font = MenuFont().value_or(LOGFONTA{});
    CopyToField(font.lfFaceName, FieldText(mark.FontFace));
    if (HasAny(mark.Style, kStyleItalic))
        font.lfItalic = TRUE;
    font.lfUnderline = font.lfStrikeOut = FALSE;
    font.lfWeight = HasAny(mark.Style, kStyleBold) ? FW_BOLD : FW_NORMAL;
    font.lfEscapement = font.lfOrientation = TruncateToInt(angle * 10);
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    if (!keepsMenuCharSet)
        font.lfCharSet = DEFAULT_CHARSET;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    return font;
}

void TraceUnless(bool converted) {
    if (!converted)
        DebugTrace("ApiControlSetWatermark::CopyString(): Error - Could not convert the string!\n");
}

}  // namespace

char* CDrawPreview::CopyString(std::span<char> out, std::wstring_view text, bool force) const {
    TraceUnless(NarrowOrCopy(out, text, m_CodePage, force));
    return out.data();
}

wchar_t* CDrawPreview::CopyString(std::span<wchar_t> out, std::string_view text, bool force) const {
    TraceUnless(WidenOrCopy(out, text, m_CodePage, force));
    return out.data();
}

void CDrawPreview::DrawTextWatermark(HDC dc, const PageCellRecord& cell, const RECT& sheet) {
    const std::optional<PageBox> box = FindPageBox(cell, sheet);
    if (!box)
        return;
    const PageScope page{dc, *box, sheet};
    const UniqueFont font = CreateTextFont(dc);
    const ScopedSelection selected{dc, font.get()};
    if (!selected)
        return;

    const WMSettingsRecord& mark = *m_pSettings->GetRecord();
    char narrow[kNarrowTextCapacity];
    HostText text{FieldText(mark.Text), std::nullopt};
    if (IsAnsiHost())
        text.narrow = CopyString(narrow, text.wide, false);

    const WatermarkPose pose{
        text.Measure(dc), WatermarkAngle(), {mark.OffsetX, mark.OffsetY}, mark.AnchorAtCenter != 0};
    const POINT shift = PlaceWatermark(*box, pose);
    const double leading = MetricsOfSelectedFont(dc).tmInternalLeading;
    const int32_t spacing = UpdateSpacing(*box, {pose.size.width, pose.size.height - 2 * leading});
    const PointF corner = StartingCorner(pose.size, pose.angle);
    const POINT middle =
        ToPixel({box->center.x + shift.x * Zoom() + corner.x, box->center.y + shift.y * Zoom() + corner.y});
    // The spacing is in pixels of the sheet; this takes off only the padding around a page in its cell.
    const PointF stretch{(box->size.width - 2) / m_CellWidth, (box->size.height - 2) / m_CellHeight};

    const bool gray = IsReplacedByGray(mark.Color, m_pDriverHost->GetHostInfo(), m_pDriverSettings);
    SetTextColor(dc, gray ? kReplacementGray : mark.Color);
    for (const POINT copy : CopyCorners(middle, pose.angle, mark.Copies, spacing, stretch))
        text.Draw(dc, copy);
}

LONG CDrawPreview::ComputeFontHeight(HDC dc) const {
    return PreviewFontHeight(m_pSettings->GetRecord()->Size, GetDeviceCaps(dc, LOGPIXELSY), Zoom() * m_FontScale);
}

// Null when the text has no size that can be drawn.
UniqueFont CDrawPreview::CreateTextFont(HDC dc) const {
    LOGFONTA description = DescribeFont(*m_pSettings->GetRecord(), WatermarkAngle(), m_CodePage == kThaiCodePage);
    description.lfHeight = std::min(ComputeFontHeight(dc), -kLeastFontPixels);
    if (m_FontScale <= 0 || description.lfHeight < -kMostFontPixels)
        return nullptr;
    if (EffectivePrimaryLanguage(m_pDriverHost) == LANG_FINNISH)
        description.lfHeight = description.lfHeight * 5 / 6;

    // Outside Windows NT, the face is asked for in the character set that it turns out to have.
    if (!IsWindowsNT()) {
        const UniqueFont trial{CreateFontIndirectA(&description)};
        const ScopedSelection selected{dc, trial.get()};
        description.lfCharSet = MetricsOfSelectedFont(dc).tmCharSet;
    }
    return UniqueFont{CreateFontIndirectA(&description)};
}

// Gives the spacing in pixels, after working it out anew if the watermark asks for that.
int32_t CDrawPreview::UpdateSpacing(const PageBox& box, SizeF inkSize) {
    const WMSettingsRecord& mark = *m_pSettings->GetRecord();
    if (mark.RecalcSpacing == 0)
        return SpacingInPixels(mark.Spacing, m_MmPerPixel);

    const HostInfoRecord* hostInfo = m_pDriverHost->GetHostInfo();
    const bool metric = hostInfo != nullptr && hostInfo->IsMetric();
    const double angle = WatermarkAngle();
    const CopySpacing spacing =
        SpacingToFill(box.size, TurnedSize(inkSize, angle), angle, mark.Copies, m_MmPerPixel, metric);
    // A recalculation that the user asked for, by changing the copies, gives a spacing of theirs; one that the record
    // asked for fits it to this page.
    m_pSettings->SetWorkedOut({{kItemRecalcSpacing, 0}, {kItemSpacing, spacing.millimetres}});
    return spacing.pixels;
}
