// Editing the current watermark: fields, lists, images and drags.

#include <windows.h>

#include <dlgs.h>

#include "tests/ui/page/page_fixture.h"

namespace {

using testing::ElementsAre;

using PageFields = PageFixture;

// A paste that must not count as a change comes first, while Save is still disabled; the typed
// values after it would enable Save and hide the result.
TEST_F(PageFields, NumbersAreClampedRefusedOrRestored) {
    OpenOn(TextMark(L"Mine"));
    page->Paste(IDC_TEXT_SIZE, L"72");
    EXPECT_FALSE(page->IsEnabled(IDC_SAVE));

    // The rows share one open watermark, so each starts from what the one before left: the empty
    // size follows the zero that had already become 1. Out of range goes to the nearest limit (999
    // to 360), a stray letter is dropped (1x2 to 12), and 7.5 stays as typed.
    const struct {
        int edit;
        const wchar_t *typed, *shown;
    } cases[] = {{IDC_ANGLE, L"999", L"360"},    {IDC_OFFSET_X, L"-151", L"-150"}, {IDC_OFFSET_Y, L"1x2", L"12"},
                 {IDC_OFFSET_Y, L"7.5", L"7.5"}, {IDC_TEXT_SIZE, L"0", L"1"},      {IDC_TEXT_SIZE, L"", L"1"}};
    for (const auto& c : cases) {
        page->Type(c.edit, c.typed);
        // Moving the focus away makes the edit lose it, so the text is read after the field has
        // settled its value.
        page->Focus(IDC_NAME);
        EXPECT_EQ(page->Text(c.edit), c.shown) << c.typed;
    }
    // The spins start from the values the rows left. The angle is already 360 and must stay there,
    // the size goes from 1 to 20 and not 21, and the vertical offset goes from 7.5 to 6.
    page->Spin(IDC_ANGLE_SPIN, 1);
    page->Spin(IDC_SIZE_SPIN, 20);
    page->Spin(IDC_OFFSET_Y_SPIN, -1);
    const WatermarkPrivateData& block = SaveAndApply();
    EXPECT_EQ(std::tuple(block.Angle, block.TextSize, block.OffsetX, block.OffsetY), std::tuple(360, 20, -150, 6));
}

TEST_F(PageFields, CopiesSpreadOverThePageAndTheSpacingIsShownInTheHostsUnit) {
    // The unit has to be chosen before the page opens, because the label is checked straight after
    // opening.
    host.info.MetricUnits = 0;
    OpenOn(TextMark(L"Mine"));
    EXPECT_EQ(page->Text(IDC_SPACING_UNIT), L"x 0.1 in");
    EXPECT_FALSE(page->IsEnabled(IDC_SPACING));
    page->Type(IDC_COPIES, L"3");
    const int spread = page->Number(IDC_SPACING);
    EXPECT_GT(spread, 40);
    // The block holds millimetres and the page shows tenths of an inch, 2.54 mm each. The field
    // shows whole units, so the two may differ by about half a unit, hence 1.3: 100 shown stands
    // for roughly 254 in the block.
    EXPECT_NEAR(SaveAndApply().Spacing, spread * 2.54, 1.3);

    // 300 is cut to 200, and this time the conversion is exact: 200 * 2.54 = 508.
    page->Type(IDC_SPACING, L"300");
    EXPECT_EQ(page->Number(IDC_SPACING), 200);
    EXPECT_EQ(SaveAndApply().Spacing, 508);
}

TEST_F(PageFields, FontStyleAndColourReachTheBlock) {
    OpenOn(TextMark(L"Mine"));
    const Names fonts = page->Items(IDC_FONT);
    // With greater_equal the search stops at the first name that is not strictly after its
    // neighbour, so reaching the end proves the list both sorted and free of duplicates.
    EXPECT_EQ(std::ranges::adjacent_find(fonts, std::greater_equal{}), fonts.end());
    // Picking an entry is no edit by itself: these two picks must leave Save disabled.
    page->Pick(IDC_FONT, L"Liberation Sans");
    page->Pick(IDC_COLOR, L"Black");
    EXPECT_FALSE(page->IsEnabled(IDC_SAVE));

    page->Pick(IDC_FONT, L"Liberation Serif");
    page->Pick(IDC_COLOR, L"Blue");
    // Bold is clicked twice and cancels itself out, so only italic may reach the block.
    page->Click(IDC_BOLD);
    page->Click(IDC_ITALIC);
    page->Click(IDC_BOLD);
    const WatermarkPrivateData& block = SaveAndApply();
    EXPECT_STREQ(block.FontFace, "Liberation Serif");
    EXPECT_EQ(block.Color, RGB(0, 0, 255));
    EXPECT_EQ(block.Style, kStyleItalic);
    EXPECT_STREQ(Stored().front().ColorName, L"Blue");
    EXPECT_EQ(Stored().front().ColorNameId, uint32_t{IDS_COLOR_BLUE});
}

TEST_F(PageFields, AMissingFaceGivesWayUnlessItHasALocalisedName) {
    host.language = LANG_JAPANESE;
    // Liberation Serif plays the localised name because the font list is known to offer it. The
    // page shows that name, while the block must get the fixed face name.
    host.strings[IDS_FACE_JAPANESE] = L"Liberation Serif";
    Open();
    page->Click(IDC_NEW);
    EXPECT_EQ(page->Text(IDC_FONT), L"Liberation Serif");
    EXPECT_STREQ(SaveAndApply().FontFace, "MS PGothic");

    // With a localised name that is not in the list, a new watermark falls back to the first font,
    // and the block must no longer carry the Japanese face.
    host.strings[IDS_FACE_JAPANESE] = L"Not installed";
    page->Click(IDC_NEW);
    EXPECT_EQ(page->Selection(IDC_FONT), 0);
    EXPECT_STRNE(SaveAndApply().FontFace, "MS PGothic");
}

TEST_F(PageFields, TheCustomColourComesFromTheDialogOrFromLastTime) {
    WMSettingsRecord mark = TextMark(L"Mine");
    mark.CustomColor = RGB(1, 2, 3);
    OpenOn(mark);
    // The answer is set up before the pick because the modal dialog runs inside it. After a cancel
    // the colour is still custom, taken from the record's CustomColor.
    dialogs.Answer(IDCANCEL);
    page->Pick(IDC_COLOR, L"Custom...");
    EXPECT_EQ(SaveAndApply().Color, RGB(1, 2, 3));

    dialogs.Handle([](HWND dialog) {
        constexpr int kRedEdit = 706;
        // Only red is changed. Green and blue staying at 2 and 3 shows that the dialog opened on
        // the previous custom colour.
        SetDlgItemInt(dialog, kRedEdit, 200, FALSE);
        ModalDialogs::Press(dialog, IDOK);
    });
    page->Pick(IDC_COLOR, L"Custom...");
    EXPECT_EQ(SaveAndApply().Color, RGB(200, 2, 3));
    EXPECT_EQ(Stored().front().CustomColor, RGB(200, 2, 3));
}

TEST_F(PageFields, TheListsAndToolsFollowWhatTheHostsOtherPagesChanged) {
    OpenOn(TextMark(L"Mine"));
    page->Click(IDC_ROTATE_TOOL);
    // The settings change while the page is open with the rotate tool chosen; Activate() is what
    // makes the page notice.
    host.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome;
    host.Settings().PagesPerSheet = 4;
    page->Activate();
    EXPECT_EQ(page->Items(IDC_COLOR).size(), 10U);
    EXPECT_EQ(page->Text(IDC_COLOR), L"Gray 70%");
    EXPECT_EQ(page->Item(IDC_ROTATE_TOOL), nullptr);
    // With the rotate tool gone, the same kind of drag has to move the watermark, so 30 pixels to
    // the right give a positive offset.
    page->Drag({100, 100}, {130, 100});
    EXPECT_GT(page->Number(IDC_OFFSET_X), 0);
}

TEST_F(PageFields, BrowsingMakesAnImageAndTypingATextAgain) {
    WMSettingsRecord mark = TextMark(L"Mine");
    mark.Angle = 30;
    OpenOn(mark);
    const std::wstring path = WriteImage();
    dialogs.Answer(IDCANCEL);
    page->Click(IDC_BROWSE);
    EXPECT_FALSE(page->IsEnabled(IDC_SAVE));

    dialogs.Handle([&](HWND dialog) {
        // The file dialog may have its name field as a combo box or as a plain edit, so the combo
        // is used when it exists.
        SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) != nullptr ? cmb13 : edt1, path.c_str());
        ModalDialogs::Press(dialog, IDOK);
    });
    page->Click(IDC_BROWSE);
    EXPECT_EQ(page->Text(IDC_TEXT), L"");
    EXPECT_THAT(page->Items(IDC_IMAGE_COLOR), ElementsAre(L"Black", L"Full color"));
    page->Pick(IDC_IMAGE_COLOR, 0);
    const int fitted = page->Number(IDC_SCALE);
    const WatermarkPrivateData& block = SaveAndApply();
    EXPECT_EQ(block.ImagePath, path);
    // Becoming an image resets the placement: the angle of 30 is gone and fit to page is on.
    EXPECT_EQ(std::tuple(block.IsImage, block.ImageFitToPage, block.Angle, block.ImageIntensity, block.ImageColor),
              std::tuple(1, 1, 0, 25U, 0U));
    EXPECT_GT(fitted, 100);
    EXPECT_EQ(block.ImageScale, static_cast<uint32_t>(fitted));

    page->Type(IDC_TEXT, L"Words ");
    EXPECT_EQ(page->Text(IDC_IMAGE_PATH), L"");
    // The result can be ignored because block is a reference that sees the newly applied values.
    // The text gets size 150 and angle 55, not the 30 it had before the image, and loses its
    // trailing space.
    SaveAndApply();
    EXPECT_EQ(std::tuple(block.IsImage, block.TextSize, block.Angle), std::tuple(0, 150, 55));
    EXPECT_STREQ(block.Text, L"Words");
    EXPECT_THAT(StoredNames(), ElementsAre(L"Mine"));
}

