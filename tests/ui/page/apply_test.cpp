// What reaches the device mode: the pages, Apply, and the defaults.

#include <cstring>
#include <functional>
#include <string>

#include "tests/ui/page/page_fixture.h"

namespace {

using testing::ElementsAre;

// Tests that follow a change from the page's controls into the host's device mode and the
// watermark stores. A test prepares host and stores first and then opens the page, which reads
// them. What counts afterwards is the block in the device mode, seen through Block(), and the
// records in the stores, seen through Stored().
class PageApply : public PageFixture {
protected:
    // Defaults that print DRAFT on the first page only.
    void MakeDefaults() {
        Choose(L"DRAFT", 2).PageSelection = kFirstPageOnly;
        // A copy, so a later Choose changes the current device mode and leaves these defaults
        // alone.
        host.defaultDevMode = host.devMode;
    }

    // A host whose other feature is on and whose print quality a watermark sets back: applying one switches the
    // feature off, changes the job options and the resolution, and clears the quality mode.
    void PrepareQualityReset() {
        job = host.devMode.Create<JobOptionsBlock>(kJobOptionsBlockId);
        first = host.devMode.Create<ExclusiveFeatureBlock>(60003);
        second = host.devMode.Create<ExclusiveFeatureBlock>(60000);
        // Both features start switched on, so a test can tell the one that a watermark switches
        // off from the one that it leaves alone.
        first->FeatureOn = second->FeatureOn = 1;
        DriverSettingsRecord& settings = host.Settings();
        host.SetResolution(600);
        settings.Flags = DriverSettingsRecord::kFlagClearedByWatermark;
        settings.ResolutionMode = DriverSettingsRecord::kResolutionModeCustom;
        settings.CustomResolution = 600;
        settings.QualityMode = 9;
        // The first resolution record carries the same model class as the host; the second stays
        // as resize made it.
        host.info.ModelClass = HostInfoRecord::kModelLikeDefault;
        host.resolutions.resize(2);
        host.resolutions[0].ModelClass = HostInfoRecord::kModelLikeDefault;
        host.resolutions[0].ModeCodes[0] = 3;
    }

