/*
 * Builds the predefined watermarks and the starting values of a new one. Both begin with the same
 * basic text record and then add title, size and style. The texts, colours and face depend on the
 * printer and the language, and the angle follows the diagonal of the current paper.
 */
#include "store/default_watermarks.h"

#include <cmath>

#include "base/angles.h"
#include "base/bounded_string.h"
#include "base/rounding.h"
#include "host/watermark_block.h"
#include "store/color_table.h"
#include "store/default_face.h"
#include "store/host_strings.h"
#include "store/output_rules.h"
#include "store/ui_language.h"

namespace {

struct PredefinedDesign {
    uint32_t TextId;
    const wchar_t* NameSuffix;  // tells two watermarks of one text apart
    uint32_t JapaneseTextId;    // these four differ, and need no suffix
    uint32_t Size;
    uint32_t Style;
    uint32_t MonochromeColorId;
};

// The position in this table is the `SelectedIndex` of today's blocks, so reordering the rows
// would make stored indexes point to other watermarks.
constexpr PredefinedDesign kDesigns[kPredefinedCount] = {
    {IDS_MARK_CONFIDENTIAL, L" 1", IDS_MARK_CONFIDENTIAL, 120, 0, IDS_GRAY_70},
    {IDS_MARK_CONFIDENTIAL, L" 2", IDS_MARK_INTERNAL, 100, kStyleItalic, IDS_GRAY_70},
    {IDS_MARK_DRAFT, L"", IDS_MARK_DRAFT, 150, kStyleBold, IDS_GRAY_70},
    {IDS_MARK_COPY, L"", IDS_MARK_COPY, 180, kStyleBold, IDS_GRAY_30},
};

constexpr uint32_t kNewTextSize = 150;
constexpr uint32_t kNewGermanTextSize = 120;
constexpr uint32_t kNewImageScale = 100;
constexpr uint32_t kNewImageIntensity = 25;
constexpr COLORREF kUnusedCustomColor = RGB(255, 255, 255);

// One copy of a text yet to be named, in the middle of the page.
WMSettingsRecord MakeTextWatermark(std::string_view face, const WMColorEntry& color, int32_t angle) {
    WMSettingsRecord record{};
    CopyToField(record.FontFace, face);
    AssignColor(record, color);
    // The custom colour starts as the text's own, while the palette of custom colours starts all
    // white.
    record.CustomColor = color.Color;
    std::ranges::fill(record.CustomColors, kUnusedCustomColor);
    record.Angle = angle;
    record.AnchorAtCenter = 1;
    record.Copies = 1;
    // Nothing reads these two, but they are part of the stored format.
    record.Reserved296 = 2;
    record.Reserved334 = 1;
    return record;
}

void SetTitle(WMSettingsRecord& record, std::wstring_view name, std::wstring_view text) {
    CopyToField(record.Name, name);
    CopyToField(record.Text, text);
}

}  // namespace

PredefinedTitle LoadPredefinedTitle(CApiDriverHost* host, uint32_t position) {
    // A position outside the table gives empty strings and a text id of 0, so retitling a record
    // with it clears both its name and its text.
    if (position >= kPredefinedCount)
        return {};
    const PredefinedDesign& design = kDesigns[position];
    const bool japanese = EffectivePrimaryLanguage(host) == LANG_JAPANESE;
    const uint32_t textId = japanese ? design.JapaneseTextId : design.TextId;
    const std::wstring text = LoadHostString(host, textId);
    // Position 1 uses the "confidential" text with " 2" added to its name; in Japanese it has a
    // text of its own, and name and text are equal.
    return {japanese ? text : text + design.NameSuffix, text, textId};
}

void RetitlePredefined(WMSettingsRecord& record, CApiDriverHost* host, uint32_t position) {
    const PredefinedTitle title = LoadPredefinedTitle(host, position);
    SetTitle(record, title.Name, title.Text);
}

// Nothing without a device mode or a paper record. The angle is that of the rising diagonal: a
// paper of 210 by 297 gives 55 degrees upright and 35 degrees on its side. A paper without width
// gives 0 rather than a division by zero.
std::optional<int32_t> PaperDiagonalAngle(CApiDriverHost& host) {
    const DEVMODEW* devMode = host.GetDevMode();
    const PaperSizeRecord* paper = host.GetPaperRecord();
    if (devMode == nullptr || paper == nullptr)
        return std::nullopt;
    const double across = IsPortrait(*devMode) ? paper->Width : paper->Height;
    const double up = IsPortrait(*devMode) ? paper->Height : paper->Width;
    return across != 0 ? RoundToInt(ToDegrees(std::atan(up / across))) : 0;
}

std::optional<PredefinedWatermarks> MakePredefinedWatermarks(CApiDriverHost& host) {
    const std::string face = DefaultFace(&host);
    const std::optional<int32_t> angle = PaperDiagonalAngle(host);
    if (!angle)
        return std::nullopt;
    const bool colorDevice = IsColorDevice(host);

    PredefinedWatermarks records{};
    for (uint32_t position = 0; position < kPredefinedCount; ++position) {
        const PredefinedDesign& design = kDesigns[position];
        const PredefinedTitle title = LoadPredefinedTitle(&host, position);
        // Asks what the device can do, not what the current settings put out, so a colour printer
        // set to grey still gets the light grey of the colour list here.
        const uint32_t colorId = colorDevice ? DefaultColorNameId(true) : design.MonochromeColorId;
        WMSettingsRecord& record = records[position];
        // Replaces the whole record, so it has to come before the title and the design's values.
        record = MakeTextWatermark(face, LoadColorEntry(&host, colorId), *angle);
        SetTitle(record, title.Name, title.Text);
        record.TextStringId = title.TextStringId;
        record.Size = design.Size;
        record.Style = design.Style;
        record.IsPredefined = 1;
    }
    return records;
}

// Unlike the predefined set, a new watermark is made even when the paper is unknown; it then lies
// level, at angle 0. Its colour follows the actual output, so it can be 70 percent grey on a
// colour printer.
WMSettingsRecord MakeNewWatermark(CApiDriverHost& host, const DriverSettingsRecord* settings) {
    const bool inColor = IsColorOutput(host, settings);
    const WMColorEntry color = LoadColorEntry(&host, DefaultColorNameId(inColor));
    const std::wstring title = LoadHostString(&host, IDS_MARK_UNTITLED);

    WMSettingsRecord record =
        MakeTextWatermark(DefaultFace(&host, "ARIAL"), color, PaperDiagonalAngle(host).value_or(0));
    SetTitle(record, title, title);
    record.Size = EffectivePrimaryLanguage(&host) == LANG_GERMAN ? kNewGermanTextSize : kNewTextSize;
    // The image values are filled in although the record starts as text, so that they hold usable
    // settings if it is turned into an image.
    record.ImageColor = inColor ? 1 : 0;
    record.ImageScale = kNewImageScale;
    record.ImageFitToPage = 1;
    record.ImageIntensity = kNewImageIntensity;
    return record;
}
