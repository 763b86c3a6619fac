// Others write the same stores: another user's page on the shared one, the same user's other sheet on either. A save
// keeps what they stored meanwhile.

#include <functional>
#include <tuple>

#include "tests/store/list_fixture.h"

namespace {

using Look = std::vector<std::tuple<std::wstring, uint32_t, uint32_t>>;  // name, size, style

Look LookOf(const standin::ValueStore& store) {
    Records records(store.values.at("VlWMarkData").bytes.size() / sizeof(WMSettingsRecord));
    std::memcpy(records.data(), store.values.at("VlWMarkData").bytes.data(), records.size() * sizeof(WMSettingsRecord));
    Look look;
    for (const WMSettingsRecord& record : records)
        look.emplace_back(record.Name, record.Size, record.Style);
    uint32_t count = 0;
    uint32_t size = sizeof count;
    EXPECT_TRUE(store.Get("VlWMarkCount", &count, &size));
    EXPECT_EQ(count, records.size());
    return look;
}

class ListMerge : public ListFixture {
protected:
    standin::ValueStore& Store(uint8_t shared) { return shared != 0 ? host.sharedStore : host.userStore; }

    // Loads, changes and saves as a page does.
    void Change(CWMarkLinkFromToReg& list, const std::function<void(CWMarkLinkFromToReg&)>& change) {
        ASSERT_TRUE(list.LoadFromRegistry());
        change(list);
        EXPECT_TRUE(list.SaveToRegistry());
    }

    CWMarkLinkFromToReg other{&host.Settings(), nullptr, &host};
};

TEST_F(ListMerge, ASaveKeepsWhatAnotherWriterStoredMeanwhile) {
    using Edit = std::function<void(CWMarkLinkFromToReg&, uint8_t shared)>;
    const Edit edits = [](CWMarkLinkFromToReg& list, uint8_t) {
        list.FindNodeByName(L"B")->Settings.SetNumber(kItemStyle, 4);
    };
    const Edit adds = [](CWMarkLinkFromToReg& list, uint8_t shared) {
        const WMSettingsRecord record = Mark(L"New", 50);
        list.AddNode(&record, shared);
    };
    const Edit deletes = [](CWMarkLinkFromToReg& list, uint8_t) { list.DeleteByName(L"A"); };
    const Edit theyAdd = [](CWMarkLinkFromToReg& list, uint8_t shared) {
        const WMSettingsRecord record = Mark(L"Theirs", 40);
        list.AddNode(&record, shared);
    };
    const Edit theyEdit = [](CWMarkLinkFromToReg& list, uint8_t) {
        list.FindNodeByName(L"B")->Settings.SetNumber(kItemSize, 21);
    };
    const Edit theyDelete = [](CWMarkLinkFromToReg& list, uint8_t) { list.DeleteByName(L"C"); };
    const Edit theyDeleteTheEdited = [](CWMarkLinkFromToReg& list, uint8_t) { list.DeleteByName(L"B"); };

    const struct {
        const char* them;
        Edit theirs;
        const char* us;
        Edit ours;
        Look expected;
    } cases[] = {
        {"add", theyAdd, "edit", edits, {{L"A", 10, 0}, {L"B", 20, 4}, {L"C", 30, 0}, {L"Theirs", 40, 0}}},
        {"add",
         theyAdd,
         "add",
         adds,
         {{L"A", 10, 0}, {L"B", 20, 0}, {L"C", 30, 0}, {L"Theirs", 40, 0}, {L"New", 50, 0}}},
        {"add", theyAdd, "delete", deletes, {{L"B", 20, 0}, {L"C", 30, 0}, {L"Theirs", 40, 0}}},
        {"edit", theyEdit, "edit", edits, {{L"A", 10, 0}, {L"B", 21, 4}, {L"C", 30, 0}}},
        {"edit", theyEdit, "add", adds, {{L"A", 10, 0}, {L"B", 21, 0}, {L"C", 30, 0}, {L"New", 50, 0}}},
        {"edit", theyEdit, "delete", deletes, {{L"B", 21, 0}, {L"C", 30, 0}}},
        {"delete", theyDelete, "edit", edits, {{L"A", 10, 0}, {L"B", 20, 4}}},
        {"delete", theyDelete, "add", adds, {{L"A", 10, 0}, {L"B", 20, 0}, {L"New", 50, 0}}},
        {"delete", theyDelete, "delete", deletes, {{L"B", 20, 0}}},
        // What the user changed here outlives its deletion elsewhere.
        {"delete", theyDeleteTheEdited, "edit", edits, {{L"A", 10, 0}, {L"C", 30, 0}, {L"B", 20, 4}}},
    };
    for (const uint8_t shared : {0, 1}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string{shared != 0 ? "shared: " : "user: "} + test.them + ", " + test.us);
            host.userStore = host.sharedStore = {};
            Put(Store(shared), {Mark(L"A", 10), Mark(L"B", 20), Mark(L"C", 30)});
            ASSERT_TRUE(list.LoadFromRegistry());
            Change(other, [&](CWMarkLinkFromToReg& list) { test.theirs(list, shared); });
            test.ours(list, shared);
            EXPECT_TRUE(list.SaveToRegistry());
            EXPECT_EQ(LookOf(Store(shared)), test.expected);
            // Saved, the list is what the store holds, and saving again changes nothing.
            EXPECT_FALSE(list.HasUnstoredEdits());
            const standin::ValueStore saved = Store(shared);
            EXPECT_TRUE(list.SaveToRegistry());
            EXPECT_EQ(Store(shared), saved);
        }
    }
}