    // These three are null until PrepareQualityReset has run. They point into host.devMode, so
    // they are of no use after the device mode has been moved or its blocks removed.
    JobOptionsBlock* job = nullptr;
    ExclusiveFeatureBlock* first = nullptr;
    ExclusiveFeatureBlock* second = nullptr;
};

TEST_F(PageApply, ThePageListTakesOnlyWhatItCanStore) {
    OpenOn(TextMark(L"Mine"));
    page->Pick(IDC_PAGE_SELECTION, L"Listed pages");
    EXPECT_EQ(page->FocusedId(), IDC_PAGE_LIST);
    // Leading zeros and the letter are dropped on the way in, so the page shows what it will
    // store.
    page->Type(IDC_PAGE_LIST, L"01,a3,05-7");
    EXPECT_EQ(page->Text(IDC_PAGE_LIST), L"1,3,5-7");
    page->Append(IDC_PAGE_LIST, L"," + std::wstring(40, L'9'));
    EXPECT_TRUE(page->Apply());
    // "1,3,5-7," has 8 characters and 31 of the 40 nines follow: 39 in all, and the rest is cut.
    EXPECT_EQ(Block().PageList, "1,3,5-7," + std::string(31, '9'));

    // Another selection must also empty the stored list, or the old pages would remain in the
    // block.
    page->Pick(IDC_PAGE_SELECTION, L"First page only");
    page->Click(IDC_FIRST_PAGE);
    EXPECT_TRUE(page->Apply());
    EXPECT_STREQ(Block().PageList, "");
    EXPECT_EQ(std::tuple(Block().PageSelection, Block().FirstPageCheck), std::tuple(kFirstPageOnly, 1));
}

TEST_F(PageApply, AnInvalidPageListKeepsTheUserOnThePage) {
    OpenOn(TextMark(L"Mine"));
    page->Pick(IDC_PAGE_SELECTION, L"Listed pages");
    // A range without its end. Moving the focus away brings no complaint yet; that comes with
    // Leave or Apply.
    page->Type(IDC_PAGE_LIST, L"3-");
    page->Focus(IDC_NAME);
    dialogs.Answer(IDOK);
    EXPECT_FALSE(page->Leave());
    ExpectComplaint(IDS_BAD_PAGE_LIST, IDC_PAGE_LIST);
    dialogs.Answer(IDOK);
    EXPECT_FALSE(page->Apply());
    // No answer is queued for this host kind, and Apply has to fail all the same.
    page->environment.hostKind = kHostKindAnsi;
    EXPECT_FALSE(page->Apply());

    // Without a watermark the page list does not matter, so the bad text no longer holds the user
    // back.
    page->Pick(IDC_WATERMARK_LIST, L"(None)");
    EXPECT_TRUE(page->Leave());
}

TEST_F(PageApply, AForcedFirstPageFollowsTheListEvenIfItsEditKeepsTheFocus) {
    // With this setting the box is not the user's to change: it is disabled and follows the page
    // selection.
    host.Settings().FirstPageContent = DriverSettingsRecord::kFirstPageAutomatic;
    OpenOn(TextMark(L"Mine"));
    EXPECT_TRUE(page->IsChecked(IDC_FIRST_PAGE));
    EXPECT_FALSE(page->IsEnabled(IDC_FIRST_PAGE));
    page->Pick(IDC_PAGE_SELECTION, L"Listed pages");
    // The list is still empty, so it does not contain page 1.
    EXPECT_FALSE(page->IsChecked(IDC_FIRST_PAGE));
    // The focus stays in the edit, so no loss of focus triggers an update. Apply has to work the
    // box out from "1,4" itself.
    page->Type(IDC_PAGE_LIST, L"1,4");
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Block().FirstPageCheck, 1);
}

TEST_F(PageApply, NothingIsWrittenUnlessTheEditsAreSaved) {
    StoreUsers({TextMark(L"A"), TextMark(L"B")});
    Choose(L"A");
    PrepareQualityReset();
    Open();
    // Copies of the device mode and the store, taken after opening, so that only what Apply writes
    // can make a difference.
    const standin::DeviceMode devMode = host.devMode;
    const standin::ValueStore store = host.userStore;
    page->Type(IDC_TEXT, L"Changed");

    // The answers are given in the order in which the boxes appear. Declining to save is no
    // failure, so Apply returns true although nothing is written. A blank name, a refused one, or
    // a cancelled second question after the user agreed to save makes it fail.
    const struct {
        const wchar_t* name;
        std::vector<int> answers;
        bool result;
    } cases[] = {
        {L"A", {IDNO}, true}, {L" ", {IDOK}, false}, {L"COPY", {IDYES, IDOK}, false}, {L"B", {IDYES, IDCANCEL}, false}};
    for (const auto& c : cases) {
        page->Paste(IDC_NAME, c.name);
        for (const int answer : c.answers)
            dialogs.Answer(answer);
        EXPECT_EQ(page->Apply(), c.result) << c.name;
        EXPECT_TRUE(host.devMode == devMode && host.userStore == store) << c.name;
    }
}

TEST_F(PageApply, ACentredWatermarkPrintsWhereItsOffsetsShowIt) {
    WMSettingsRecord mark = TextMark(L"Shared");
    // Centred is a state of its own only as long as the offsets are not touched: the first Apply
    // keeps it, and typing a vertical offset clears it.
    mark.Centered = 1;
    Put(host.sharedStore, {mark});
    Choose(L"Shared");
    Open();
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Block().Centered, 1);
    page->Type(IDC_OFFSET_Y, L"20");
    EXPECT_EQ(SaveAndApply().Centered, 0);
}

