// Others write what the page writes: another user's page on the shared store, the same user's other sheet, the host's
// other pages on the device mode, and a host that refuses a write.

#include "tests/ui/page/page_fixture.h"

namespace {

using namespace std::string_view_literals;

class PageOtherWriters : public PageFixture {
protected:
    static WMSettingsRecord Red(std::wstring_view name) {
        WMSettingsRecord red = TextMark(name);
        red.Color = 0x0000FF;
        red.ColorNameId = IDS_COLOR_RED;
        CopyToField(red.ColorName, L"Red");
        return red;
    }

    // The device mode as it is, naming the user's second watermark for the first page only.
    standin::DeviceMode PresetOfB() {
        standin::DeviceMode preset = host.devMode;
        auto& block = *preset.Find<WatermarkPrivateData>(kWatermarkBlockId);
        CopyToField(block.WatermarkName, L"B");
        block.SelectedIndex = kPredefinedCount + 1;
        block.PageSelection = kFirstPageOnly;
        return preset;
    }

    void Refuse(std::string_view refused) {
        host.onCall = [refused](std::string_view slot) { return slot == refused; };
    }

    void SetGray(bool gray) { host.Settings().ColorSetting = gray ? DriverSettingsRecord::kColorSettingMonochrome : 0; }
};

TEST_F(PageOtherWriters, AnEditOfASharedWatermarkKeepsWhatAnotherUserAddedMeanwhile) {
    host.sharedStore = StoreOf({TextMark(L"Ours")});
    StoreUsers({});
    Choose(L"Ours");
    Open();
    host.sharedStore = StoreOf({TextMark(L"Ours"), TextMark(L"Theirs")});
    page->Type(IDC_TEXT_SIZE, L"50");
    page->Click(IDC_SAVE);
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(StoredNames(ValueStoreKind::Shared), (Names{L"Ours", L"Theirs"}));
    EXPECT_EQ(Stored(ValueStoreKind::Shared).front().Size, 50U);
}

// The user's other sheet stores a watermark and deletes one while this one is open.
TEST_F(PageOtherWriters, ASecondSheetOfTheSameUserKeepsItsNewAndItsDeletedWatermarks) {
    StoreUsers({TextMark(L"Mine"), TextMark(L"Old")});
    Choose(L"Mine");
    Open();
    CWMarkLinkFromToReg other{&host.Settings(), nullptr, &host};
    ASSERT_TRUE(other.LoadFromRegistry());
    other.DeleteByName(L"Old");
    const WMSettingsRecord added = TextMark(L"Added elsewhere");
    other.AddNode(&added, 0);
    ASSERT_TRUE(other.SaveToRegistry());

    page->Type(IDC_TEXT_SIZE, L"50");
    page->Click(IDC_SAVE);
    Create(L"New here");
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(StoredNames(), (Names{L"Mine", L"Added elsewhere", L"New here"}));
    EXPECT_EQ(Stored().front().Size, 50U);
}

// A new watermark no store holds yet is stored as the user made it, also when a grey job had fitted it meanwhile.
TEST_F(PageOtherWriters, ANewWatermarkIsStoredInTheColourTheUserPicked) {
    StoreUsers({});
    Open();
    Create(L"Urgent");
    page->Pick(IDC_COLOR, L"Red");
    page->Click(IDC_SAVE);
    EXPECT_TRUE(page->Leave());
    SetGray(true);
    page->MoveDevMode();
    page->Activate();
    ASSERT_EQ(page->Text(IDC_COLOR), L"Gray 70%");
    EXPECT_TRUE(page->Apply());
    ASSERT_EQ(Stored().size(), 1U);
    EXPECT_EQ(Stored().front().Color, 0x0000FFU);

    page.reset();
    SetGray(false);
    Open();
    EXPECT_EQ(page->Text(IDC_COLOR), L"Red");
}

// A grey that the user picks on a grey job is theirs, and so is its name; the next opening finds that grey again.
// Black is in the grey list too: picked there, it is the greys' black, which a grey job keeps.
TEST_F(PageOtherWriters, AGreyPickedOnAGreyJobIsStoredWithItsOwnName) {
    const struct {
        const wchar_t* entry;
        COLORREF color;
        uint32_t nameId;
    } picks[] = {{L"Gray 30%", 0xB3B3B3, IDS_GRAY_30}, {L"Black", 0x000000, IDS_GRAY_100}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.entry);
        SetGray(true);
        OpenOn(Red(L"Mine"));
        page->Pick(IDC_COLOR, pick.entry);
        page->Click(IDC_SAVE);
        EXPECT_TRUE(page->Apply());
        ASSERT_EQ(Stored().size(), 1U);
        EXPECT_EQ(std::tuple(Stored().front().Color, Stored().front().ColorNameId),
                  std::tuple(uint32_t{pick.color}, pick.nameId));

        page.reset();
        Open();
        EXPECT_EQ(page->Text(IDC_COLOR), pick.entry);
        EXPECT_TRUE(page->Apply());
        EXPECT_EQ(Block().Color, uint32_t{pick.color});
        page.reset();
    }
}