// The host says nothing of a refused write; the store then still holds what it held, or the records with the count
// of the list before them.
TEST_F(ListMerge, ARefusedWriteLeavesTheEditUnsavedUntilAWriteIsTaken) {
    const struct {
        const char* refused;
        uint8_t shared;
        int firstRefused;  // of that slot's calls: the data, the count, the data put back; -1: the count alone
        bool listWritten;
    } cases[] = {
        {"SetSharedValue", 1, 0, false},
        {"SetUserValueInKey", 0, 0, false},
        {"SetSharedValue", 1, 1, true},
        {"SetUserValueInKey", 0, 1, true},
        // Only the count: the records before go back.
        {"SetSharedValue", 1, -1, false},
        {"SetUserValueInKey", 0, -1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string{test.refused} + ", from call " + std::to_string(test.firstRefused));
        host.userStore = host.sharedStore = {};
        Put(Store(test.shared), {Mark(L"A", 10), Mark(L"B", 20)});
        const standin::ValueStore before = Store(test.shared);
        ASSERT_TRUE(list.LoadFromRegistry());
        list.FindNodeByName(L"A")->Settings.SetNumber(kItemSize, 11);
        Add(Mark(L"New", 50), test.shared);

        int calls = 0;
        host.onCall = [&](std::string_view slot) {
            if (slot != test.refused)
                return false;
            const int call = calls++;
            return test.firstRefused < 0 ? call == 1 : call >= test.firstRefused;
        };
        EXPECT_FALSE(list.SaveToRegistry());
        EXPECT_TRUE(list.HasUnstoredEdits());
        if (!test.listWritten) {
            EXPECT_EQ(Store(test.shared), before);
        } else {
            // The count was refused, and so were the records before it: these read as written, whatever the count
            // says.
            CWMarkLinkFromToReg reader{&host.Settings(), nullptr, &host};
            ASSERT_TRUE(reader.LoadFromRegistry());
            EXPECT_EQ(reader.FindRecordByName(L"A")->Size, 11U);
            EXPECT_NE(reader.FindRecordByName(L"New"), nullptr);
        }

        host.onCall = nullptr;
        EXPECT_TRUE(list.SaveToRegistry());
        EXPECT_FALSE(list.HasUnstoredEdits());
        EXPECT_EQ(LookOf(Store(test.shared)), (Look{{L"A", 11, 0}, {L"B", 20, 0}, {L"New", 50, 0}}));
    }
}