// A colour image fitted to the page, for a user who looks at it on a grey printer.
WMSettingsRecord FittedColorImage(WMSettingsRecord logo) {
    logo.ImageColor = 1;
    logo.ImageFitToPage = 1;
    // Anchoring at the centre lets go of the fit, so it has to be off for a fitted image.
    logo.AnchorAtCenter = 0;
    return logo;
}

// Colour is recorded in two places, and both must agree: the capability bit is set and the
// no-colour bit cleared, with the other bits kept.
void MakeColorPrinter(standin::DriverHost& host) {
    host.device.Capabilities |= DeviceCapabilityRecord::kColorDevice;
    host.info.State &= ~HostInfoRecord::kStateNoColor;
}

// What the preview works out while it draws fits the watermark to this printer and page: Apply puts it into the
// device mode, and the stores keep what they held.
TEST_F(PageApply, WhatThePreviewFitsIsAppliedButNotStored) {
    const WMSettingsRecord logo = FittedColorImage(ImageMark(L"Logo"));
    WMSettingsRecord spread = TextMark(L"Spread");
    spread.AnchorAtCenter = 0;
    spread.Angle = 30;
    spread.OffsetX = 10;
    spread.Copies = 3;
    // Asks for the spacing to be worked out, so the value in the block comes from the preview and
    // not from this record.
    spread.RecalcSpacing = 1;
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        StoreUsers(shared ? Records{} : Records{logo, spread});
        host.sharedStore = shared ? StoreOf({logo, spread}) : standin::ValueStore{};
        // Taken before the page opens, so it also catches a write that happens while opening or
        // drawing.
        const auto stored = std::pair(host.userStore, host.sharedStore);
        host.SetMonochrome();
        Choose(logo.Name);
        Open();
        EXPECT_TRUE(page->Apply());
        // The block says grey with another scale, while the record still says colour with its own.
        // Both differences have to stay out of the store.
        EXPECT_EQ(Block().ImageColor, 0U);
        EXPECT_NE(Block().ImageScale, logo.ImageScale);
        page->Pick(IDC_WATERMARK_LIST, spread.Name);
        EXPECT_TRUE(page->Apply());
        EXPECT_NE(Block().Spacing, 0);
        EXPECT_EQ(std::pair(host.userStore, host.sharedStore), stored);

        // The page goes before the host changes under it. On the colour printer the same record
        // must print in colour again, which would fail if the grey value had reached a store.
        page.reset();
        MakeColorPrinter(host);
        Choose(logo.Name);
        Open();
        EXPECT_TRUE(page->Apply());
        EXPECT_EQ(Block().ImageColor, 1U);
        EXPECT_EQ(std::pair(host.userStore, host.sharedStore), stored);
        page.reset();
    }
}

