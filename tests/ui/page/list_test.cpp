// Choosing, creating, saving and deleting watermarks.

#include "standin/host/image_files.h"
#include "tests/ui/page/page_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PageList = PageFixture;

// The name in the block decides first, so the second user watermark is found although index 0
// belongs to a predefined one. A name that is not found falls back to the index, but only within
// the four predefined watermarks: ENTWURF with 2 gives DRAFT, while an unknown name with 4 gives
// no watermark.
TEST_F(PageList, TheBlockChoosesByNameThenByPredefinedPosition) {
    StoreUsers({TextMark(L"\u4E00"), TextMark(L"\u4E8C")});
    const struct {
        const wchar_t* name;
        uint32_t index;
        const wchar_t* shown;
    } cases[] = {{L"\u4E8C", 0, L"\u4E8C"}, {L"ENTWURF", 2, L"DRAFT"}, {L"\u4E09", 4, L"(None)"}};
    for (const auto& c : cases) {
        Choose(c.name, c.index);
        Open();
        EXPECT_EQ(Selected(), c.shown);
        EXPECT_TRUE(page->Apply());
        EXPECT_EQ(Block().WatermarkOn, Selected() != L"(None)");
        // The page is destroyed before the next case, so that each Open starts from the block that
        // Choose has just prepared.
        page.reset();
    }
    Open();
    // The list runs backwards through the stored order, the user's watermarks above the predefined
    // ones. Predefined index 2 is therefore DRAFT, counted from CONFIDENTIAL 1 at the bottom.
    EXPECT_THAT(page->Items(IDC_WATERMARK_LIST),
                ElementsAre(L"(None)", L"\u4E8C", L"\u4E00", L"COPY", L"DRAFT", L"CONFIDENTIAL 2", L"CONFIDENTIAL 1"));
}

// Another language can give a predefined watermark the name of one of the user's.
TEST_F(PageList, ThePositionTellsNamesakesApart) {
    // The size of 33 is what tells the user's DRAFT from the predefined one once the block has
    // been written.
    StoreUsers({TextMark(L"DRAFT", 33)});
    Open();
    page->Pick(IDC_WATERMARK_LIST, 1);
    page->Activate();
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Block().TextSize, 33);

    // Storing a pending watermark moves the picked entry down by one.
    page->Click(IDC_NEW);
    // Answers are queued before the action that raises the question, because a modal box keeps the
    // call from returning until it is closed.
    dialogs.Answer(IDYES);
    // The new watermark stands at 1, right under (None), which puts the user's DRAFT at 2 and the
    // predefined DRAFT further down.
    page->Pick(IDC_WATERMARK_LIST, 2);
    EXPECT_EQ(page->Selection(IDC_WATERMARK_LIST), 2);
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Block().TextSize, 33);

    // Its own name is no other watermark's.
    page->Type(IDC_TEXT_SIZE, L"44");
    // No answer is queued here: saving under an unchanged name must raise neither the reserved
    // name complaint nor the overwrite question, even though a predefined watermark has the same
    // name.
    page->Click(IDC_SAVE);
    EXPECT_FALSE(page->IsEnabled(IDC_SAVE));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Stored().front().Size, 44U);
}

TEST_F(PageList, OnlyPredefinedWatermarksAreRetitledAlsoInAShortList) {
    // A predefined record is shown under the title in the page's own language, whatever name the
    // store has for it. The user's record keeps its stored name.
    WMSettingsRecord predefined = TextMark(L"VERTRAULICH 1");
    predefined.IsPredefined = 1;
    Put(host.userStore, {predefined, TextMark(L"Mine")});
    // This store holds a single predefined watermark, so index 1 already lies past the predefined
    // ones. It must give (None) and not the user's Mine.
    Choose(L"Gone", 1);
    Open();
    EXPECT_THAT(page->Items(IDC_WATERMARK_LIST), ElementsAre(L"(None)", L"Mine", L"CONFIDENTIAL 1"));
    EXPECT_EQ(Selected(), L"(None)");

    page->Pick(IDC_WATERMARK_LIST, L"Mine");
    dialogs.Answer(IDYES);
    page->Click(IDC_DELETE);
    EXPECT_THAT(page->Items(IDC_WATERMARK_LIST), ElementsAre(L"(None)", L"CONFIDENTIAL 1"));
}

