// The colour of a text, and colour or grey for an image.

#include <windows.h>

#include <commdlg.h>

#include <algorithm>

#include "host/resource_ids.h"
#include "store/color_table.h"
#include "ui/page/combo_box.h"
#include "ui/page/settings_page.h"

namespace {

// Fills the page's two colour combo boxes, selects the entries that match the current record, and
// writes the user's picks back to it. Entries are told apart by index alone, so filling, selecting
// and reading must all see the same m_bColorOutput. Picking the custom entry opens the system
// colour dialog, and m_SelectionSerial then shows whether the selection has changed meanwhile.
constexpr uint32_t kColorEntries[] = {IDS_COLOR_BLACK,  IDS_COLOR_LIGHT_GRAY, IDS_COLOR_RED,
                                      IDS_COLOR_YELLOW, IDS_COLOR_GREEN,      IDS_COLOR_CYAN,
                                      IDS_COLOR_BLUE,   IDS_COLOR_MAGENTA,    IDS_COLOR_CUSTOM};
constexpr uint32_t kGrayEntries[] = {IDS_COLOR_BLACK, IDS_GRAY_90, IDS_GRAY_80, IDS_GRAY_70, IDS_GRAY_60,
                                     IDS_GRAY_50,     IDS_GRAY_40, IDS_GRAY_30, IDS_GRAY_20, IDS_GRAY_10};

// The string ids of the colour list's entries.
std::span<const uint32_t> ColorEntries(bool colorOutput) {
    return colorOutput ? std::span<const uint32_t>{kColorEntries} : kGrayEntries;
}

}  // namespace

void ApiControlSetWatermark::FillColorList(HWND dialog) const {
    const ComboBox list{dialog, IDC_COLOR};
    list.Clear();
    for (const uint32_t name : ColorEntries(m_bColorOutput))
        list.Append(HostString(name));
}

// An entry's index is its value of `ImageColor`.
void ApiControlSetWatermark::FillImageColorList(HWND dialog) const {
    const ComboBox list{dialog, IDC_IMAGE_COLOR};
    list.Clear();
    list.Append(HostString(IDS_COLOR_BLACK));
    if (m_bColorOutput)
        list.Append(HostString(IDS_FULL_COLOR));
    else
        DisableControl(dialog, IDC_IMAGE_COLOR);
}

void ApiControlSetWatermark::SelectListFromRecord(uint32_t id) {
    if (id == IDC_COLOR) {
        // A colour that the list lacks selects nothing.
        const std::span<const uint32_t> entries = ColorEntries(m_bColorOutput);
        const uint32_t name = ColorToNameId(static_cast<COLORREF>(CurrentNumber(kItemColor)));
        // For a name that is not found, the index is one past the last entry: 9 in the colour
        // list, 10 in the grey one.
        ComboBox{m_hDlg, id}.Select(static_cast<int>(std::ranges::find(entries, name) - entries.begin()));
    } else if (id == IDC_IMAGE_COLOR) {
        // A grey job lists only black, so entry 0 is selected there even if the record asks for
        // full colour.
        ComboBox{m_hDlg, id}.Select(m_bColorOutput && CurrentNumber(kItemImageColor) != 0 ? 1 : 0);
    } else if (id == IDC_FONT) {
        SelectRecordFont();
    } else if (id == IDC_PAGE_SELECTION) {
        UpdatePageRangeControls();
    }
}

void ApiControlSetWatermark::OnColorSelChange() {
    const std::span<const uint32_t> entries = ColorEntries(m_bColorOutput);
    // A negative selection becomes a huge unsigned number, so the range test below rejects it too.
    const auto index = static_cast<size_t>(ComboBox{m_hDlg, IDC_COLOR}.Selection());
    if (index >= entries.size())
        return;
    const uint32_t name = entries[index];
    // Picking the same named colour again is no edit. The custom entry goes on regardless, so that
    // the user can open the dialog again and choose another colour.
    if (name != IDS_COLOR_CUSTOM && name == ColorToNameId(CurrentRecord()->Color))
        return;

    // The colour dialog runs its own message loop, so the selection can change while it is open.
    // Without the test, the colour would go to whichever watermark is current by then.
    const uint32_t selection = m_SelectionSerial;
    const COLORREF color = ColorFromStringId(name);
    if (selection != m_SelectionSerial)
        return;
    // The id goes with the colour: the passes that fit a colour to the printer go by it. The grey list's black is the
    // table's black of the greys, which a grey job keeps.
    CurrentRecord()->Color = color;
    CurrentRecord()->ColorNameId = !m_bColorOutput && name == IDS_COLOR_BLACK ? IDS_GRAY_100 : name;
    m_pCurrentWM->SetText(kItemColorName, HostString(name));
    NoteEdit(Repaint::kPreview);
}

void ApiControlSetWatermark::OnImageColorSelChange() {
    const int index = ComboBox{m_hDlg, IDC_IMAGE_COLOR}.Selection();
    if (index == ComboBox::kNoEntry || index == CurrentNumber(kItemImageColor))
        return;
    m_pCurrentWM->SetNumber(kItemImageColor, index);
    NoteEdit(Repaint::kPreview);
}

COLORREF ApiControlSetWatermark::ColorFromStringId(uint32_t id) {
    return id == IDS_COLOR_CUSTOM ? ChooseCustomColor() : ColorOfNameId(id);
}

// Cancelling gives the previous custom colour.
COLORREF ApiControlSetWatermark::ChooseCustomColor() {
    const WMSettingsRecord before = m_pCurrentWM != nullptr ? *CurrentRecord() : WMSettingsRecord{};
    COLORREF palette[std::size(before.CustomColors)];
    std::ranges::copy(before.CustomColors, palette);

    CHOOSECOLORA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = m_hDlg;
    request.rgbResult = before.CustomColor;
    // The dialog reads and writes 16 colours here. They go to a local copy, so cancelling leaves
    // the record's palette as it was.
    request.lpCustColors = palette;
    request.Flags = CC_RGBINIT;
    const uint32_t selection = m_SelectionSerial;
    if (!ChooseColorA(&request))
        return before.CustomColor;

    // The record is fetched afresh, since the one from before the dialog may no longer be current.
    // The colour is returned even if it is not stored; OnColorSelChange makes the same test and
    // drops it.
    if (m_pCurrentWM != nullptr && selection == m_SelectionSerial) {
        CurrentRecord()->CustomColor = request.rgbResult;
        std::ranges::copy(palette, CurrentRecord()->CustomColors);
    }
    return request.rgbResult;
}

uint32_t ApiControlSetWatermark::ColorToNameId(COLORREF color) {
    return NameIdOfColor(color);
}