TEST_F(PageApply, WhatTheUserChangesOfAFittedImageIsStored) {
    const WMSettingsRecord logo = FittedColorImage(ImageMark(L"Logo"));
    const struct {
        bool gray;
        std::function<void(PageDriver&)> edit;
        std::function<void(const WMSettingsRecord&)> expect;
    } cases[] = {
        {false, [](PageDriver& page) { page.Pick(IDC_IMAGE_COLOR, 0); },
         [](const WMSettingsRecord& mark) { EXPECT_EQ(mark.ImageColor, 0U); }},
        {false, [](PageDriver& page) { page.Type(IDC_SCALE, L"70"); },
         [](const WMSettingsRecord& mark) {
             // Typing a scale also lets go of the fit, so both fields have to be stored, not only
             // the one typed into.
             EXPECT_EQ(std::tuple(int{mark.ImageFitToPage}, mark.ImageScale), std::tuple(0, 70U));
         }},
        {false, [](PageDriver& page) { page.Type(IDC_OFFSET_X, L"10"); },
         [](const WMSettingsRecord& mark) { EXPECT_EQ(mark.OffsetX, 10); }},
        {true, [](PageDriver& page) { page.Type(IDC_INTENSITY, L"60"); },
         [](const WMSettingsRecord& mark) { EXPECT_EQ(mark.ImageIntensity, 60U); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // The host outlives each case, so a grey case would otherwise leave its printer to the
        // next one. SetMonochrome has to come after this call.
        MakeColorPrinter(host);
        if (test.gray)
            host.SetMonochrome();
        OpenOn(logo);
        test.edit(*page);
        SaveAndApply();
        ASSERT_EQ(Stored().size(), 1U);
        test.expect(Stored().front());
        page.reset();
    }
}

// Keeping the centre in place lets go of the fit, and the scale that the page showed for it is then the user's.
TEST_F(PageApply, TheScaleOfAFitThatTheUserLetGoIsStoredAsThePageShowedIt) {
    const WMSettingsRecord logo = FittedColorImage(ImageMark(L"Logo"));
    MakeColorPrinter(host);
    OpenOn(logo);
    const uint32_t shown = static_cast<uint32_t>(std::stoul(page->Text(IDC_SCALE)));
    // If the fitted scale happened to equal the stored one, the checks below would pass without
    // showing anything.
    ASSERT_NE(shown, logo.ImageScale);
    page->Click(IDC_ANCHOR_AT_CENTER);
    EXPECT_EQ(page->Text(IDC_SCALE), std::to_wstring(shown));
    SaveAndApply();
    ASSERT_EQ(Stored().size(), 1U);
    EXPECT_EQ(std::tuple(int{Stored().front().ImageFitToPage}, Stored().front().ImageScale), std::tuple(0, shown));
}

// The same for a fit that the user turned on: what it showed stays shown when the page is fitted to the host again.
TEST_F(PageApply, TheScaleOfAFitThatTheUserMadeAndLetGoOutlivesARefit) {
    WMSettingsRecord logo = ImageMark(L"Logo");
    logo.ImageColor = 1;
    MakeColorPrinter(host);
    OpenOn(logo);
    page->Click(IDC_FIT_TO_PAGE);
    const std::wstring fitted = page->Text(IDC_SCALE);
    ASSERT_NE(fitted, std::to_wstring(logo.ImageScale));
    // Typing an offset lets go of the fit, but the scale in the edit must not jump back to the
    // record's old value.
    page->Type(IDC_OFFSET_Y, L"5");
    ASSERT_FALSE(page->IsChecked(IDC_FIT_TO_PAGE));
    EXPECT_EQ(page->Text(IDC_SCALE), fitted);
    // Leaving and activating fits the page to the host once more. The scale now belongs to the
    // user and has to survive that.
    EXPECT_TRUE(page->Leave());
    page->Activate();
    EXPECT_EQ(page->Text(IDC_SCALE), fitted);
    SaveAndApply();
    ASSERT_EQ(Stored().size(), 1U);
    EXPECT_EQ(std::to_wstring(Stored().front().ImageScale), fitted);
}

// The spacing worked out anew for the copies that the user asked for is theirs too, also when the list is fitted
// to a new device mode before the save.
TEST_F(PageApply, TheSpacingForCopiesTheUserChoseIsStoredAsThePageShowsIt) {
    WMSettingsRecord spread = TextMark(L"Spread");
    // Starts with one copy and no spacing, so a spacing other than 0 can only come from the change
    // to five copies.
    spread.Copies = 1;
    spread.Spacing = 0;
    spread.RecalcSpacing = 0;
    for (const bool refit : {false, true}) {
        SCOPED_TRACE(refit);
        OpenOn(spread);
        page->Type(IDC_COPIES, L"5");
        const int shown = page->Number(IDC_SPACING);
        ASSERT_NE(shown, 0);
        if (refit)
            page->MoveDevMode();
        EXPECT_EQ(page->Number(IDC_SPACING), shown);
        SaveAndApply();
        ASSERT_EQ(Stored().size(), 1U);
        EXPECT_EQ(std::tuple(Stored().front().Copies, Stored().front().Spacing), std::tuple(5, shown));
        // Block, store and page have to agree on the same number; a refit that worked from the old
        // record would give them different ones.
        EXPECT_EQ(Block().Spacing, shown);
        page.reset();
    }
}

TEST_F(PageApply, KeepsWhatAnotherUserAddedToTheSharedStoreMeanwhile) {
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        Put(host.sharedStore, {TextMark(L"S1")});
        OpenOn(TextMark(L"Mine"));
        // Written behind the page's back: its list was read when S1 was the only entry. Apply must
        // not write that older list over S2, neither when the user saved a watermark of their own
        // nor when nothing was edited.
        Put(host.sharedStore, {TextMark(L"S1"), TextMark(L"S2")});
        if (edit) {
            page->Type(IDC_TEXT_SIZE, L"50");
            page->Click(IDC_SAVE);
        }
        EXPECT_TRUE(page->Apply());
        EXPECT_EQ(StoredNames(ValueStoreKind::Shared), (Names{L"S1", L"S2"}));
        ASSERT_EQ(Stored().size(), 1U);
        EXPECT_EQ(Stored().front().Size, edit ? 50U : 72U);
        page.reset();
    }
}

// The print setting is grey on a colour printer: the page shows the red watermark grey.
TEST_F(PageApply, AnEditedWatermarkKeepsWhatOnlyThisPrintSettingTookAway) {
    WMSettingsRecord red = TextMark(L"Red");
    red.Color = 0x0000FF;
    red.ColorNameId = IDS_COLOR_RED;
    CopyToField(red.ColorName, L"Red");
    red.AngleFromDiagonal = 1;
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        host.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome;
        StoreUsers(shared ? Records{} : Records{red});
        host.sharedStore = shared ? StoreOf({red}) : standin::ValueStore{};
        Choose(red.Name);
        Open();
        // Makes sure that the page really shows another colour. Otherwise the test could not tell
        // the shown value from the stored one.
        ASSERT_NE(page->Text(IDC_COLOR), L"Red");
        page->Type(IDC_TEXT_SIZE, L"50");
        page->Click(IDC_SAVE);
        EXPECT_TRUE(page->Apply());
        // The whole record is compared, so colour, colour name and the angle taken from the
        // diagonal must all come through unchanged. Only the edited size may differ.
        WMSettingsRecord expected = red;
        expected.Size = 50;
        EXPECT_EQ(Stored(shared ? ValueStoreKind::Shared : ValueStoreKind::User), Records{expected});
        page.reset();
    }
}