TEST_F(PageList, NewProposesTheFirstFreeNameUntilTheListIsFull) {
    Records records;
    // The lower case names show that the search for a free name ignores case: otherwise
    // Untitled_01 would be proposed instead of Untitled_20. Numbers below ten are padded to two
    // digits, as the proposals are.
    for (int number = 1; number <= 19; ++number)
        records.push_back(TextMark((number < 10 ? L"untitled_0" : L"untitled_") + std::to_wstring(number)));
    StoreUsers(records);
    Open();
    page->Click(IDC_NEW);
    EXPECT_EQ(Selected(), L"Untitled_20");
    EXPECT_EQ(page->FocusedId(), IDC_NAME);
    page->Click(IDC_SAVE);
    // The twentieth user watermark fills the list, so New stays disabled until one is deleted.
    EXPECT_FALSE(page->IsEnabled(IDC_NEW));

    dialogs.Answer(IDNO);
    page->Click(IDC_DELETE);
    EXPECT_EQ(Selected(), L"Untitled_20");
    dialogs.Answer(IDYES);
    page->Click(IDC_DELETE);
    EXPECT_EQ(Selected(), L"(None)");
    EXPECT_TRUE(page->IsEnabled(IDC_NEW));
}

TEST_F(PageList, NewAsksAboutAPendingWatermark) {
    // Only the first %s is a placeholder. The second %s and the %n must come out as plain text,
    // since a printf-style call would look for arguments that nobody passed.
    host.strings[IDS_CONFIRM_SAVE] = L"Keep %s %s%n?";
    Open();
    page->Click(IDC_NEW);
    // Cancel keeps the pending watermark and starts no other. The first New had nothing pending
    // and asked nothing, so this is the first answer needed.
    dialogs.Answer(IDCANCEL);
    page->Click(IDC_NEW);
    EXPECT_EQ(dialogs.shown.back().text, L"Keep this watermark %s%n?");
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_01"));

    dialogs.Answer(IDYES);
    page->Click(IDC_NEW);
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_02", L"Untitled_01"));
    // No drops the pending Untitled_02 and does not start another one in its place, which leaves
    // (None) selected.
    dialogs.Answer(IDNO);
    page->Click(IDC_NEW);
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_01"));
    EXPECT_EQ(Selected(), L"(None)");
}

TEST_F(PageList, SaveRefusesWhatCannotBeStored) {
    OpenOn(TextMark(L"Mine"));
    // The last case cuts this header after 20 bytes. In a PNG these are the signature (8), the
    // chunk length (4), the chunk type (4) and the width (4), so the height is missing.
    const standin::FileBytes header = standin::PngHeader(1, 1);
    const struct {
        int edit;
        std::wstring text;
        uint32_t message;
    } cases[] = {
        {IDC_NAME, L" \u3000", IDS_NAME_MISSING},
        {IDC_NAME, L"draft", IDS_NAME_RESERVED},
        {IDC_TEXT, L" ", IDS_CONTENT_MISSING},
        {IDC_IMAGE_PATH, folder.Write(L"scan.tif"), IDS_IMAGE_TYPE_UNSUPPORTED},
        {IDC_IMAGE_PATH, folder.Path() + L"gone.png", IDS_IMAGE_UNREADABLE},
        // What the print would refuse: too many pixels, another type than the name gives, and a damaged header.
        {IDC_IMAGE_PATH, folder.Write(L"poster.png", standin::PngHeader(11586, 11586)), IDS_IMAGE_UNREADABLE},
        {IDC_IMAGE_PATH, WriteImage(L"really-a-bmp.png"), IDS_IMAGE_UNREADABLE},
        {IDC_IMAGE_PATH, folder.Write(L"cut.png", std::span{header}.first(20)), IDS_IMAGE_UNREADABLE},
    };
    for (const auto& c : cases) {
        // The first two names are refused because one consists of white space only, the
        // ideographic space included, and the other matches the predefined DRAFT when case is
        // ignored.
        page->Paste(c.edit, c.text);
        dialogs.Answer(IDOK);
        page->Click(IDC_SAVE);
        ExpectComplaint(c.message, c.edit);
        EXPECT_THAT(Entries(), ElementsAre(L"Mine"));
        // Reopening drops the refused edit, so that each case starts from the stored watermark and
        // fails for its own reason only.
        page->Reopen();
    }
}

