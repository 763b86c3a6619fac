#include <random>

#include "tests/store/list_fixture.h"
#include "tests/support/guarded_buffer.h"

namespace {

using ListStorage = ListFixture;

WMSettingsRecord Predefined(std::wstring_view name, std::wstring_view text, uint32_t textId, uint32_t size,
                            uint32_t style) {
    WMSettingsRecord record = Mark(name, size);
    CopyToField(record.Text, text);
    CopyToField(record.FontFace, "Arial");
    CopyToField(record.ColorName, L"Light gray");
    record.TextStringId = textId;
    record.Style = style;
    record.Color = record.CustomColor = 0xC8C8C8;
    record.ColorNameId = 1871;
    record.Reserved296 = 2;
    record.Angle = 55;
    record.Copies = 1;
    record.AnchorAtCenter = record.Reserved334 = record.IsPredefined = 1;
    std::ranges::fill(record.CustomColors, 0xFFFFFF);
    return record;
}

TEST_F(ListStorage, StartsWithThePredefinedFourAndStoresThemOnlyWhenAllowed) {
    const Records predefined = {
        Predefined(L"CONFIDENTIAL 1", L"CONFIDENTIAL", 1910, 120, 0),
        Predefined(L"CONFIDENTIAL 2", L"CONFIDENTIAL", 1910, 100, 2),
        Predefined(L"DRAFT", L"DRAFT", 1911, 150, 4),
        Predefined(L"COPY", L"COPY", 1913, 180, 4),
    };
    ASSERT_TRUE(list.LoadFromRegistry());
    EXPECT_EQ(Listed(), predefined);
    EXPECT_THAT(host.userStore.values, testing::IsEmpty());

    list.SetNoAutoSave(0);
    ASSERT_TRUE(list.LoadFromRegistry());
    standin::ValueStore expected = StoreOf(predefined);
    expected.SetNumber("VlPredefWMarkReverse", 1);
    EXPECT_EQ(host.userStore, expected);
    EXPECT_THAT(host.sharedStore.values, testing::IsEmpty());
}

TEST_F(ListStorage, ThePredefinedFollowTheLanguageAndTheDevice) {
    host.info.LanguageOverrideOn = 1;
    host.info.LanguageOverride = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    host.SetMonochrome();
    host.SetLandscape(true);
    list.LoadFromRegistry();
    EXPECT_EQ(ListedNames(), (Names{L"CONFIDENTIAL", L"INTERNAL", L"DRAFT", L"COPY"}));
    const Records records = Listed();
    EXPECT_EQ(records[1].TextStringId, 1914U);
    EXPECT_STREQ(records[1].FontFace, "MS PGothic");
    EXPECT_EQ(records[1].Angle, 35);
    EXPECT_EQ(records[2].Color, 0x4D4D4DU);
    EXPECT_EQ(records[3].Color, 0xB3B3B3U);
}

TEST_F(ListStorage, FitsTheUsersRecordsToThisMachineButNotTheSharedOnes) {
    WMSettingsRecord mine = Mark(L"Mine");
    mine.AngleFromDiagonal = mine.Centered = 1;
    CopyToField(mine.FontFace, "LIBERATION SANS");
    WMSettingsRecord ours = mine;
    CopyToField(ours.Name, L"Ours");
    Put(host.userStore, {mine, Mark(L"Sound")});
    Put(host.sharedStore, {ours});
    ASSERT_TRUE(list.LoadFromRegistry());

    WMSettingsRecord fitted = Mark(L"Mine");
    fitted.Angle = 55;
    CopyToField(fitted.FontFace, "Arial");
    EXPECT_EQ(Listed(), (Records{fitted, Mark(L"Sound"), ours}));

    list.SaveToRegistry();
    const standin::ValueStore saved = host.userStore;
    list.LoadFromRegistry();
    list.SaveToRegistry();
    EXPECT_EQ(host.userStore, saved);
    EXPECT_EQ(host.sharedStore, StoreOf({ours}));
}

TEST_F(ListStorage, ReadsRecordsOfOtherLengths) {
    for (const size_t length : {900, 1000}) {
        Records expected = {Mark(L"A"), Mark(L"B")};
        std::vector<uint8_t> data(2 * length, 0xEE);
        for (size_t index = 0; index < 2; ++index) {
            expected[index].ImageIntensity = length > sizeof(WMSettingsRecord) ? 40 : 0;
            std::memcpy(&data[index * length], &expected[index], std::min(length, sizeof(WMSettingsRecord)));
        }
        host.userStore.SetNumber("VlWMarkCount", 2);
        host.userStore.Set("VlWMarkData", REG_BINARY, data.data(), data.size());
        ASSERT_TRUE(list.LoadFromRegistry());
        EXPECT_EQ(Listed(), expected) << length;
    }
}

TEST_F(ListStorage, ReadsWholeRecordsAfterASaveThatWroteOnlyOneOfItsTwoValues) {
    const Records stored = {Mark(L"A"), Mark(L"B"), Mark(L"C")};
    for (const uint32_t count : {2, 4}) {
        Put(host.userStore, stored);
        host.userStore.SetNumber("VlWMarkCount", count);
        ASSERT_TRUE(list.LoadFromRegistry());
        EXPECT_EQ(Listed(), stored) << count;
    }
}

TEST(StoredList, WholeRecordsOverruleTheCountButRecordsShorterThanANameAreNoList) {
    const struct {
        size_t size;
        uint32_t count;
        StoredListState state;
        size_t records;
    } cases[] = {
        {1800, 900, StoredListState::Unreadable, 0}, {1800, 23, StoredListState::Unreadable, 0},
        {1600, 21, StoredListState::Unreadable, 0},  {1600, 20, StoredListState::Read, 20},
        {1800, 2, StoredListState::Read, 2},         {2 * 948, 900, StoredListState::Read, 2},
        {2 * 948, 5000, StoredListState::Read, 2},   {1800, 5000, StoredListState::Unreadable, 0},
    };
    for (const auto& test : cases) {
        const std::vector<uint8_t> data(test.size);
        const StoredList split = SplitStoredList(data, test.count);
        EXPECT_EQ(split.State, test.state) << test.size << ' ' << test.count;
        EXPECT_EQ(split.Records.size(), test.records) << test.size << ' ' << test.count;
    }
}

TEST_F(ListStorage, SavesEachWatermarkToItsOwnStore) {
    Put(host.userStore, {Mark(L"Mine")});
    Put(host.sharedStore, {Mark(L"Ours")});
    list.LoadFromRegistry();
    Add(Mark(L"Also ours"), 1);
    Add(Mark(L"Also mine"), 0);
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(host.userStore, StoreOf({Mark(L"Mine"), Mark(L"Also mine")}));
    EXPECT_EQ(host.sharedStore, StoreOf({Mark(L"Ours"), Mark(L"Also ours")}));

    list.DeleteByName(L"Ours");
    list.DeleteByName(L"Also ours");
    host.userStoreReadOnly = true;
    host.onCall = [](std::string_view slot) {
        EXPECT_NE(slot, "SetUserValueInKey");
        return false;
    };
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(host.sharedStore, StoreOf({}));
}

TEST_F(ListStorage, AnEmptiedListComesBackAsThePredefinedOne) {
    Put(host.userStore, {Mark(L"Mine")});
    list.LoadFromRegistry();
    list.DeleteByIndex(0);
    list.SaveToRegistry();
    list.LoadFromRegistry();
    EXPECT_EQ(ListedNames(), kPredefinedNames);
}

void Damage(standin::ValueStore& store, std::mt19937& random) {
    std::vector<uint8_t>& data = store.values["VlWMarkData"].bytes;
    for (uint32_t runs = random() % 6; runs > 0; --runs) {
        const size_t start = random() % data.size();
        const size_t length = std::min<size_t>(random() % 2 == 0 ? 1 : random() % 700, data.size() - start);
        std::memset(&data[start], static_cast<int>(random() % 256), length);
    }
    if (random() % 4 == 0)
        data.resize(random() % 3000);
    if (random() % 4 == 0)
        store.SetNumber("VlWMarkCount", random() % 2 == 0 ? random() % 12 : random());
    if (random() % 16 == 0)
        store.values["VlWMarkCount"].bytes.resize(random() % 8);
}

// The records of a damaged store, read from a copy of its data that ends at a guard page.
void SplitAtAGuardPage(standin::ValueStore& store) {
    const std::vector<uint8_t>& countBytes = store.values["VlWMarkCount"].bytes;
    uint32_t count = 0;
    std::memcpy(&count, countBytes.data(), std::min(countBytes.size(), sizeof count));
    const GuardedBuffer data{store.values["VlWMarkData"].bytes};
    const StoredList split = SplitStoredList(data.Bytes(), count);
    if (split.State == StoredListState::Read)
        EXPECT_LE(split.Records.size(), data.Bytes().size());
    else
        EXPECT_THAT(split.Records, testing::IsEmpty());
}

TEST_F(ListStorage, SurvivesDamagedStores) {
    std::mt19937 random{1};
    for (int round = 0; round < 10000; ++round) {
        for (standin::ValueStore* store : {&host.userStore, &host.sharedStore}) {
            Put(*store, {Mark(L"A"), Mark(random() % 2 == 0 ? L"B" : L"C")});
            Damage(*store, random);
            SplitAtAGuardPage(*store);
        }
        ASSERT_TRUE(list.LoadFromRegistry()) << round;
        for (const WMSettingsRecord& record : Listed()) {
            ASSERT_TRUE(IsTerminated(record.Name) && IsTerminated(record.Text) && IsTerminated(record.FontFace) &&
                        IsTerminated(record.ColorName) && IsTerminated(record.ImagePath))
                << round;
        }
        ASSERT_TRUE(list.SaveToRegistry()) << round;
    }
}

}  // namespace
