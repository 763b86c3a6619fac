#include "tests/store/list_fixture.h"

namespace {

using ListEditing = ListFixture;

TEST_F(ListEditing, FindsUpdatesAndDeletesWithoutMovingOtherNodes) {
    Put(host.userStore, {Mark(L"First"), Mark(L""), Mark(L"Third")});
    ASSERT_TRUE(list.LoadFromRegistry());
    WMListNode* third = list.GetNodeByIndex(2);
    ASSERT_NE(Add(Mark(L"Fourth"), 1), nullptr);

    EXPECT_EQ(list.FindNodeByName(L"THIRD"), third);
    EXPECT_EQ(list.GetFlagByName(L"fourth"), 1);
    // The second node does have an empty name, yet a search for it finds nothing, while the delete
    // by that same name below succeeds.
    EXPECT_EQ(list.FindNodeByName(L""), nullptr);
    EXPECT_EQ(list.GetNodeByIndex(4), nullptr);
    EXPECT_EQ(list.GetNodeByIndex(-1), nullptr);
    EXPECT_EQ(Update(L"Fifth", Mark(L"Fifth")), nullptr);
    EXPECT_FALSE(list.DeleteByName(L"Fifth"));

    EXPECT_TRUE(list.DeleteByName(L""));
    EXPECT_TRUE(list.DeleteByIndex(0));
    EXPECT_TRUE(list.DeleteByName(L"FOURTH"));
    // The update works in place: the pointer taken before the edits stays valid, and the shared
    // flag goes from 0 to 1.
    EXPECT_EQ(Update(L"third", Mark(L"Renamed"), 1), third);
    Add(Mark(L"Last"));
    EXPECT_EQ(ListedNames(), (Names{L"Renamed", L"Last"}));
    EXPECT_EQ(third->FromSharedStore, 1);

    CNameArray array;
    list.FillArray(&array);
    EXPECT_EQ(array.GetCount(), 2U);
    EXPECT_EQ(array.GetItem(0), third->Settings.GetRecord());
    EXPECT_EQ(array.GetItem(1), list.FindRecordByName(L"last"));
}

TEST_F(ListEditing, KnowsWhetherChangesAreStored) {
    const std::function<void()> changes[] = {
        [this] { Add(Mark(L"Mine")); },
        [this] { Update(L"Mine", Mark(L"Ours"), 1); },
        [this] { list.DeleteByName(L"Ours"); },
    };
    list.LoadFromRegistry();
    for (const auto& change : changes) {
        EXPECT_FALSE(list.HasUnsavedChanges());
        change();
        EXPECT_TRUE(list.HasUnsavedChanges());
        list.SaveToRegistry();
    }

    Add(Mark(L"Mine"));
    // A save that cannot open the store must keep the change marked; the load after it drops the
    // change.
    Refuse("GetUserStoreKey");
    list.SaveToRegistry();
    EXPECT_TRUE(list.HasUnsavedChanges());
    list.LoadFromRegistry();
    EXPECT_FALSE(list.HasUnsavedChanges());
}

TEST_F(ListEditing, ResetAppendsThePredefinedOnceThereIsAHead) {
    EXPECT_FALSE(list.ResetToPredefined());
    Put(host.userStore, {Mark(L"Mine")});
    list.LoadFromRegistry();
    list.DeleteByIndex(0);
    list.SetNoAutoSave(0);
    const standin::ValueStore stored = host.userStore;
    Refuse("GetPaperRecord");
    EXPECT_FALSE(list.ResetToPredefined());
    EXPECT_EQ(list.GetCount(), 0U);
    EXPECT_EQ(host.userStore, stored);

    host.onCall = nullptr;
    EXPECT_TRUE(list.ResetToPredefined());
    EXPECT_EQ(ListedNames(), kPredefinedNames);
    EXPECT_EQ(host.userStore, StoreOf(Listed()));
}

TEST(NameArray, InsertsAtAnIndexOrAtTheEnd) {
    WMSettingsRecord records[3];
    CNameArray array;
    EXPECT_EQ(array.InsertAt(&records[0], 0, 0), 0U);
    EXPECT_EQ(array.InsertAt(&records[1], 1, 9), 1U);
    EXPECT_EQ(array.InsertAt(&records[2], 1, -1), 2U);
    // An index in use is overwritten, not shifted: slot 0 gets kind 5 and three items remain. The
    // result is the count before the call, here 3.
    EXPECT_EQ(array.InsertAt(&records[0], 5, 0), 3U);
    for (uint32_t index = 0; index < 3; ++index) {
        EXPECT_EQ(array.GetItem(index), &records[index]);
        EXPECT_EQ(array.GetKind(index), index == 0 ? 5U : 0U);
    }
    EXPECT_EQ(array.GetItem(3), nullptr);
}

}  // namespace