TEST_F(PageList, RenamingUpdatesTheWatermarkInPlace) {
    StoreUsers({TextMark(L"One", 11), TextMark(L"Two")});
    Put(host.sharedStore, {TextMark(L"Shared")});
    Open();
    // The three renames cover spaces that are trimmed, a change of case only, which must not count
    // as a clash with the watermark's own name, and a watermark from the shared store.
    for (const auto& [from, to] : {std::pair{L"One", L" Uno "}, {L"Two", L"TWO"}, {L"Shared", L"Ours"}}) {
        page->Pick(IDC_WATERMARK_LIST, from);
        page->Paste(IDC_NAME, to);
        page->Click(IDC_SAVE);
        EXPECT_EQ(Selected(), page->Text(IDC_NAME));
        EXPECT_FALSE(page->IsEnabled(IDC_SAVE));
    }
    EXPECT_TRUE(page->Apply());
    // A rename keeps the position and the other settings, hence the size of 11 still in front, and
    // it keeps the watermark in the store it came from.
    EXPECT_THAT(StoredNames(), ElementsAre(L"Uno", L"TWO"));
    EXPECT_EQ(Stored().front().Size, 11U);
    EXPECT_THAT(StoredNames(ValueStoreKind::Shared), ElementsAre(L"Ours"));
}

TEST_F(PageList, OverwritingKeepsTheCurrentWatermarkSelected) {
    StoreUsers({TextMark(L"A", 11), TextMark(L"B", 22), TextMark(L"C", 33)});
    Choose(L"B");
    Open();
    page->Paste(IDC_NAME, L"c");
    // Names are compared without case, so c clashes with C. Declining the overwrite puts the old
    // name back into the edit.
    dialogs.Answer(IDNO);
    page->Click(IDC_SAVE);
    EXPECT_EQ(page->Text(IDC_NAME), L"B");

    // Each accepted overwrite removes the other watermark and renames the current one: first C
    // goes, then A.
    for (const wchar_t* name : {L"c", L"a"}) {
        page->Paste(IDC_NAME, name);
        dialogs.Answer(IDYES);
        page->Click(IDC_SAVE);
        EXPECT_EQ(Selected(), name);
    }
    EXPECT_TRUE(page->Apply());
    EXPECT_THAT(StoredNames(), ElementsAre(L"a"));
    // The size of 22 shows that B's settings survived under the new name. It is now the first user
    // watermark, so its index is the four predefined ones plus 0.
    EXPECT_EQ(Block().TextSize, 22);
    EXPECT_EQ(Block().SelectedIndex, 4U);
}

TEST_F(PageList, LeavingAPendingWatermarkGoesToThePickedOneOnlyAfterASave) {
    StoreUsers({TextMark(L"A"), TextMark(L"B"), TextMark(L"C")});
    Open();
    // Picks another entry while a watermark is pending, with the answers queued in the order of
    // the questions: first whether to save, then whether to overwrite a namesake.
    const auto leaveFor = [&](const wchar_t* picked, std::initializer_list<int> answers) {
        for (const int answer : answers)
            dialogs.Answer(answer);
        page->Pick(IDC_WATERMARK_LIST, picked);
        return Selected();
    };
    page->Click(IDC_NEW);
    // Without a save the picked A is not selected; dropping the new watermark ends at (None).
    EXPECT_EQ(leaveFor(L"A", {IDNO}), L"(None)");

    page->Click(IDC_NEW);
    page->Paste(IDC_NAME, L"C");
    // The list shows the proposed name until a save succeeds, so the entry is still Untitled_01
    // although the edit says C.
    EXPECT_EQ(leaveFor(L"B", {IDCANCEL}), L"Untitled_01");
    // Cancelling the second question also cancels the leaving, even after a Yes to the first.
    EXPECT_EQ(leaveFor(L"B", {IDYES, IDCANCEL}), L"Untitled_01");
    // The overwrite moves the picked entry up.
    EXPECT_EQ(leaveFor(L"B", {IDYES, IDYES}), L"B");
    EXPECT_EQ(page->Text(IDC_TEXT), L"B");

    page->Click(IDC_NEW);
    page->Paste(IDC_NAME, L"A");
    // Declining only the overwrite still saves: the watermark keeps its proposed name, A stays
    // untouched and the picked entry is reached.
    EXPECT_EQ(leaveFor(L"(None)", {IDYES, IDNO}), L"(None)");
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_01", L"C", L"B", L"A"));
}