// Turning a watermark that keeps its starting corner moves its offsets with it: the place is part of the turn.
TEST_F(PageApply, ATurnAboutTheCornerIsStoredWhereThePageShowedIt) {
    WMSettingsRecord mark = TextMark(L"Mine");
    // Turned about its centre, the watermark would not show the shift that this test looks for.
    mark.AnchorAtCenter = 0;
    OpenOn(mark);
    page->Type(IDC_ANGLE, L"30");
    page->Click(IDC_SAVE);
    EXPECT_TRUE(page->Apply());
    const Records stored = Stored();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].Angle, 30);
    // The offsets started at zero, so this shows that the turn moved them at all. The store must
    // then hold the same place as the block.
    EXPECT_NE(std::pair(Block().OffsetX, Block().OffsetY), std::pair(int16_t{0}, int16_t{0}));
    EXPECT_EQ(std::pair(static_cast<int32_t>(stored[0].OffsetX), static_cast<int32_t>(stored[0].OffsetY)),
              std::pair(static_cast<int32_t>(Block().OffsetX), static_cast<int32_t>(Block().OffsetY)));
}

// Another page of the sheet turns the print setting grey while an edit waits for Save, and back to colour.
TEST_F(PageApply, KeptEditsAreFittedToEachPrintSettingFromWhatTheUserChose) {
    WMSettingsRecord red = TextMark(L"Red");
    red.Color = 0x0000FF;
    red.ColorNameId = IDS_COLOR_RED;
    CopyToField(red.ColorName, L"Red");
    OpenOn(red);
    // Types a size, then visits the given print settings one after another, each time with a new
    // device mode, and saves only at the end. The edit therefore waits through every change of
    // setting.
    const auto editAndVisit = [&](const wchar_t* size, std::initializer_list<bool> grays) {
        page->Type(IDC_TEXT_SIZE, size);
        for (const bool gray : grays) {
            EXPECT_TRUE(page->Leave());
            host.Settings().ColorSetting = gray ? DriverSettingsRecord::kColorSettingMonochrome : 0;
            page->MoveDevMode();
            page->Activate();
        }
        page->Click(IDC_SAVE);
        EXPECT_TRUE(page->Apply());
    };
    editAndVisit(L"50", {true, false});
    // Back on colour, the block is red again. That works only if each fit starts from what the
    // user chose and not from the grey result of the last one.
    EXPECT_EQ(std::tuple(Block().Color, Block().TextSize), std::tuple(0x0000FFU, int16_t{50}));
    red.Size = 50;
    EXPECT_EQ(Stored(), Records{red});

    // Applied on the grey setting, the watermark is grey in the block and red in the store.
    editAndVisit(L"60", {true});
    // 0x4D in all three channels is the grey that stands for red on this setting; the store still
    // gets the red.
    EXPECT_EQ(std::tuple(Block().Color, Block().TextSize), std::tuple(0x4D4D4DU, int16_t{60}));
    red.Size = 60;
    EXPECT_EQ(Stored(), Records{red});
}

