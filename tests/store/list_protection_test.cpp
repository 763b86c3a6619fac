// A save must not cost the user a watermark that the list did not show.

#include "store/default_watermarks.h"
#include "tests/store/list_fixture.h"

namespace {

// Names match without regard to case, so the user's Twin hides the shared TWIN, and a load shows
// Mine, Twin and Ours. Tests change or fail something, save, and compare the stores with what they
// held before.
class ListProtection : public ListFixture {
protected:
    ListProtection() {
        // Lets a load write on its own, as it does with the predefined watermarks when the stores
        // are empty. An unwanted write during a load then shows up in the comparisons too.
        list.SetNoAutoSave(0);
        Put(host.userStore, {Mark(L"Mine"), Mark(L"Twin", 10)});
        Put(host.sharedStore, {Mark(L"TWIN", 20), Mark(L"Ours")});
        m_Before = Stores();
    }

    // Returns copies, the user's store first and the shared one second, so later writes to the
    // host do not reach a snapshot.
    std::pair<standin::ValueStore, standin::ValueStore> Stores() const { return {host.userStore, host.sharedStore}; }

    // A byte too many leaves records of no whole length, and the count leaves records of a byte.
    void LoadWithoutTheUsersList() {
        host.userStore.values["VlWMarkData"].bytes.push_back(0);
        host.userStore.SetNumber("VlWMarkCount", 2 * sizeof(WMSettingsRecord) + 1);
        // Taken again, because the damaged value is now what a save without changes has to leave
        // in place.
        m_Before = Stores();
        ASSERT_TRUE(list.LoadFromRegistry());
    }

