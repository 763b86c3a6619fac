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
        int firstRefused;  // of that slot's calls: the data, then the count
        bool listWritten;
    } cases[] = {
        {"SetSharedValue", 1, 0, false},
        {"SetUserValueInKey", 0, 0, false},
        {"SetSharedValue", 1, 1, true},
        {"SetUserValueInKey", 0, 1, true},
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
        host.onCall = [&](std::string_view slot) { return slot == test.refused && calls++ >= test.firstRefused; };
        EXPECT_FALSE(list.SaveToRegistry());
        EXPECT_TRUE(list.HasUnstoredEdits());
        if (!test.listWritten) {
            EXPECT_EQ(Store(test.shared), before);
        } else {
            // Only the count was refused: the records read as written, whatever the count says.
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

}  // namespace