TEST_F(PageApply, AWatermarkTellsTheHostsOtherBlocksAndResetsTheQuality) {
    PrepareQualityReset();
    DriverSettingsRecord& settings = host.Settings();
    Open();
    // Reads job, first and second anew on each call. The order of the values is that of the
    // expected list further down.
    const auto observed = [&] {
        return std::vector<uint32_t>{job->Mode,      job->HasWatermark,   first->FeatureOn,    second->FeatureOn,
                                     settings.Flags, settings.Resolution, settings.QualityMode};
    };
    const std::vector<uint32_t> before = observed();
    EXPECT_TRUE(page->Apply());
    // With no watermark chosen, Apply leaves the other blocks as they are, even though the flag
    // that a watermark clears is set.
    EXPECT_EQ(observed(), before);

    page->Pick(IDC_WATERMARK_LIST, L"DRAFT");
    EXPECT_EQ(page->Page().ApplyChanges(), 1U);
    // In order: the job options' mode and watermark flag, the first feature off, the second still
    // on, the flag cleared, the resolution changed from 600 to 1200 and the quality mode cleared.
    EXPECT_THAT(observed(), ElementsAre(0x10001, 1, 0, 1, 0, 1200, 0));
    const uint32_t width = settings.WatermarkTextWidth;
    EXPECT_GT(width, uint32_t{settings.WatermarkTextHeight});
    page->Type(IDC_TEXT_SIZE, L"75");
    SaveAndApply();
    // The recorded width follows the text size, so at 75 it should be about half. The margin of 20
    // allows for rounding in the font's measures.
    EXPECT_NEAR(settings.WatermarkTextWidth, width / 2.0, 20);
}