    std::pair<standin::ValueStore, standin::ValueStore> m_Before;
};

TEST_F(ListProtection, AHiddenSharedRecordOutlivesItsNamesake) {
    const std::function<void()> changes[] = {
        [] {},
        [this] { Update(L"Twin", Mark(L"Renamed")); },
        [this] { list.DeleteByName(L"Twin"); },
    };
    for (const auto& change : changes) {
        // Only the user's store is put back. The shared one has to come through every round
        // unchanged by itself.
        host.userStore = m_Before.first;
        list.LoadFromRegistry();
        EXPECT_EQ(ListedNames(), (Names{L"Mine", L"Twin", L"Ours"}));
        change();
        list.SaveToRegistry();
        EXPECT_EQ(host.sharedStore, m_Before.second);
    }
    // The last round deleted Twin, so nothing hides TWIN any more and it appears in its stored
    // place ahead of Ours.
    list.LoadFromRegistry();
    EXPECT_EQ(ListedNames(), (Names{L"Mine", L"TWIN", L"Ours"}));
}

TEST_F(ListProtection, AHiddenSharedRecordDoesNotHideANewOneOfItsName) {
    list.LoadFromRegistry();
    list.DeleteByName(L"Twin");
    Add(Mark(L"twin", 30), 1);
    list.SaveToRegistry();
    // The new record goes in ahead of the hidden TWIN. A load shows the first shared record of a
    // name, so behind TWIN it would itself be hidden.
    EXPECT_EQ(host.sharedStore, StoreOf({Mark(L"Ours"), Mark(L"twin", 30), Mark(L"TWIN", 20)}));
}

TEST_F(ListProtection, NoFailedReadLeadsToAnOverwrite) {
    for (const std::string_view reader : {"GetUserStoreValue", "GetSharedValue"}) {
        // One bit for each read of a load: the count, the size and the data.
        for (uint32_t failures = 1; failures < 8; ++failures) {
            int call = 0;
            // The counter moves only for the slot under test, as the name is compared first. With
            // failures at 5, binary 101, the first and third reads fail and the second is
            // answered.
            host.onCall = [&](std::string_view slot) { return slot == reader && HasAny(failures, Bit(call++)); };
            ASSERT_TRUE(list.LoadFromRegistry());
            // Without the shared list, Mine and Twin are left. Without the user's list, four
            // predefined watermarks stand in for it, and TWIN and Ours are both visible, which
            // makes six.
            EXPECT_EQ(list.GetCount(), reader == "GetSharedValue" ? 2U : 6U);
            host.onCall = nullptr;
            list.SaveToRegistry();
            ASSERT_EQ(Stores(), m_Before) << reader << ' ' << failures;
        }
    }
}

TEST_F(ListProtection, AValueThatShrinksBetweenTheTwoReadsIsNotBelieved) {
    int reads = 0;
    host.onCall = [&](std::string_view slot) {
        // The third read fetches the data, after the count and the size. The store shrinks from
        // two records to one just before it, so the size announced is no longer true. Returning
        // false lets the read itself succeed.
        if (slot == "GetUserStoreValue" && ++reads == 3)
            Put(host.userStore, {Mark(L"Written meanwhile")});
        return false;
    };
    list.LoadFromRegistry();
    list.SaveToRegistry();
    // The list must neither take the short data for its own nor write the earlier two records over
    // it.
    EXPECT_EQ(host.userStore, StoreOf({Mark(L"Written meanwhile")}));
}

TEST_F(ListProtection, ShowingTheListIsNoChange) {
    // Loading without colour and then switching to colour and another language gives the calls
    // below something to change in the records.
    host.info.State |= HostInfoRecord::kStateNoColor;
    LoadWithoutTheUsersList();
    EXPECT_THAT(ListedNames(), testing::IsSupersetOf(kPredefinedNames));

    host.info.State = 0;
    host.language = LANG_JAPANESE;
    list.NormalizeColors();
    list.ApplyDevicePalette();
    RetitlePredefined(*list.GetNodeByIndex(1)->Settings.GetRecord(), &host, 1);
    list.GetNodeByIndex(1)->Settings.SetText(kItemColorName, L"Hellgrau");
    // The head belongs to no watermark, so filling it with defaults must not count as a change
    // either.
    list.GetHead()->Settings.SetDefaults(&host, &host.Settings());
    // Gives the save real work in the shared store, so the user's part has to be judged by itself.
    // That is why only the user's store is compared at the end.
    Add(Mark(L"For the other store"), 1);
    list.SaveToRegistry();
    EXPECT_EQ(host.userStore, m_Before.first);
}

// As the preview does while it draws.
TEST_F(ListProtection, WhatIsFittedToThePageIsNoEditButEditsStayEdits) {
    ASSERT_TRUE(list.LoadFromRegistry());
    CWMSettings& mine = list.FindNodeByName(L"Mine")->Settings;
    // SetFitted changes the value shown without making it an edit, whereas SetNumber makes one.
    mine.SetFitted(kItemOffsetX, 7);
    mine.SetFitted(kItemImageColor, 1);
    list.SaveToRegistry();
    EXPECT_EQ(Stores(), m_Before);

    // Put back as it was read, it is stored as it was read.
    mine.SetNumber(kItemOffsetY, 5);
    mine.SetNumber(kItemOffsetY, 0);
    list.SaveToRegistry();
    EXPECT_EQ(Stores(), m_Before);

    // A fit on top of an edit is stored with the fitted value: the user's 5 becomes 6, and 6 is
    // written. The offset and image colour fitted earlier were never edited and stay out.
    mine.SetNumber(kItemOffsetY, 5);
    mine.SetFitted(kItemOffsetY, 6);
    list.SaveToRegistry();
    // What was fitted stays off the store also when another item is edited.
    WMSettingsRecord moved = Mark(L"Mine");
    moved.OffsetY = 6;
    EXPECT_EQ(host.userStore, StoreOf({moved, Mark(L"Twin", 10)}));
}

// Another user, or another page of this one, may have written that store since the load.
TEST_F(ListProtection, AStoreWhosePartOfTheListIsUnchangedIsNotWritten) {
    ASSERT_TRUE(list.LoadFromRegistry());
    // Both versions hold one more record than the list has loaded, so a needless write could drop
    // or reorder what the others stored.
    const standin::ValueStore sharedMeanwhile = StoreOf({Mark(L"TWIN", 20), Mark(L"Ours"), Mark(L"Theirs")});
    const standin::ValueStore userMeanwhile = StoreOf({Mark(L"Mine"), Mark(L"Twin", 10), Mark(L"Elsewhere")});
    const struct {
        const char* change;
        std::function<void()> make;
        bool user;
        bool shared;
    } cases[] = {
        {"none", [] {}, false, false},
        {"a user's watermark edited", [this] { list.FindNodeByName(L"Mine")->Settings.SetNumber(kItemSize, 50); }, true,
         false},
        {"a shared one added", [this] { Add(Mark(L"New"), 1); }, false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        // The stores go back to the others' version, but the list is not loaded again. The third
        // case expects no write to the user's store, so the size saved in the second must no
        // longer count as a change.
        std::tie(host.userStore, host.sharedStore) = std::pair(userMeanwhile, sharedMeanwhile);
        test.make();
        list.SaveToRegistry();
        EXPECT_EQ(host.userStore == userMeanwhile, !test.user);
        EXPECT_EQ(host.sharedStore == sharedMeanwhile, !test.shared);
    }
}

// Until a save has stored it, a refresh of the page must not load the list over an edit.
TEST_F(ListProtection, AnEditIsUnstoredUntilASaveAndWhatIsFittedIsNoEdit) {
    ASSERT_TRUE(list.LoadFromRegistry());
    CWMSettings& mine = list.FindNodeByName(L"Mine")->Settings;
    // The steps build on one another: each starts from the state that the one before it left.
    const auto expect = [&](bool unstored, const std::function<void()>& change) {
        change();
        EXPECT_EQ(list.HasUnstoredEdits(), unstored);
    };
    expect(false, [&] { mine.SetFitted(kItemOffsetX, 7); });
    expect(true, [&] { mine.SetNumber(kItemSize, 50); });
    expect(false, [&] { list.SaveToRegistry(); });
    expect(false, [&] { mine.SetFitted(kItemOffsetX, 9); });
    // The store holds the edit, so putting back what was read is one.
    expect(true, [&] { mine.SetNumber(kItemSize, 72); });
    expect(false, [&] { list.SaveToRegistry(); });
    expect(true, [&] { list.DeleteByName(L"Twin"); });
}

TEST_F(ListProtection, AChangeIsStoredOverAnUnreadableList) {
    const std::function<void()> changes[] = {
        [this] { Add(Mark(L"New")); },
        [this] { list.GetNodeByIndex(2)->Settings.SetNumber(kItemAngle, 10); },
    };
    // With no shared records the shown list is the user's part alone, so it can be compared
    // directly with the user's store.
    host.sharedStore = {};
    for (const auto& change : changes) {
        // The second round damages the five records that the first one saved: 5 * size + 1 bytes
        // under a count of 2 * size + 1 leave two whole bytes a record, which is still no list.
        LoadWithoutTheUsersList();
        change();
        list.SaveToRegistry();
        EXPECT_EQ(host.userStore, StoreOf(Listed()));
    }
}

// What the store holds keeps its places, and the predefined watermarks that stood in for it give way to it.
TEST_F(ListProtection, AListThatCouldNotBeReadIsKeptAheadOfANewWatermark) {
    const struct {
        std::string_view reader;
        uint8_t shared;
    } cases[] = {{"GetUserStoreValue", 0}, {"GetSharedValue", 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.reader);
        std::tie(host.userStore, host.sharedStore) = m_Before;
        // Both reads of the load fail: the count and the size of the data.
        int reads = 0;
        host.onCall = [&](std::string_view slot) { return slot == test.reader && ++reads <= 2; };
        ASSERT_TRUE(list.LoadFromRegistry());
        // From here the store answers again, so the save can read the records that the load missed
        // and keep them.
        host.onCall = nullptr;
        Add(Mark(L"New"), test.shared);
        Records expected;
        // Refers to the snapshot, while the next line refers to the live store that the save
        // writes.
        const standin::ValueStore& before = test.shared != 0 ? m_Before.second : m_Before.first;
        const standin::ValueStore& after = test.shared != 0 ? host.sharedStore : host.userStore;
        const auto& found = before.values.at("VlWMarkData").bytes;
        // Cuts the stored bytes into records by copying, since a byte buffer cannot be used as
        // records directly.
        for (size_t offset = 0; offset < found.size(); offset += sizeof(WMSettingsRecord))
            std::memcpy(&expected.emplace_back(), &found[offset], sizeof(WMSettingsRecord));
        expected.push_back(Mark(L"New"));

        EXPECT_TRUE(list.SaveToRegistry());
        EXPECT_EQ(after, StoreOf(expected));
        EXPECT_TRUE(list.SaveToRegistry());
        EXPECT_EQ(after, StoreOf(expected));
    }
}

// The user's list usually holds the predefined watermarks too, some of them made their own. Those that stood in for
// it give way to them in their places, with what the user changed of them laid over them.
TEST_F(ListProtection, PredefinedWatermarksThatStoodInGiveWayToTheUsersOwn) {
    Records stored(kPredefinedNames.size());
    // Fills one record for each predefined name, so the vector has to have that size beforehand.
    list.BuildPredefined(stored.data());
    CopyToField(stored[2].Text, L"Not final");
    stored[2].Size = 33;
    stored.push_back(Mark(L"Mine"));
    host.sharedStore = {};
    const struct {
        const char* change;
        std::function<void()> make;
        Records expected;
    } cases[] = {
        {"a new watermark", [this] { Add(Mark(L"New")); },
         [&] {
             Records records = stored;
             records.push_back(Mark(L"New"));
             return records;
         }()},
        {"an edit of a stand-in", [this] { list.GetNodeByIndex(2)->Settings.SetNumber(kItemSize, 50); },
         [&] {
             Records records = stored;
             records[2].Size = 50;
             return records;
         }()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        Put(host.userStore, stored);
        int reads = 0;
        host.onCall = [&](std::string_view slot) { return slot == "GetUserStoreValue" && ++reads <= 2; };
        ASSERT_TRUE(list.LoadFromRegistry());
        host.onCall = nullptr;
        // The user's own watermark must be missing here, or the load did not fail as intended.
        ASSERT_EQ(ListedNames(), kPredefinedNames);

        test.make();
        EXPECT_TRUE(list.SaveToRegistry());
        EXPECT_EQ(host.userStore, StoreOf(test.expected));
        EXPECT_TRUE(list.SaveToRegistry());
        EXPECT_EQ(host.userStore, StoreOf(test.expected));

        ASSERT_TRUE(list.LoadFromRegistry());
        Names names = kPredefinedNames;
        names.emplace_back(L"Mine");
        if (test.expected.size() > stored.size())
            names.emplace_back(L"New");
        EXPECT_EQ(ListedNames(), names);
        EXPECT_STREQ(list.FindRecordByName(L"DRAFT")->Text, L"Not final");
        EXPECT_EQ(list.FindRecordByName(L"DRAFT")->Size, test.expected[2].Size);
    }
}

TEST_F(ListProtection, ALoadThatStopsHalfWayKeepsTheRest) {
    WMSettingsRecord diagonal = Mark(L"Diagonal");
    diagonal.AngleFromDiagonal = 1;
    Put(host.userStore, {Mark(L"First"), diagonal, Mark(L"Third")});
    // The second record follows the page diagonal and needs the paper for its angle. The load
    // stops there and returns false with just the first record listed. The refusal also lasts
    // through the save.
    Refuse("GetPaperRecord");
    EXPECT_FALSE(list.LoadFromRegistry());
    EXPECT_EQ(ListedNames(), Names{L"First"});

    Add(Mark(L"New"));
    list.SaveToRegistry();
    // The two records that were not reached keep their places and bytes, and the new one goes
    // behind them.
    EXPECT_EQ(host.userStore, StoreOf({Mark(L"First"), diagonal, Mark(L"Third"), Mark(L"New")}));
    EXPECT_EQ(host.sharedStore, m_Before.second);
}

// The colour text stays Black as Mark wrote it; a test that needs a matching text sets it. A
// COLORREF has red in its low byte, so 0x0000FF is red and 0xFF0000 blue.
WMSettingsRecord Colored(std::wstring_view name, COLORREF color, uint32_t nameId) {
    WMSettingsRecord record = Mark(name);
    record.Color = color;
    record.ColorNameId = nameId;
    return record;
}

TEST_F(ListProtection, WhatFitsAWatermarkToAGrayPrinterStaysOnIt) {
    WMSettingsRecord faceless = Colored(L"Faceless", 0xFF0000, IDS_COLOR_BLUE);
    CopyToField(faceless.FontFace, "Nowhere Sans");
    WMSettingsRecord diagonal = Mark(L"Diagonal");
    diagonal.AngleFromDiagonal = diagonal.Centered = 1;
    Put(host.userStore, {Colored(L"Red", 0x0000FF, IDS_COLOR_RED), faceless, diagonal});
    Put(host.sharedStore, {Colored(L"Shared red", 0x0000FF, IDS_COLOR_RED)});
    const auto stored = Stores();

    // Output turns grey in two ways, by the device itself or by the driver setting on a colour
    // device.
    const std::function<void(standin::DriverHost&)> grayOutputs[] = {
        [](standin::DriverHost& gray) { gray.SetMonochrome(); },
        [](standin::DriverHost& gray) { gray.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome; },
    };
    for (const auto& makeGray : grayOutputs) {
        SCOPED_TRACE(&makeGray - grayOutputs);
        standin::DriverHost gray;
        makeGray(gray);
        std::tie(gray.userStore, gray.sharedStore) = stored;
        CWMarkLinkFromToReg grayList{&gray.Settings(), nullptr, &gray};
        ASSERT_TRUE(grayList.LoadFromRegistry());
        // These checks prove that the load really altered what is shown. Otherwise the unchanged
        // stores below would prove nothing.
        ASSERT_EQ(grayList.FindRecordByName(L"Red")->Color, 0x4D4D4DU);
        ASSERT_EQ(grayList.FindRecordByName(L"Shared red")->Color, 0x4D4D4DU);
        ASSERT_STRNE(grayList.FindRecordByName(L"Faceless")->FontFace, "Nowhere Sans");
        grayList.SaveToRegistry();
        EXPECT_EQ(std::pair(gray.userStore, gray.sharedStore), stored);

        // The colour printer now reads what the grey one left behind, and the original colours
        // have to come back.
        std::tie(host.userStore, host.sharedStore) = std::pair(gray.userStore, gray.sharedStore);
        ASSERT_TRUE(list.LoadFromRegistry());
        for (const wchar_t* name : {L"Red", L"Shared red"}) {
            EXPECT_EQ(list.FindRecordByName(name)->Color, 0x0000FFU) << name;
            EXPECT_EQ(list.FindRecordByName(name)->ColorNameId, static_cast<uint32_t>(IDS_COLOR_RED)) << name;
        }
        EXPECT_EQ(list.FindRecordByName(L"Faceless")->Color, 0xFF0000U);

        // What the user changes is stored, and only that.
        grayList.FindNodeByName(L"Faceless")->Settings.SetNumber(kItemSize, 99);
        grayList.SaveToRegistry();
        // The face that this machine lacks must still be stored, not its substitute. The stores
        // were copied before the loop, so the second round starts again from size 72.
        faceless.Size = 99;
        EXPECT_EQ(gray.userStore, StoreOf({Colored(L"Red", 0x0000FF, IDS_COLOR_RED), faceless, diagonal}));
    }
}

// On a colour printer whose output is grey, and in either store.
TEST_F(ListProtection, AnEditIsLaidOverTheStoredRecordItemByItem) {
    host.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome;
    WMSettingsRecord stored = Colored(L"Red", 0x0000FF, IDS_COLOR_RED);
    CopyToField(stored.ColorName, L"Red");
    CopyToField(stored.FontFace, "Nowhere Sans");
    // The load works out the angle from the paper. Unless the angle is edited, the stored 5 has to
    // survive, whatever the node shows.
    stored.AngleFromDiagonal = stored.Centered = 1;
    stored.Angle = 5;
    const struct {
        const char* edit;
        std::function<void(WMSettingsRecord&)> make;
        std::function<void(WMSettingsRecord&, const WMSettingsRecord&)> expect;
    } cases[] = {
        {"size", [](WMSettingsRecord& mark) { mark.Size = 50; },
         [](WMSettingsRecord& expected, const WMSettingsRecord&) { expected.Size = 50; }},
        // An angle of the user's own no longer follows the paper.
        {"angle", [](WMSettingsRecord& mark) { mark.Angle = 30; },
         [](WMSettingsRecord& expected, const WMSettingsRecord& node) {
             expected.Angle = 30;
             expected.AngleFromDiagonal = node.AngleFromDiagonal;
         }},
        {"colour",
         [](WMSettingsRecord& mark) {
             mark.Color = 0x1A1A1A;
             mark.ColorNameId = IDS_GRAY_90;
         },
         [](WMSettingsRecord& expected, const WMSettingsRecord& node) {
             expected.Color = 0x1A1A1A;
             expected.ColorNameId = IDS_GRAY_90;
             // The case sets the colour and its id but no text, so the text expected in the store
             // is the one the node has after the save.
             std::ranges::copy(node.ColorName, expected.ColorName);
         }},
        {"face", [](WMSettingsRecord& mark) { CopyToField(mark.FontFace, "Liberation Serif"); },
         [](WMSettingsRecord& expected, const WMSettingsRecord&) {
             CopyToField(expected.FontFace, "Liberation Serif");
         }},
    };
    for (const uint8_t shared : {0, 1}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::Message() << test.edit << (shared != 0 ? " shared" : ""));
            standin::ValueStore& store = shared != 0 ? host.sharedStore : host.userStore;
            host.userStore = host.sharedStore = {};
            Put(store, {stored});
            ASSERT_TRUE(list.LoadFromRegistry());
            WMSettingsRecord& node = *list.FindRecordByName(L"Red");
            ASSERT_EQ(node.Color, 0x4D4D4DU);
            // Writes to the record directly and not through SetNumber, so the save can learn of
            // the edit only from the record's content.
            test.make(node);
            list.SaveToRegistry();
            WMSettingsRecord expected = stored;
            test.expect(expected, node);
            EXPECT_EQ(store, StoreOf({expected}));
        }
    }
}

// A colour device whose output is grey: the predefined watermarks are made light grey, and shown dark grey.
TEST_F(ListProtection, WhatASaveWroteIsStoredAgainAsItWasWritten) {
    host.userStore = host.sharedStore = {};
    host.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome;
    ASSERT_TRUE(list.LoadFromRegistry());
    // Nothing has been saved by hand yet: with both stores empty the load wrote the predefined
    // watermarks itself. This reads them as stored, without the fitting that a load into the list
    // does.
    Records expected = ReadStoredList(host, ValueStoreKind::User).Records;
    ASSERT_EQ(expected.size(), kPredefinedNames.size());
    // The store has 0xC8C8C8 where the list shows 0x4D4D4D, so a save that wrote the shown colour
    // would be noticed.
    ASSERT_EQ(expected[2].Color, 0xC8C8C8U);
    ASSERT_EQ(list.FindRecordByName(L"DRAFT")->Color, 0x4D4D4DU);

    const WMSettingsRecord red = Colored(L"Red", 0x0000FF, IDS_COLOR_RED);
    Add(red);
    list.SaveToRegistry();
    expected.push_back(red);
    EXPECT_EQ(ReadStoredList(host, ValueStoreKind::User).Records, expected);

    // Shown on a grey page, the new watermark turns grey; another change makes the list be stored again.
    list.NormalizeColors();
    ASSERT_EQ(list.FindRecordByName(L"Red")->Color, 0x4D4D4DU);
    Add(Mark(L"Other"));
    list.SaveToRegistry();
    expected.push_back(Mark(L"Other"));
    // The red record must still be stored as 0x0000FF, although the node had turned grey before
    // this save.
    EXPECT_EQ(ReadStoredList(host, ValueStoreKind::User).Records, expected);
}

// Fitting in place would lose the red on a grey setting, and the diagonal on a fixed angle. A watermark that no store
// holds yet is stored as the user chose it too.
TEST_F(ListProtection, ARefitStartsFromWhatTheUserChose) {
    WMSettingsRecord red = Colored(L"Red", 0x0000FF, IDS_COLOR_RED);
    CopyToField(red.ColorName, L"Red");
    red.AngleFromDiagonal = 1;
    Put(host.userStore, {red});
    host.sharedStore = {};
    ASSERT_TRUE(list.LoadFromRegistry());
    const WMSettingsRecord newRed = Colored(L"New red", 0x0000FF, IDS_COLOR_RED);
    Add(newRed);
    list.FindNodeByName(L"Red")->Settings.SetNumber(kItemSize, 50);

    const struct {
        bool gray;
        COLORREF color;
        // Turning the sheet swaps its sides, so the two diagonal angles add up to 90: 35 in
        // landscape and 55 in portrait.
        int32_t angle;
    } rounds[] = {{true, 0x4D4D4D, 35}, {false, 0x0000FF, 55}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.gray);
        host.Settings().ColorSetting = round.gray ? DriverSettingsRecord::kColorSettingMonochrome : 0;
        host.SetLandscape(round.gray);
        // The second round must bring back 0x0000FF after the first showed 0x4D4D4D, which works
        // only if the chosen colour is kept apart from the shown one. The edited size of 50 has to
        // survive both rounds.
        list.RefitToMachine();
        const WMSettingsRecord& node = *list.FindRecordByName(L"Red");
        EXPECT_EQ(std::tuple(node.Color, node.Angle, node.Size), std::tuple(round.color, round.angle, 50U));
        EXPECT_EQ(list.FindRecordByName(L"New red")->Color, round.color);
        EXPECT_TRUE(list.SaveToRegistry());
        red.Size = 50;
        // Of all that changed on the node, only the size reaches the store; the fitted colour and
        // angle do not.
        EXPECT_EQ(host.userStore, StoreOf({red, newRed}));
    }
}

