// What a refresh from the host keeps, and what it fits to the host's settings of now.

#include <functional>

#include "store/color_table.h"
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

WMSettingsRecord RedMark(std::wstring_view name) {
    WMSettingsRecord record = TextMark(name);
    record.Color = ColorOfNameId(IDS_COLOR_RED);
    record.ColorNameId = IDS_COLOR_RED;
    CopyToField(record.ColorName, L"Red");
    return record;
}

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

// A refresh fits the list anew from what the user chose, which gives the record back the face that this machine lacks.
TEST_F(PageRefresh, KeptEditsOfAWatermarkWithAMissingFacePrintAFaceOfThisMachine) {
    for (const Refresh& refresh : kRefreshes) {
        SCOPED_TRACE(refresh.name);
        WMSettingsRecord mark = TextMark(L"Shared");
        CopyToField(mark.FontFace, "Face Of Another Machine");
        Put(host.sharedStore, {mark});
        Choose(L"Shared");
        Open();
        const std::wstring shown = page->Text(IDC_FONT);
        page->Type(IDC_TEXT_SIZE, L"50");
        refresh.run(*page, host);
        EXPECT_EQ(page->Text(IDC_FONT), shown);
        const std::string_view printed = FieldText(SaveAndApply().FontFace);
        EXPECT_EQ(std::wstring(printed.begin(), printed.end()), shown);
        EXPECT_STREQ(Stored(ValueStoreKind::Shared).at(0).FontFace, "Face Of Another Machine");
        page.reset();
    }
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

// The other pages switched to grey and to several pages on a sheet while an edit waited for Save.
TEST_F(PageRefresh, KeptEditsStillFollowTheHostsOtherPages) {
    for (const Refresh& refresh : kRefreshes) {
        SCOPED_TRACE(refresh.name);
        host.Settings().ColorSetting = 0;
        host.Settings().PagesPerSheet = 1;
        OpenOn(RedMark(L"Red"));
        ASSERT_NE(page->Item(IDC_ROTATE_TOOL), nullptr);
        page->Type(IDC_TEXT_SIZE, L"50");
        host.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome;
        host.Settings().PagesPerSheet = 4;
        refresh.run(*page, host);

        EXPECT_EQ(page->Number(IDC_TEXT_SIZE), 50);
        EXPECT_TRUE(page->IsEnabled(IDC_SAVE));
        EXPECT_EQ(page->Items(IDC_COLOR).size(), 10U);
        EXPECT_NE(page->Selection(IDC_COLOR), -1);
        EXPECT_EQ(page->Item(IDC_ROTATE_TOOL), nullptr);
        const WatermarkPrivateData& block = SaveAndApply();
        EXPECT_EQ(block.TextSize, 50);
        EXPECT_TRUE(GetRValue(block.Color) == GetGValue(block.Color) &&
                    GetGValue(block.Color) == GetBValue(block.Color))
            << std::hex << block.Color;
        page.reset();
    }
}

// The other pages turned the paper while an edit waited for Save: an angle that follows the paper's diagonal follows.
TEST_F(PageRefresh, KeptEditsFollowTheTurnOfThePaper) {
    for (const Refresh& refresh : kRefreshes) {
        SCOPED_TRACE(refresh.name);
        host.SetLandscape(false);
        WMSettingsRecord mark = TextMark(L"Diagonal");
        mark.AngleFromDiagonal = 1;
        OpenOn(mark);
        const int portrait = page->Number(IDC_ANGLE);
        page->Type(IDC_TEXT_SIZE, L"50");
        host.SetLandscape(true);
        refresh.run(*page, host);
        EXPECT_EQ(page->Number(IDC_TEXT_SIZE), 50);
        EXPECT_EQ(page->Number(IDC_ANGLE), 90 - portrait);
        EXPECT_EQ(SaveAndApply().Angle, 90 - portrait);
        EXPECT_EQ(Stored().front().AngleFromDiagonal, 1);
        page.reset();
    }
}

// A host that keeps its info record with the device mode, and so moves it when it hands a new one. The old place
// then comes to say "locked, and no watermarks".
class MovingInfoHost : public standin::DriverHost {
public:
    HostInfoRecord* GetHostInfo() override { return Refuses(__func__) ? nullptr : live; }
    void MoveInfo() {
        moved = *live;
        live = &moved;
        info.State |= HostInfoRecord::kStateLockActive | HostInfoRecord::kStatePasswordLock;
        info.ModelClass = HostInfoRecord::kModelWithoutWatermarks;
    }
    HostInfoRecord* live = &info;
    alignas(8) HostInfoRecord moved{};
};

TEST(PageRefreshInfo, KeptEditsFollowTheInfoRecordThatTheHostHandedOver) {
    for (const Refresh& refresh : kRefreshes) {
        SCOPED_TRACE(refresh.name);
        MovingInfoHost host;
        ModalDialogs dialogs;
        PageDriver page{host};
        page.Pick(IDC_WATERMARK_LIST, L"DRAFT");
        page.Type(IDC_TEXT_SIZE, L"50");
        host.MoveInfo();
        refresh.run(page, host);
        EXPECT_TRUE(page.IsEnabled(IDC_SAVE));
        EXPECT_TRUE(page.IsEnabled(IDC_TEXT_SIZE));
        page.Click(IDC_SAVE);
        EXPECT_TRUE(page.IsEnabled(IDC_TEXT_SIZE));
        EXPECT_TRUE(page.IsEnabled(IDC_WATERMARK_LIST));
    }
}

}  // namespace
