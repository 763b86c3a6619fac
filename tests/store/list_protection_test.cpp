// A save must not cost the user a watermark that the list did not show.

#include "store/default_watermarks.h"
#include "tests/store/list_fixture.h"

namespace {

class ListProtection : public ListFixture {
protected:
    ListProtection() {
        list.SetNoAutoSave(0);
        Put(host.userStore, {Mark(L"Mine"), Mark(L"Twin", 10)});
        Put(host.sharedStore, {Mark(L"TWIN", 20), Mark(L"Ours")});
        m_Before = Stores();
    }

    std::pair<standin::ValueStore, standin::ValueStore> Stores() const { return {host.userStore, host.sharedStore}; }

    void LoadWithoutTheUsersList() {
        host.userStore.SetNumber("VlWMarkCount", 2 * sizeof(WMSettingsRecord) + 1);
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
        host.userStore = m_Before.first;
        list.LoadFromRegistry();
        EXPECT_EQ(ListedNames(), (Names{L"Mine", L"Twin", L"Ours"}));
        change();
        list.SaveToRegistry();
        EXPECT_EQ(host.sharedStore, m_Before.second);
    }
    list.LoadFromRegistry();
    EXPECT_EQ(ListedNames(), (Names{L"Mine", L"TWIN", L"Ours"}));
}

TEST_F(ListProtection, AHiddenSharedRecordDoesNotHideANewOneOfItsName) {
    list.LoadFromRegistry();
    list.DeleteByName(L"Twin");
    Add(Mark(L"twin", 30), 1);
    list.SaveToRegistry();
    EXPECT_EQ(host.sharedStore, StoreOf({Mark(L"Ours"), Mark(L"twin", 30), Mark(L"TWIN", 20)}));
}

TEST_F(ListProtection, NoFailedReadLeadsToAnOverwrite) {
    for (const std::string_view reader : {"GetUserStoreValue", "GetSharedValue"}) {
        // One bit for each read of a load: the count, the size and the data.
        for (uint32_t failures = 1; failures < 8; ++failures) {
            int call = 0;
            host.onCall = [&](std::string_view slot) { return slot == reader && HasAny(failures, Bit(call++)); };
            ASSERT_TRUE(list.LoadFromRegistry());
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
        if (slot == "GetUserStoreValue" && ++reads == 3)
            Put(host.userStore, {Mark(L"Written meanwhile")});
        return false;
    };
    list.LoadFromRegistry();
    list.SaveToRegistry();
    EXPECT_EQ(host.userStore, StoreOf({Mark(L"Written meanwhile")}));
}

TEST_F(ListProtection, ShowingTheListIsNoChange) {
    host.info.State |= HostInfoRecord::kStateNoColor;
    LoadWithoutTheUsersList();
    EXPECT_THAT(ListedNames(), testing::IsSupersetOf(kPredefinedNames));

    host.info.State = 0;
    host.language = LANG_JAPANESE;
    list.NormalizeColors();
    list.ApplyDevicePalette();
    RetitlePredefined(*list.GetNodeByIndex(1)->Settings.GetRecord(), &host, 1);
    list.GetNodeByIndex(1)->Settings.SetText(kItemColorName, L"Hellgrau");
    list.GetHead()->Settings.SetDefaults(&host, &host.Settings());
    Add(Mark(L"For the other store"), 1);
    list.SaveToRegistry();
    EXPECT_EQ(host.userStore, m_Before.first);
}

TEST_F(ListProtection, AChangeIsStoredOverAnUnreadableList) {
    const std::function<void()> changes[] = {
        [this] { Add(Mark(L"New")); },
        [this] { list.GetNodeByIndex(2)->Settings.SetNumber(kItemAngle, 10); },
    };
    host.sharedStore = {};
    for (const auto& change : changes) {
        LoadWithoutTheUsersList();
        change();
        list.SaveToRegistry();
        EXPECT_EQ(host.userStore, StoreOf(Listed()));
    }
}

TEST_F(ListProtection, ALoadThatStopsHalfWayKeepsTheRest) {
    WMSettingsRecord diagonal = Mark(L"Diagonal");
    diagonal.AngleFromDiagonal = 1;
    Put(host.userStore, {Mark(L"First"), diagonal, Mark(L"Third")});
    Refuse("GetPaperRecord");
    EXPECT_FALSE(list.LoadFromRegistry());
    EXPECT_EQ(ListedNames(), Names{L"First"});

    Add(Mark(L"New"));
    list.SaveToRegistry();
    EXPECT_EQ(host.userStore, StoreOf({Mark(L"First"), diagonal, Mark(L"Third"), Mark(L"New")}));
    EXPECT_EQ(host.sharedStore, m_Before.second);
}

TEST_F(ListProtection, NeitherAnUnloadedListNorBlankPredefinedOnesAreStored) {
    list.SaveToRegistry();
    list.LoadFromRegistry();
    list.RemoveAll();
    list.SaveToRegistry();
    EXPECT_EQ(Stores(), m_Before);

    host.userStore = host.sharedStore = {};
    Refuse("GetDevMode");
    EXPECT_TRUE(list.LoadFromRegistry());
    EXPECT_EQ(ListedNames(), Names(4));
    list.SaveToRegistry();
    EXPECT_THAT(host.userStore.values, testing::IsEmpty());
}

}  // namespace