TEST_F(PageList, AWatermarkWithoutContentCannotBeLeft) {
    OpenOn(TextMark(L"Mine"));
    page->Type(IDC_TEXT, L"");
    dialogs.Answer(IDOK);
    page->Pick(IDC_WATERMARK_LIST, L"DRAFT");
    ExpectComplaint(IDS_CONTENT_MISSING, IDC_TEXT);
    EXPECT_EQ(Selected(), L"Mine");
}

// Only a path that the user gives is read for its header: a stored watermark whose picture the print refuses keeps it,
// and the rest of its settings can still be saved.
TEST_F(PageList, AStoredPictureThatCannotPrintIsKept) {
    WMSettingsRecord poster = ImageMark(L"Poster");
    CopyToField(poster.ImagePath, folder.Write(L"poster.png", standin::PngHeader(11586, 11586)));
    StoreUsers({poster});
    Choose(L"Poster");
    Open();
    // The leading space is trimmed before the path is compared with the stored one, so this paste
    // does not count as a new path and raises no complaint.
    page->Paste(IDC_IMAGE_PATH, L" " + std::wstring{poster.ImagePath});
    page->Paste(IDC_NAME, L"Wall");
    page->Click(IDC_SAVE);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_THAT(Entries(), ElementsAre(L"Wall"));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(std::wstring{Block().ImagePath}, std::wstring{poster.ImagePath});

    // The picture has the same size as the stored one, but its path is new, so now the header is
    // read.
    page->Paste(IDC_IMAGE_PATH, folder.Write(L"other.png", standin::PngHeader(11586, 11586)));
    dialogs.Answer(IDOK);
    page->Click(IDC_SAVE);
    ExpectComplaint(IDS_IMAGE_UNREADABLE, IDC_IMAGE_PATH);
}

// Chosen in the file dialog, the picture that the watermark has is one that the user gives, and is checked as one.
TEST_F(PageList, APictureChosenAgainIsCheckedAgain) {
    WMSettingsRecord poster = ImageMark(L"Poster");
    StoreUsers({poster});
    Choose(L"Poster");
    Open();
    // The file changes on disk after the page has opened. The path that the dialog returns equals
    // the stored one, so comparing paths alone would miss the change.
    folder.Write(L"logo.bmp", standin::PngHeader(11586, 11586));
    Browse(poster.ImagePath, {IDOK});
    ExpectComplaint(IDS_IMAGE_UNREADABLE, IDC_IMAGE_PATH);
}

// The user did not break it, and may not be able to mend it, but can always switch it off.
TEST_F(PageList, AnImageWhoseFileHasGoneCanStillBeLeft) {
    const WMSettingsRecord logo = ImageMark(L"Logo");
    StoreUsers({logo, TextMark(L"Other")});
    Choose(L"Logo");
    Open();
    // The file goes only after Open, so the page has already loaded the watermark with its path.
    ASSERT_TRUE(DeleteFileW(logo.ImagePath));
    for (const wchar_t* other : {L"(None)", L"Other"}) {
        page->Pick(IDC_WATERMARK_LIST, L"Logo");
        page->Pick(IDC_WATERMARK_LIST, other);
        EXPECT_EQ(Selected(), other);
    }
    EXPECT_TRUE(dialogs.shown.empty());

    // A path that the user has typed is still checked.
    page->Pick(IDC_WATERMARK_LIST, L"Logo");
    page->Paste(IDC_IMAGE_PATH, folder.Path() + L"gone.png");
    dialogs.Answer(IDOK);
    page->Pick(IDC_WATERMARK_LIST, L"(None)");
    ExpectComplaint(IDS_IMAGE_UNREADABLE, IDC_IMAGE_PATH);
    EXPECT_EQ(Selected(), L"Logo");
}

TEST_F(PageList, SavesAndDeletionsOutliveEveryReloadUntilTheyAreApplied) {
    OpenOn(TextMark(L"Old"));
    dialogs.Answer(IDYES);
    page->Click(IDC_DELETE);
    Create(L"Fresh");

    // Three ways to reload follow: activating the page, attaching the host again and showing the
    // page again. None may read the stores over the pending changes, and none may write them, so
    // the store still holds Old.
    page->Activate();
    EXPECT_EQ(Selected(), L"Fresh");
    page->Sheet().Collection().AttachHost(&host);
    EXPECT_EQ(Selected(), L"Fresh");
    page->Page().ShowPage(page->Sheet().Window());
    EXPECT_THAT(Entries(), ElementsAre(L"Fresh"));
    EXPECT_THAT(StoredNames(), ElementsAre(L"Old"));

    EXPECT_TRUE(page->Apply());
    EXPECT_THAT(StoredNames(), ElementsAre(L"Fresh"));
    // After Apply nothing is pending, so the next activation takes over what the store holds.
    StoreUsers({TextMark(L"From elsewhere")});
    page->Activate();
    EXPECT_THAT(Entries(), ElementsAre(L"From elsewhere"));
}