// The host answers a failed read as it answers for no value. A save asks again, and what it still cannot read it does
// not write over; only a store that fails so at a second save gets this list's part of it, so that the user can save.
TEST_F(ListMerge, AStoreThatFailsToAnswerIsAskedAgainAndNotWrittenOver) {
    for (const uint8_t shared : {0, 1}) {
        for (const bool failsAtTheLoad : {false, true}) {
            SCOPED_TRACE(std::to_string(shared) + (failsAtTheLoad ? ", also at the load" : ""));
            host.userStore = host.sharedStore = {};
            Put(Store(shared), {Mark(L"A", 10), Mark(L"B", 20), Mark(L"C", 30)});
            const char* reader = shared != 0 ? "GetSharedValue" : "GetUserStoreValue";
            // At the load the count; at the save the count and the size of the data, which is also what a store
            // without a list answers.
            int reads = 0;
            host.onCall = [&](std::string_view slot) { return failsAtTheLoad && slot == reader && ++reads == 1; };
            ASSERT_TRUE(list.LoadFromRegistry());
            if (failsAtTheLoad)
                Add(Mark(L"New", 50), shared);
            else
                list.FindNodeByName(L"B")->Settings.SetNumber(kItemStyle, 4);

            reads = 0;
            host.onCall = [&](std::string_view slot) { return slot == reader && ++reads <= 2; };
            EXPECT_TRUE(list.SaveToRegistry());
            host.onCall = nullptr;
            Look expected{{L"A", 10, 0}, {L"B", 20, failsAtTheLoad ? 0U : 4U}, {L"C", 30, 0}};
            if (failsAtTheLoad)
                expected.emplace_back(L"New", 50, 0);
            EXPECT_EQ(LookOf(Store(shared)), expected);
        }
    }
}

// The same for values that something took out of the store after the load.
TEST_F(ListMerge, AListWhoseValuesWentIsWrittenAgainOnlyAtTheSecondSave) {
    for (const uint8_t shared : {0, 1}) {
        SCOPED_TRACE(shared);
        host.userStore = host.sharedStore = {};
        Put(Store(shared), {Mark(L"A", 10), Mark(L"B", 20), Mark(L"C", 30)});
        ASSERT_TRUE(list.LoadFromRegistry());
        list.FindNodeByName(L"B")->Settings.SetNumber(kItemStyle, 4);
        Store(shared) = {};
        EXPECT_FALSE(list.SaveToRegistry());
        EXPECT_EQ(Store(shared), standin::ValueStore{});
        EXPECT_TRUE(list.HasUnstoredEdits());
        EXPECT_TRUE(list.SaveToRegistry());
        EXPECT_EQ(LookOf(Store(shared)), (Look{{L"A", 10, 0}, {L"B", 20, 4}, {L"C", 30, 0}}));
    }
}

// A watermark that takes the name of one in the other store moves there: the old one goes only once the new one is
// stored, so a refused write loses neither.
TEST_F(ListMerge, AWatermarkLeavesItsStoreOnlyOnceTheOtherHoldsIt) {
    Put(host.userStore, {Mark(L"Mine")});
    Put(host.sharedStore, {Mark(L"Ours", 40), Mark(L"Other")});
    ASSERT_TRUE(list.LoadFromRegistry());
    Add(Mark(L"Ours", 41), 0);
    ASSERT_TRUE(list.DeleteByIndex(1));
    Refuse("SetUserValueInKey");
    EXPECT_FALSE(list.SaveToRegistry());
    EXPECT_EQ(LookOf(host.sharedStore), (Look{{L"Ours", 40, 0}, {L"Other", 72, 0}}));

    host.onCall = nullptr;
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(LookOf(host.userStore), (Look{{L"Mine", 72, 0}, {L"Ours", 41, 0}}));
    EXPECT_EQ(LookOf(host.sharedStore), (Look{{L"Other", 72, 0}}));
}

// The user's store may hold two records of one name, which the list shows both.
TEST_F(ListMerge, RecordsOfOneNameAreToldApartByTheirBytes) {
    Put(host.userStore, {Mark(L"Twin", 10), Mark(L"Twin", 20)});
    ASSERT_TRUE(list.LoadFromRegistry());
    list.GetNodeByIndex(1)->Settings.SetNumber(kItemStyle, 4);
    Put(host.userStore, {Mark(L"Twin", 20)});
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(LookOf(host.userStore), (Look{{L"Twin", 20, 4}}));
}