TEST_F(ListProtection, ACountThatLeavesRecordsOfAByteOrTwoIsNoList) {
    std::vector<uint8_t> data(2 * 900);
    const WMSettingsRecord records[] = {Mark(L"Mine"), Mark(L"Twin", 10)};
    for (size_t index = 0; index < 2; ++index)
        std::memcpy(&data[index * 900], &records[index], 900);
    host.userStore.Set("VlWMarkData", REG_BINARY, data.data(), data.size());
    // 1800 bytes under a count of 900 divide evenly into two bytes a record, so a check for a
    // remainder alone would accept this as a list.
    host.userStore.SetNumber("VlWMarkCount", 900);
    m_Before = Stores();
    ASSERT_TRUE(list.LoadFromRegistry());
    EXPECT_THAT(ListedNames(), testing::IsSupersetOf(kPredefinedNames));
    list.SaveToRegistry();
    EXPECT_EQ(Stores(), m_Before);
}

TEST_F(ListProtection, NeitherAnUnloadedListNorBlankPredefinedOnesAreStored) {
    // Nothing has been loaded yet, so the empty list says nothing about the stores and must not be
    // written over them.
    list.SaveToRegistry();
    list.LoadFromRegistry();
    // Emptying the list in memory is no deletion by the user, so the save after it leaves both
    // stores as they were.
    list.RemoveAll();
    list.SaveToRegistry();
    EXPECT_EQ(Stores(), m_Before);

    host.userStore = host.sharedStore = {};
    Refuse("GetDevMode");
    EXPECT_TRUE(list.LoadFromRegistry());
    // Without the device mode the load still succeeds, but its four predefined watermarks have
    // empty names. Neither the load nor the save may store them.
    EXPECT_EQ(ListedNames(), Names(4));
    list.SaveToRegistry();
    EXPECT_THAT(host.userStore.values, testing::IsEmpty());
}

}  // namespace