// Another page of the sheet, or a host that attaches again, finds what the user has not saved yet as they left it.
TEST_F(PageList, ARefreshKeepsWhatIsNotSavedYet) {
    StoreUsers({TextMark(L"Mine")});
    Choose(L"Mine");
    Open();
    const auto refresh = [&] {
        page->Activate();
        page->Sheet().Collection().AttachHost(&host);
        page->Pump();
    };
    // The state of the Save button belongs to the comparison: a refresh that kept the values but
    // took them for saved would otherwise pass.
    const auto shown = [&] {
        return std::tuple{page->Text(IDC_TEXT), page->Number(IDC_TEXT_SIZE), page->Number(IDC_OFFSET_X),
                          page->Number(IDC_OFFSET_Y), page->IsEnabled(IDC_SAVE)};
    };
    page->Type(IDC_TEXT, L"Typed");
    page->Type(IDC_TEXT_SIZE, L"40");
    const POINT center = page->PreviewCenter();
    page->Drag(center, {center.x + 30, center.y + 20});
    const auto edited = shown();
    // If the drag had moved nothing, the offsets would compare equal even after a refresh that
    // lost them.
    ASSERT_NE(std::get<2>(edited), 0);
    refresh();
    EXPECT_EQ(shown(), edited);
    const WatermarkPrivateData& block = SaveAndApply();
    EXPECT_EQ(std::tuple(std::wstring{block.Text}, int{block.TextSize}, int{block.OffsetX}, int{block.OffsetY}),
              std::tuple(L"Typed", 40, std::get<2>(edited), std::get<3>(edited)));

    page->Click(IDC_NEW);
    page->Paste(IDC_NAME, L"Kept");
    page->Paste(IDC_IMAGE_PATH, WriteImage());
    refresh();
    // The entry keeps the proposed name and the edit the typed one, because a refresh must not
    // save on the user's behalf.
    EXPECT_EQ(Selected(), L"Untitled_01");
    EXPECT_EQ(page->Text(IDC_NAME), L"Kept");
    EXPECT_EQ(page->Text(IDC_IMAGE_PATH), WriteImage());
    page->Click(IDC_SAVE);
    EXPECT_THAT(Entries(), ElementsAre(L"Kept", L"Mine"));

    // Without unsaved edits, a refresh shows what the stores hold now.
    EXPECT_TRUE(page->Apply());
    StoreUsers({TextMark(L"From elsewhere")});
    refresh();
    EXPECT_THAT(Entries(), ElementsAre(L"From elsewhere"));
}

TEST_F(PageList, ARefreshForgetsTheCornerThatThePreviewRemembered) {
    WMSettingsRecord mark = TextMark(L"A rather long text");
    mark.AnchorAtCenter = 0;
    OpenOn(mark);
    // Turning a watermark that is not anchored at its centre also moves its offsets, and the
    // preview remembers the corner it started from.
    page->Type(IDC_ANGLE, L"90");
    ASSERT_NE(page->Number(IDC_OFFSET_X), 0);
    // Once the edit is applied, the refresh takes what the stores hold now in place of the edited watermark.
    page->Pick(IDC_WATERMARK_LIST, L"(None)");
    EXPECT_TRUE(page->Apply());
    StoreUsers({mark});
    page->Activate();
    page->Pick(IDC_WATERMARK_LIST, mark.Name);
    EXPECT_TRUE(page->Apply());
    // The reloaded mark has angle 0 and offsets 0. A corner remembered from before the refresh
    // must not shift it when it is picked and applied.
    EXPECT_EQ(std::tuple(Block().Angle, Block().OffsetX, Block().OffsetY), std::tuple(0, 0, 0));
}