// Both of the user's sheets make a watermark of one name: the later save's stands, and the store holds it once. The
// shared store shows only the first of a name, and keeps the other behind it.
TEST_F(ListMerge, TwoNewWatermarksOfOneNameAreOneInTheUsersStore) {
    for (const uint8_t shared : {0, 1}) {
        SCOPED_TRACE(shared);
        host.userStore = host.sharedStore = {};
        Put(Store(shared), {Mark(L"A", 10)});
        ASSERT_TRUE(list.LoadFromRegistry());
        Change(other, [&](CWMarkLinkFromToReg& other) {
            const WMSettingsRecord theirs = Mark(L"New", 40);
            other.AddNode(&theirs, shared);
        });
        Add(Mark(L"new", 50), shared);
        EXPECT_TRUE(list.SaveToRegistry());
        EXPECT_EQ(LookOf(Store(shared)), shared != 0 ? (Look{{L"A", 10, 0}, {L"new", 50, 0}, {L"New", 40, 0}})
                                                     : (Look{{L"A", 10, 0}, {L"new", 50, 0}}));
    }
}

// The page lists the stand-ins of a list that it could not read; a new watermark of a name that the list holds is no
// namesake that another writer added, and both stay.
TEST_F(ListMerge, ANewWatermarkReplacesNoRecordOfAListThatCouldNotBeRead) {
    Put(host.userStore, {Mark(L"Mine", 10), Mark(L"Other", 20)});
    int reads = 0;
    host.onCall = [&](std::string_view slot) { return slot == "GetUserStoreValue" && ++reads == 1; };
    ASSERT_TRUE(list.LoadFromRegistry());
    host.onCall = nullptr;
    Add(Mark(L"Mine", 50));
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(LookOf(host.userStore), (Look{{L"Mine", 10, 0}, {L"Other", 20, 0}, {L"Mine", 50, 0}}));
}

// A predefined record made under another language has another text id; in its place it still takes the stand-in's
// edit.
TEST_F(ListMerge, AStandInFindsItsRecordInItsPlaceWhateverTheLanguageThatMadeIt) {
    Records stored(kPredefinedCount);
    list.BuildPredefined(stored.data());
    stored[1].TextStringId = IDS_MARK_INTERNAL;
    CopyToField(stored[1].Name, L"INTERNAL");
    stored.push_back(Mark(L"Mine", 10));
    Put(host.userStore, stored);
    int reads = 0;
    host.onCall = [&](std::string_view slot) { return slot == "GetUserStoreValue" && ++reads == 1; };
    ASSERT_TRUE(list.LoadFromRegistry());
    host.onCall = nullptr;
    list.GetNodeByIndex(1)->Settings.SetNumber(kItemSize, 55);
    EXPECT_TRUE(list.SaveToRegistry());
    stored[1].Size = 55;
    EXPECT_EQ(host.userStore, StoreOf(stored));
}

// Made without the paper, the predefined watermarks are blank, and are not stored; what the user adds is.
TEST_F(ListMerge, ANewUserWhoseFirstLoadLackedThePaperCanSave) {
    list.SetNoAutoSave(0);
    Refuse("GetPaperRecord");
    ASSERT_TRUE(list.LoadFromRegistry());
    host.onCall = nullptr;
    list.RefitToMachine();
    Add(Mark(L"Mine", 50));
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(LookOf(host.userStore), (Look{{L"Mine", 50, 0}}));
}

// The store took the write, but its read-back failed: the next save finds this list's own record there.
TEST_F(ListMerge, ARecordWrittenThoughItsReadBackFailedIsNotWrittenTwice) {
    Put(host.sharedStore, {Mark(L"A", 10)});
    ASSERT_TRUE(list.LoadFromRegistry());
    Add(Mark(L"N", 50), 1);
    bool written = false;
    bool failed = false;
    host.onCall = [&](std::string_view slot) {
        written = written || slot == "SetSharedValue";
        const bool fails = written && !failed && slot == "GetSharedValue";
        failed = failed || fails;
        return fails;
    };
    EXPECT_FALSE(list.SaveToRegistry());
    host.onCall = nullptr;
    EXPECT_TRUE(list.SaveToRegistry());
    EXPECT_EQ(LookOf(host.sharedStore), (Look{{L"A", 10, 0}, {L"N", 50, 0}}));
}

}  // namespace
