/*
 * Turns a watermark into a map from control id to the text that control shows, once from the page
 * and once from a stored record. Both maps go through the same clean-up, which drops the fields
 * that do not apply to the watermark's kind, so they can be compared as wholes. A second
 * comparison, between the driver's block and a record, reduces both to a tuple of the fields that
 * affect the print.
 */
#include "tests/acceptance/watermark_look.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/bounded_string.h"
#include "base/code_page.h"

namespace {

std::wstring Flag(bool set) {
    return set ? L"1" : L"0";
}

std::wstring ColorName(COLORREF color) {
    static const std::map<COLORREF, uint32_t> names{
        {RGB(0, 0, 0), IDS_COLOR_BLACK},   {RGB(200, 200, 200), IDS_COLOR_LIGHT_GRAY},
        {RGB(255, 0, 0), IDS_COLOR_RED},   {RGB(255, 255, 0), IDS_COLOR_YELLOW},
        {RGB(0, 255, 0), IDS_COLOR_GREEN}, {RGB(0, 255, 255), IDS_COLOR_CYAN},
        {RGB(0, 0, 255), IDS_COLOR_BLUE},  {RGB(255, 0, 255), IDS_COLOR_MAGENTA},
    };
    // Only an exact match has a name: RGB(255, 0, 0) is red, while RGB(254, 0, 0) is shown as
    // custom.
    return ResourceString(names.contains(color) ? names.at(color) : IDS_COLOR_CUSTOM);
}

// The controls of the other kind of watermark are empty.
Look WithoutBlanks(Look look) {
    // Indexing adds an empty entry where a key is missing, as the font is for an image record. The
    // last step removes such entries again, so it has to stay last.
    if (look[IDC_FIT_TO_PAGE] == Flag(true))
        look.erase(IDC_SCALE);
    // An empty font marks an image. The check boxes must be dropped by key, because a cleared one
    // reads "0" and would survive the removal of empty texts.
    if (look[IDC_FONT].empty())
        std::erase_if(look, [](const auto& field) { return field.first == IDC_BOLD || field.first == IDC_ITALIC; });
    else
        look.erase(IDC_FIT_TO_PAGE);
    std::erase_if(look, [](const auto& field) { return field.second.empty(); });
    return look;
}

// A new watermark spells the face in capitals until a load fits it to the installed "Arial", and a save keeps the
// capitals stored.
std::string_view LoadedFace(std::string_view face) {
    return face == "ARIAL" ? "Arial" : face;
}

// A scale fitted to the page lives in memory, where Apply takes it, and the store keeps the user's own.
template <class Record>
int64_t FittedOrOwnScale(const Record& record) {
    // Two fitted records both give -1 and so match whatever scales they hold. A fitted one never
    // matches an unfitted one, since `ImageFitToPage` is compared as well.
    return record.ImageFitToPage != 0 ? -1 : int64_t{record.ImageScale};
}

template <class Record>
auto PrintedFields(const Record& record, int size) {
    // The size comes as an argument because the two record types name that field differently. The
    // braces around the numbers refuse a narrowing conversion, so a field that does not fit
    // `int64_t` stops the build instead of being cut.
    return std::tuple{
        std::wstring{FieldText(record.Text)}, std::string{LoadedFace(FieldText(record.FontFace))},
        std::wstring{FieldText(record.ImagePath)},
        std::vector<int64_t>{size, record.Color, record.Style, record.OffsetX, record.OffsetY, record.Angle,
                             record.Copies, record.Spacing, record.IsImage, record.ImageColor, FittedOrOwnScale(record),
                             record.ImageFitToPage, record.ImageIntensity}};
}

}  // namespace

Look ShownLook(const PageDriver& page) {
    Look look;
    for (const int id : {IDC_FONT, IDC_TEXT_SIZE, IDC_COLOR, IDC_COPIES, IDC_SPACING, IDC_SCALE, IDC_INTENSITY,
                         IDC_IMAGE_COLOR, IDC_OFFSET_X, IDC_OFFSET_Y, IDC_ANGLE})
        look[id] = page.Text(id);
    for (const int id : {IDC_BOLD, IDC_ITALIC, IDC_FIT_TO_PAGE, IDC_ANCHOR_AT_CENTER})
        look[id] = Flag(page.IsChecked(id));
    if (page.IsChecked(IDC_FIT_TO_PAGE))
        look.erase(IDC_SCALE);
    return WithoutBlanks(look);
}

Look StoredLook(const WMSettingsRecord& record) {
    using std::to_wstring;
    Look look{{IDC_OFFSET_X, to_wstring(record.OffsetX)},
              {IDC_OFFSET_Y, to_wstring(record.OffsetY)},
              {IDC_ANGLE, to_wstring(record.Angle)},
              {IDC_ANCHOR_AT_CENTER, Flag(record.AnchorAtCenter != 0)}};
    if (record.IsImage != 0) {
        if (record.ImageFitToPage == 0)
            look.insert({IDC_SCALE, to_wstring(record.ImageScale)});
        // An image record lists the fit flag even when it is "0", as the page's check box does;
        // for a text watermark the clean-up removes it from both looks.
        look.insert({{IDC_FIT_TO_PAGE, Flag(record.ImageFitToPage != 0)},
                     {IDC_INTENSITY, to_wstring(record.ImageIntensity)},
                     {IDC_IMAGE_COLOR, ResourceString(record.ImageColor != 0 ? IDS_FULL_COLOR : IDS_COLOR_BLACK)}});
    } else {
        look.insert({{IDC_FONT, WidenText(LoadedFace(FieldText(record.FontFace)), CP_ACP).value_or(L"")},
                     {IDC_TEXT_SIZE, to_wstring(record.Size)},
                     {IDC_BOLD, Flag((record.Style & kStyleBold) != 0)},
                     {IDC_ITALIC, Flag((record.Style & kStyleItalic) != 0)},
                     {IDC_COLOR, ColorName(record.Color)},
                     {IDC_COPIES, to_wstring(record.Copies)},
                     {IDC_SPACING, to_wstring(record.Spacing)}});
    }
    return WithoutBlanks(look);
}

void ExpectBlockHolds(const WatermarkPrivateData& block, const WMSettingsRecord& record) {
    EXPECT_EQ(std::wstring{FieldText(block.WatermarkName)}, std::wstring{FieldText(record.Name)});
    EXPECT_EQ(PrintedFields(block, block.TextSize), PrintedFields(record, static_cast<int>(record.Size)));
}