// While New waits for its name, a grey job makes the preview draw its picture grey; the picture stays in colour.
TEST_F(PageOtherWriters, WhatFitsANewWatermarkBeforeItsSaveIsNotStored) {
    StoreUsers({});
    Open();
    page->Click(IDC_NEW);
    page->Paste(IDC_NAME, L"Logo");
    Browse(WriteImage());
    ASSERT_EQ(page->Text(IDC_IMAGE_COLOR), L"Full color");
    EXPECT_TRUE(page->Leave());
    SetGray(true);
    page->MoveDevMode();
    page->Activate();
    page->Click(IDC_SAVE);
    EXPECT_TRUE(page->Apply());
    ASSERT_EQ(Stored().size(), 1U);
    EXPECT_EQ(Stored().front().ImageColor, 1U);
}

// The host's store takes no write: Apply fails, and the edit waits in the page to be applied again.
TEST_F(PageOtherWriters, AnEditThatTheStoreRefusedOutlivesARefreshAndIsAppliedLater) {
    for (const char* refused : {"SetSharedValue", "SetUserValueInKey"}) {
        SCOPED_TRACE(refused);
        const bool shared = std::string_view{refused} == "SetSharedValue";
        host.sharedStore = shared ? StoreOf({TextMark(L"Mine")}) : standin::ValueStore{};
        StoreUsers(shared ? Records{} : Records{TextMark(L"Mine")});
        Choose(L"Mine");
        Open();
        host.onCall = [refused](std::string_view slot) { return slot == refused; };
        page->Type(IDC_TEXT_SIZE, L"50");
        page->Click(IDC_SAVE);
        EXPECT_FALSE(page->Apply());
        EXPECT_TRUE(page->Leave());
        page->Activate();
        EXPECT_EQ(page->Text(IDC_TEXT_SIZE), L"50");
        EXPECT_FALSE(page->Apply());

        host.onCall = nullptr;
        EXPECT_TRUE(page->Apply());
        const Records stored = Stored(shared ? ValueStoreKind::Shared : ValueStoreKind::User);
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(stored.front().Size, 50U);
        EXPECT_EQ(Block().TextSize, 50);
        page.reset();
    }
}

// Another of the host's pages copies a preset that names B for the first page into the device mode.
TEST_F(PageOtherWriters, WhatAnotherPageCopiedIntoTheDeviceModeIsShownAndApplied) {
    for (const bool unsavedEdit : {false, true}) {
        SCOPED_TRACE(unsavedEdit);
        StoreUsers({TextMark(L"A"), TextMark(L"B")});
        Choose(L"A");
        Open();
        const standin::DeviceMode preset = PresetOfB();
        if (unsavedEdit)
            page->Type(IDC_TEXT_SIZE, L"50");
        EXPECT_TRUE(page->Leave());

        page->CopyPreset(preset);
        EXPECT_EQ(Selected(), L"B");
        EXPECT_TRUE(page->Apply());
        EXPECT_EQ(FieldText(Block().WatermarkName), L"B");
        EXPECT_EQ(Block().PageSelection, kFirstPageOnly);
        // The edit of A waits in the list, and is stored with it.
        EXPECT_EQ(Stored().front().Size, unsavedEdit ? 50U : 72U);
        page.reset();
    }
}

// Edits that could not be stored as they are keep their watermark the current one, for Apply to ask about them.
TEST_F(PageOtherWriters, APresetCopiedInOverEditsThatCannotBeStoredYetKeepsThem) {
    StoreUsers({TextMark(L"A"), TextMark(L"B")});
    Choose(L"A");
    Open();
    page->Type(IDC_TEXT, L"");
    page->CopyPreset(PresetOfB());
    EXPECT_EQ(Selected(), L"A");
    EXPECT_EQ(page->Text(IDC_TEXT), L"");
    dialogs.Answer(IDOK);
    EXPECT_FALSE(page->Apply());
    ExpectComplaint(IDS_CONTENT_MISSING, IDC_TEXT);
    page->Type(IDC_TEXT, L"Kept");
    SaveAndApply();
    EXPECT_STREQ(Block().Text, L"Kept");
    EXPECT_EQ(Block().PageSelection, kFirstPageOnly);
}

// A refresh that the host cannot serve leaves the block it copied in for the next one.
TEST_F(PageOtherWriters, APresetCopiedInDuringARefreshThatFailsIsTakenByTheNext) {
    StoreUsers({TextMark(L"A"), TextMark(L"B")});
    Choose(L"A");
    Open();
    page->Type(IDC_TEXT_SIZE, L"50");
    EXPECT_TRUE(page->Leave());
    // In place, and then the page is only shown again.
    standin::DeviceMode preset = PresetOfB();
    *host.Watermark() = *preset.Find<WatermarkPrivateData>(kWatermarkBlockId);
    Refuse("GetHostInfo");
    page->Activate();
    host.onCall = nullptr;
    page->Activate();
    EXPECT_EQ(Selected(), L"B");
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(std::pair(FieldText(Block().WatermarkName), FieldText(Block().Text)), std::pair(L"B"sv, L"B"sv));
}

// While New waits for its name, the page keeps it and takes the preset's pages.
TEST_F(PageOtherWriters, APresetCopiedInWhileANewWatermarkWaitsKeepsIt) {
    StoreUsers({TextMark(L"A"), TextMark(L"B")});
    Choose(L"A");
    Open();
    const standin::DeviceMode preset = PresetOfB();
    page->Click(IDC_NEW);
    page->Paste(IDC_NAME, L"Waiting");
    page->CopyPreset(preset);
    EXPECT_EQ(page->Text(IDC_NAME), L"Waiting");
    page->Click(IDC_SAVE);
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(FieldText(Block().WatermarkName), L"Waiting");
    EXPECT_EQ(Block().PageSelection, kFirstPageOnly);
}

}  // namespace