TEST_F(PageFields, ATypedPathShowsItsImageEvenWhenTheSaveIsRefused) {
    OpenOn(TextMark(L"Mine"));
    const std::wstring path = WriteImage();
    // The leading space must not survive: the path saved at the end is compared without it.
    page->Paste(IDC_IMAGE_PATH, L" " + path);
    page->Type(IDC_NAME, L"");
    dialogs.Answer(IDOK);
    page->Click(IDC_SAVE);
    EXPECT_EQ(page->Text(IDC_TEXT), L"");
    EXPECT_TRUE(page->IsChecked(IDC_FIT_TO_PAGE));

    // Only the name is corrected here. The save then succeeds with the path from the refused
    // attempt.
    page->Type(IDC_NAME, L"Logo");
    EXPECT_EQ(SaveAndApply().ImagePath, path);
}

TEST_F(PageFields, AnAcceptedImageLosesItsTextAndARefusalNeedsAHostToSpeak) {
    WMSettingsRecord mark = ImageMark(L"Logo");
    CopyToField(mark.Text, L"Left over");
    OpenOn(mark);
    // The record holds both an image and a text. Any edit will do to make a save possible, and
    // that save must clear the text but keep the scale.
    page->Type(IDC_INTENSITY, L"41");
    SaveAndApply();
    EXPECT_STREQ(Stored().front().Text, L"");
    EXPECT_EQ(Stored().front().ImageScale, mark.ImageScale);

    page->Paste(IDC_IMAGE_PATH, L"scan.tif");
    // Without an owner the page has no host through which to show its refusal. The owner is put
    // back at once, as the fixture goes on using the page.
    CApiCtrlSetCollection* owner = page->Page().GetOwner();
    page->Page().SetOwner(nullptr);
    page->Click(IDC_SAVE);
    page->Page().SetOwner(owner);
    EXPECT_EQ(dialogs.shown.size(), 1U) << "only Apply's question";
    EXPECT_TRUE(page->IsEnabled(IDC_SAVE));
}

