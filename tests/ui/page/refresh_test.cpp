// What a refresh from the host keeps, and what it fits to the host's settings of now.

#include <functional>

#include "tests/ui/page/page_fixture.h"

namespace {

using PageRefresh = PageFixture;

struct Refresh {
    const char* name;
    std::function<void(PageDriver&, standin::DriverHost&)> run;
};

// Another page of the sheet has been visited, or the host has attached again.
const Refresh kRefreshes[] = {
    {"activation",
     [](PageDriver& page, standin::DriverHost&) {
         EXPECT_TRUE(page.Leave());
         page.MoveDevMode();
         page.Activate();
     }},
    {"attach",
     [](PageDriver& page, standin::DriverHost& host) {
         page.MoveDevMode();
         page.Sheet().Collection().AttachHost(&host);
         page.Pump();
     }},
};

uint32_t StoredSize(const Records& records, std::wstring_view name) {
    for (const WMSettingsRecord& record : records) {
        if (FieldText(record.Name) == name)
            return record.Size;
    }
    return 0;
}

// The list shows a face of this machine in place of the one that it lacks, but that is not the user's choice.
TEST_F(PageRefresh, AFaceThisMachineLacksIsShownWithoutRewritingTheStore) {
    WMSettingsRecord mark = TextMark(L"Shared");
    CopyToField(mark.FontFace, "Face Of Another Machine");
    Put(host.sharedStore, {mark});
    Choose(L"Shared");
    Open();
    const standin::ValueStore shared = host.sharedStore;
    EXPECT_EQ(page->Selection(IDC_FONT), 0);
    page->Activate();
    page->Pick(IDC_WATERMARK_LIST, L"DRAFT");
    page->Pick(IDC_WATERMARK_LIST, L"Shared");
    EXPECT_FALSE(page->IsEnabled(IDC_SAVE));
    EXPECT_TRUE(page->Apply());
    EXPECT_TRUE(host.sharedStore == shared);

    const std::wstring picked = page->Items(IDC_FONT).at(1);
    page->Pick(IDC_FONT, picked);
    EXPECT_TRUE(page->IsEnabled(IDC_SAVE));
    page->Click(IDC_SAVE);
    EXPECT_TRUE(page->Apply());
    const Records stored = Stored(ValueStoreKind::Shared);
    ASSERT_EQ(stored.size(), 1U);
    const std::string_view face = FieldText(stored.front().FontFace);
    EXPECT_EQ(std::wstring(face.begin(), face.end()), picked);
}

// Without Save the edit stays in the list, which Apply stores, whether or not a refresh came in between.
TEST_F(PageRefresh, AnEditOfAWatermarkThatWasLeftOutlivesARefresh) {
    std::vector<Refresh> refreshes{{"none", [](PageDriver&, standin::DriverHost&) {}}};
    refreshes.insert(refreshes.end(), std::begin(kRefreshes), std::end(kRefreshes));
    for (const Refresh& refresh : refreshes) {
        SCOPED_TRACE(refresh.name);
        StoreUsers({TextMark(L"A"), TextMark(L"B")});
        Choose(L"A");
        Open();
        page->Type(IDC_TEXT_SIZE, L"50");
        page->Pick(IDC_WATERMARK_LIST, L"B");
        EXPECT_FALSE(page->IsEnabled(IDC_SAVE));
        refresh.run(*page, host);
        EXPECT_EQ(Selected(), L"B");
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(page->Apply());
        EXPECT_EQ(StoredSize(Stored(), L"A"), 50U);
        page->Pick(IDC_WATERMARK_LIST, L"A");
        EXPECT_EQ(page->Number(IDC_TEXT_SIZE), 50);
        page.reset();
    }
}

}  // namespace