TEST_F(PageList, AnAnswerIsVoidWhenTheSelectionChangedUnderTheQuestion) {
    StoreUsers({TextMark(L"A"), TextMark(L"B")});
    Choose(L"A");
    Open();
    // The handler runs while the question about A is open. It selects B and only then answers Yes,
    // so neither of the two may be deleted.
    dialogs.Handle([&](HWND box) {
        SendMessageW(page->Item(IDC_WATERMARK_LIST), CB_SETCURSEL, 1, 0);
        // CB_SETCURSEL sends no notification, so the page has to be told of the change by hand.
        SendMessageW(page->Window(), WM_COMMAND, MAKEWPARAM(IDC_WATERMARK_LIST, CBN_SELCHANGE), 0);
        ModalDialogs::Press(box, IDYES);
    });
    page->Click(IDC_DELETE);
    EXPECT_THAT(Entries(), ElementsAre(L"B", L"A"));
}

TEST_F(PageList, TheDropDownIsAsWideAsItsLongestName) {
    OpenOn(TextMark(L"A"));
    // The width is set when the list is about to drop, so the notification must come before the
    // query.
    const auto droppedWidth = [&] {
        page->Command(IDC_WATERMARK_LIST, CBN_DROPDOWN);
        return SendMessageW(page->Item(IDC_WATERMARK_LIST), CB_GETDROPPEDWIDTH, 0, 0);
    };
    const LRESULT narrow = droppedWidth();
    page->Type(IDC_NAME, std::wstring(45, L'W'));
    page->Click(IDC_SAVE);
    // A name holds at most 39 characters, so 6 of the 45 typed ones are lost.
    EXPECT_EQ(Selected().size(), 39U);
    EXPECT_GT(droppedWidth(), 2 * narrow);
}

// The dropped list follows the mouse without a selection change, and Enter or Escape then closes it.
TEST_F(PageList, ClosingTheDroppedListSettlesOnWhatItShows) {
    StoreUsers({TextMark(L"A"), TextMark(L"B")});
    Choose(L"A");
    Open();
    // Drops the list and moves the mouse over an entry, which highlights it without telling the
    // page of a selection change.
    const auto hoverOver = [&](int entry) {
        HWND combo = page->Item(IDC_WATERMARK_LIST);
        page->Focus(IDC_WATERMARK_LIST);
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO info{};
        // GetComboBoxInfo fails unless the size is set first.
        info.cbSize = sizeof info;
        GetComboBoxInfo(combo, &info);
        RECT item{};
        SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(&item));
        // The item rectangle is in client coordinates of the list window, which WM_MOUSEMOVE
        // expects too, so nothing has to be converted.
        SendMessageW(info.hwndList, WM_MOUSEMOVE, 0, MAKELPARAM(item.left + 2, (item.top + item.bottom) / 2));
        page->Pump();
    };

    // Entry 1 is B. Escape must return to A in the list as well as in the fields, whereas Enter
    // further down takes the highlighted entry.
    hoverOver(1);
    page->PressKey(IDC_WATERMARK_LIST, VK_ESCAPE);
    EXPECT_EQ(Selected(), L"A");
    EXPECT_EQ(page->Text(IDC_NAME), L"A");

    hoverOver(1);
    page->PressKey(IDC_WATERMARK_LIST, VK_RETURN);
    EXPECT_EQ(Selected(), L"B");
    EXPECT_EQ(page->Text(IDC_NAME), L"B");
    EXPECT_TRUE(page->Apply());
    EXPECT_STREQ(Block().WatermarkName, L"B");

    hoverOver(0);
    page->PressKey(IDC_WATERMARK_LIST, VK_RETURN);
    EXPECT_EQ(page->Text(IDC_NAME), L"");
    EXPECT_FALSE(page->IsEnabled(IDC_TEXT));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Block().WatermarkOn, 0);

    // Keys walk an open list without a question about the new watermark; Enter asks once.
    page->Click(IDC_NEW);
    // The list is now (None), Untitled_01, B, A. From entry 1, two steps down reach A and one up
    // returns to B, which Enter then takes after the pending watermark is saved.
    hoverOver(1);
    page->PressKey(IDC_WATERMARK_LIST, VK_DOWN);
    page->PressKey(IDC_WATERMARK_LIST, VK_DOWN);
    page->PressKey(IDC_WATERMARK_LIST, VK_UP);
    EXPECT_TRUE(dialogs.shown.empty());
    dialogs.Answer(IDYES);
    page->PressKey(IDC_WATERMARK_LIST, VK_RETURN);
    EXPECT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(Selected(), L"B");
    EXPECT_EQ(page->Text(IDC_NAME), L"B");
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_01", L"B", L"A"));
}

}  // namespace