// A host's job options come in several lengths. Each field is written where the block holds it, and nothing past the
// block's end.
TEST_F(PageApply, TheJobOptionsGetWhatFitsIntoTheirBlock) {
    OpenOn(TextMark(L"Mine"));
    constexpr size_t kModeAt = offsetof(JobOptionsBlock, Mode);
    constexpr size_t kFlagAt = offsetof(JobOptionsBlock, HasWatermark);
    // Looks 16 bytes past the full structure, so that a write behind a shorter block shows up too.
    constexpr size_t kSeen = sizeof(JobOptionsBlock) + 16;
    const auto seen = [&] {
        const auto* block = host.devMode.Find<uint8_t>(kJobOptionsBlockId);
        return std::vector(block, block + kSeen);
    };
    for (const uint32_t size : {24U, 32U, 300U, 304U}) {
        host.devMode.Remove(kJobOptionsBlockId);
        // The filler makes a stray write visible; the header is then laid over the front.
        std::vector<uint8_t> block(size, 0xEE);
        const PrivateBlockHeader header{.Signature = {'h', 'o', 's', 't'},
                                        .BlockId = kJobOptionsBlockId,
                                        .MustBeZero = 0,
                                        .Version = 1,
                                        .Reserved = {},
                                        .BlockSize = size};
        std::memcpy(block.data(), &header, sizeof header);
        ASSERT_TRUE(host.devMode.Add(block.data()));
        // Set anew on each pass. That it is cleared at the end shows that Apply went on even where
        // the block was too short for a field.
        host.Settings().Flags = DriverSettingsRecord::kFlagClearedByWatermark;

        // Taken after the block is in place and before Apply, so it includes whatever follows the
        // block.
        std::vector<uint8_t> expected = seen();
        const auto put = [&](size_t at, uint32_t value) {
            // A field is expected only if all four of its bytes fit. One at offset 28, say, would
            // be written into 32 bytes but not into 24.
            if (at + sizeof value <= size)
                std::memcpy(expected.data() + at, &value, sizeof value);
        };
        put(kModeAt, JobOptionsBlock::kWatermarkMode);
        put(kFlagAt, 1);
        EXPECT_TRUE(page->Apply());
        EXPECT_EQ(seen(), expected) << size;
        EXPECT_EQ(host.Settings().Flags, 0U) << size;
    }
}

TEST_F(PageApply, BlocksThatTheHostMovedOrCutShortAreRespected) {
    OpenOn(TextMark(L"Mine", 33));
    // The host goes on with a copy, and the original, kept in old, is overwritten below. A page
    // that still used the old storage would read nonsense or leave a trace in it.
    standin::DeviceMode old = std::move(host.devMode);
    host.devMode = old;
    host.devMode.Remove(kWatermarkBlockId);
    host.devMode.Create<OldestWatermarkBlock>(kWatermarkBlockId);
    // The job options' id now belongs to a block of another type, so its size has to be respected
    // and not that of JobOptionsBlock.
    host.devMode.Create<ExclusiveFeatureBlock>(kJobOptionsBlockId);
    std::ranges::fill(old.Bytes(), 0xEE);
    // The bytes right behind the short block, as many as a full watermark record has. Writing the
    // full record there would change them.
    const auto tail = [&] {
        const auto* end = reinterpret_cast<const uint8_t*>(host.Watermark()) + sizeof(OldestWatermarkBlock);
        return std::vector(end, end + sizeof(WatermarkPrivateData));
    };
    const std::vector<uint8_t> before = tail();

    page->Type(IDC_ANGLE, L"5");
    EXPECT_STREQ(SaveAndApply().WatermarkName, L"Mine");
    // Apply must keep the size that the host gave the block and not enlarge it to the current
    // layout.
    EXPECT_EQ(Block().Header.BlockSize, sizeof(OldestWatermarkBlock));
    EXPECT_EQ(tail(), before);
    EXPECT_NE(uint32_t{host.Settings().WatermarkTextWidth}, 0U);
    // Nothing at all was written to the device mode that the host gave up.
    EXPECT_THAT(old.Bytes(), testing::Each(0xEE));
}