TEST_F(PageFields, FitToPageExcludesEveryOtherPlacement) {
    WMSettingsRecord mark = ImageMark(L"Logo");
    mark.OffsetX = mark.Angle = 20;
    OpenOn(mark);
    page->Click(IDC_FIT_TO_PAGE);
    // 00 is still zero, so it is no real change of angle and must not switch fit to page off.
    page->Type(IDC_ANGLE, L"00");
    page->Drag({100, 100}, {150, 100});
    EXPECT_EQ(page->Number(IDC_OFFSET_X), 0);
    EXPECT_TRUE(page->IsChecked(IDC_FIT_TO_PAGE));
    EXPECT_FALSE(page->IsChecked(IDC_ANCHOR_AT_CENTER));
    EXPECT_FALSE(page->IsVisible(IDC_MOVE_TOOL));
    page->Click(IDC_FIT_TO_PAGE);
    EXPECT_EQ(page->Number(IDC_SCALE), 100);

    for (const int control : {IDC_ANGLE, IDC_OFFSET_Y, IDC_SCALE, IDC_ANCHOR_AT_CENTER}) {
        // Each pass ends with fit to page off, so this click turns it on again before one
        // placement control is touched. The anchor must end up checked even when only a number was
        // typed.
        page->Click(IDC_FIT_TO_PAGE);
        if (control == IDC_ANCHOR_AT_CENTER)
            page->Click(control);
        else
            page->Type(control, L"15");
        EXPECT_TRUE(page->IsChecked(IDC_ANCHOR_AT_CENTER)) << control;
        EXPECT_TRUE(page->IsVisible(IDC_MOVE_TOOL)) << control;
        EXPECT_EQ(SaveAndApply().ImageFitToPage, 0) << control;
    }
}