// The old device mode faults once the host has moved it.
TEST_F(PageApply, AppliesToTheDeviceModeThatTheHostHandedOverLast) {
    OpenOn(TextMark(L"Mine", 33));
    page->MoveDevMode();
    page->Type(IDC_TEXT_SIZE, L"50");
    page->Click(IDC_SAVE);
    // Moved once before the edit and once after the save. An address kept since either moment
    // would be out of date by the time Apply runs.
    page->MoveDevMode();
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Block().TextSize, 50);
    EXPECT_NE(uint32_t{host.Settings().WatermarkTextWidth}, 0U);
}

// The host hands over a device mode of its own without activating the page; the collection passes it on.
TEST_F(PageApply, ANewDeviceModeBringsTheListAsItIsStoredNow) {
    StoreUsers({TextMark(L"A"), TextMark(L"B")});
    Choose(L"A");
    Open();
    // C is added after the page has read the store, so it can appear only if the new device mode
    // makes the page read it again. The choice of A has to survive that, although its place in the
    // list changes.
    StoreUsers({TextMark(L"A"), TextMark(L"B"), TextMark(L"C")});
    page->MoveDevMode();
    EXPECT_THAT(Entries(), ElementsAre(L"C", L"B", L"A"));
    EXPECT_EQ(Selected(), L"A");
}

TEST_F(PageApply, ANewDeviceModeGetsTheWatermarkAsItIsStoredNow) {
    StoreUsers({TextMark(L"A")});
    Choose(L"A");
    Open();
    WMSettingsRecord changed = TextMark(L"A");
    CopyToField(changed.Text, L"Changed elsewhere");
    // The same name with another text. The page has to take the stored record anew and not keep
    // its own copy because the name still matches.
    StoreUsers({changed});
    page->MoveDevMode();
    EXPECT_EQ(page->Text(IDC_TEXT), L"Changed elsewhere");
    EXPECT_TRUE(page->Apply());
    EXPECT_STREQ(Block().Text, L"Changed elsewhere");
}

TEST_F(PageApply, RestoreDefaultsBringsBackTheDefaultBlockOnEveryKindOfHost) {
    MakeDefaults();
    for (const uint32_t kind : {0U, kHostKindAnsi}) {
        // Differs from the defaults in watermark and page selection, so both checks after the
        // restore mean something.
        Choose(L"COPY", 3);
        Open({.hostKind = kind, .defaultsMode = true});
        // Restoring has to work from the middle of a new watermark as well.
        page->Click(IDC_NEW);
        page->Click(IDC_RESTORE_DEFAULTS);
        EXPECT_EQ(page->Text(IDC_TEXT), L"DRAFT");
        EXPECT_EQ(page->Selection(IDC_PAGE_SELECTION), kFirstPageOnly);
        page->Activate();
        // Nothing differs from the defaults now, so there is nothing to restore. One changed check
        // box below is enough to enable the button again.
        EXPECT_FALSE(page->IsEnabled(IDC_RESTORE_DEFAULTS));
        EXPECT_TRUE(page->Apply());
        EXPECT_STREQ(Block().Text, L"DRAFT");

        page->Click(IDC_FIRST_PAGE);
        EXPECT_TRUE(page->IsEnabled(IDC_RESTORE_DEFAULTS));
        page.reset();
    }
    // Opened without defaultsMode, the page hides the button.
    Open();
    EXPECT_FALSE(page->IsVisible(IDC_RESTORE_DEFAULTS));
}

TEST_F(PageApply, RestoreDefaultsDoesNothingWhileLocked) {
    MakeDefaults();
    Choose(L"COPY", 3);
    // Set before the page opens. The current watermark is COPY and the default is DRAFT, so a
    // restore that got through would change the selection.
    host.info.State = HostInfoRecord::kStateLockActive | HostInfoRecord::kStatePasswordLock;
    Open({.defaultsMode = true});
    page->Command(IDC_RESTORE_DEFAULTS);
    EXPECT_EQ(Selected(), L"COPY");
}

}  // namespace