TEST_F(PageFields, DragsMoveAndRotateButAreNoChangeForTheHost) {
    OpenOn(TextMark(L"Mine"));
    const POINT centre = page->PreviewCenter();
    page->Click(IDC_ROTATE_TOOL);
    // The drag runs from right of the centre to straight above it, as y grows downwards: a quarter
    // turn anticlockwise, or 90 degrees.
    page->Drag({centre.x + 100, centre.y}, {centre.x, centre.y - 100});
    EXPECT_NEAR(page->Number(IDC_ANGLE), 90, 6);

    page->Click(IDC_MOVE_TOOL);
    // 66 pixels across and 94 up both come to 25, so a unit is about 2.6 pixels wide and 3.8 high.
    // Upwards is negative.
    page->Drag(centre, {centre.x + 66, centre.y - 94});
    EXPECT_NEAR(page->Number(IDC_OFFSET_X), 25, 3);
    EXPECT_NEAR(page->Number(IDC_OFFSET_Y), -25, 3);
    const int offset = page->Number(IDC_OFFSET_X);
    // This drag ends at a negative x, outside the window, and must leave the offset as it was.
    page->Drag(centre, {-5, centre.y});
    EXPECT_EQ(SaveAndApply().OffsetX, offset);

    EXPECT_TRUE(page->Leave());
    // contains() is used because operator[] would create the entry. The drags were saved and still
    // must not set the value; the bold click below must, as a four-byte little-endian 1.
    EXPECT_FALSE(host.sharedStore.values.contains(kPluginChangedValue));
    page->Click(IDC_BOLD);
    EXPECT_TRUE(page->Leave());
    EXPECT_THAT(host.sharedStore.values[kPluginChangedValue].bytes, ElementsAre(1, 0, 0, 0));
}

TEST_F(PageFields, ADragEndsWhenAnotherWindowTakesTheMouse) {
    OpenOn(TextMark(L"Mine"));
    POINT at = page->PreviewCenter();
    // PreviewCenter() is relative to the preview, but the mouse messages go to the page's window,
    // so the point is converted first.
    MapWindowPoints(page->Item(IDC_PREVIEW), page->Window(), &at, 1);
    SendMessageW(page->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    // Taking the capture tells the page's window that it has lost the mouse. The move that follows
    // must then find no drag to continue.
    SetCapture(page->Sheet().Window());
    ReleaseCapture();
    SendMessageW(page->Window(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x + 50, at.y));
    EXPECT_EQ(page->Number(IDC_OFFSET_X), 0);
}

}  // namespace
