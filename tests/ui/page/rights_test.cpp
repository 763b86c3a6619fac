// What the host does not allow.

#include "tests/ui/page/page_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PageRights : public PageFixture {
protected:
    // The controls that Tab stops at.
    std::vector<int> Operable() const {
        // The IDs come in sibling order, on which the expectations with ElementsAre depend.
        std::vector<int> ids;
        for (HWND item = GetWindow(page->Window(), GW_CHILD); item != nullptr; item = GetWindow(item, GW_HWNDNEXT)) {
            // The mask includes WS_DISABLED but the expected value does not, so a control counts
            // only if it is a visible tab stop and not disabled.
            if ((GetWindowLongW(item, GWL_STYLE) & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) ==
                (WS_TABSTOP | WS_VISIBLE))
                ids.push_back(GetDlgCtrlID(item));
        }
        return ids;
    }

    // Expects a watermark whose horizontal offset is 0: the drag of 50 pixels to the right would
    // change it if the preview took the mouse.
    void ExpectUntouchable() {
        EXPECT_FALSE(page->IsEnabled(IDC_BOLD));
        EXPECT_FALSE(page->IsVisible(IDC_MOVE_TOOL));
        page->Drag({100, 100}, {150, 100});
        EXPECT_EQ(page->Number(IDC_OFFSET_X), 0);
        EXPECT_FALSE(page->IsEnabled(IDC_SAVE));
    }

    // The restriction must be set on the host before the call, because the page is opened in here.
    // It stays open for further checks.
    void ExpectLocked() {
        Choose(L"DRAFT", 2).PageSelection = kListedPages;
        Open();
        EXPECT_EQ(Selected(), L"DRAFT");
        EXPECT_THAT(Operable(), IsEmpty());
        ExpectUntouchable();
        // The page list is empty, which this user could not mend.
        EXPECT_TRUE(page->Leave());
    }
};

TEST_F(PageRights, ALockLeavesNothingToOperate) {
    host.info.State = HostInfoRecord::kStateLockActive | HostInfoRecord::kStatePasswordLock;
    ExpectLocked();
    // Only the active bit goes and the password bit stays. Activating the page is enough to read
    // the new state, without opening it again.
    host.info.State = HostInfoRecord::kStatePasswordLock;
    page->Activate();
    EXPECT_TRUE(page->IsEnabled(IDC_BOLD));
    EXPECT_TRUE(page->IsEnabled(IDC_PAGE_LIST));
}

TEST_F(PageRights, WithoutTheRightToChangeSettingsThePageIsLockedOutsideDefaultsMode) {
    host.canChangeSettings = false;
    ExpectLocked();
    // The right is still missing, so defaults mode alone makes the difference.
    Open({.defaultsMode = true});
    EXPECT_TRUE(page->IsEnabled(IDC_WATERMARK_LIST));
}

TEST_F(PageRights, AModelWithoutWatermarksShowsAndPrintsNone) {
    host.info.ModelClass = HostInfoRecord::kModelWithoutWatermarks;
    OpenOn(TextMark(L"Mine"));
    EXPECT_THAT(Operable(), IsEmpty());
    // Sends the command although the button cannot be operated, so the handler has to refuse too.
    page->Command(IDC_NEW);
    EXPECT_EQ(Selected(), L"(None)");
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(Block().WatermarkOn, 0);
}

TEST_F(PageRights, AReadOnlyUserStoreProtectsItsWatermarksAndNewOnesAreShared) {
    host.userStoreReadOnly = true;
    OpenOn(TextMark(L"Mine"));
    EXPECT_THAT(Operable(), ElementsAre(IDC_WATERMARK_LIST, IDC_NEW, IDC_PAGE_SELECTION, IDC_FIRST_PAGE));
    ExpectUntouchable();

    // Queued first, because the complaint comes up while Create is still clicking Save.
    dialogs.Answer(IDOK);
    // Differs from the stored name only in case, which is enough to be refused.
    Create(L"mine");
    ExpectComplaint(IDS_NAME_RESERVED, IDC_NAME);
    page->Paste(IDC_NAME, L"Ours");
    page->Click(IDC_SAVE);
    EXPECT_TRUE(page->IsEnabled(IDC_BOLD));

    // In this mode Apply writes the block but not the list. The new watermark has to survive in
    // the page until an Apply in the normal mode stores it.
    host.saveMode = kSaveModeNoList;
    EXPECT_TRUE(page->Apply());
    EXPECT_STREQ(Block().WatermarkName, L"Ours");
    EXPECT_THAT(StoredNames(ValueStoreKind::Shared), IsEmpty());
    page->Activate();
    host.saveMode = 0;
    EXPECT_TRUE(page->Apply());
    EXPECT_THAT(StoredNames(ValueStoreKind::Shared), ElementsAre(L"Ours"));
}

TEST_F(PageRights, AModelOfFixedIntensityShowsFullIntensityAndKeepsTheStoredOne) {
    host.info.ModelClass = HostInfoRecord::kModelPatternFill;
    host.SetMonochrome();
    OpenOn(ImageMark(L"Logo"));
    EXPECT_EQ(page->Number(IDC_INTENSITY), 100);
    EXPECT_FALSE(page->IsEnabled(IDC_INTENSITY));
    EXPECT_THAT(page->Items(IDC_IMAGE_COLOR), ElementsAre(L"Black"));
    EXPECT_FALSE(page->IsEnabled(IDC_IMAGE_COLOR));
    EXPECT_TRUE(page->Apply());
    // The page shows 100, but the block gets the 40 that ImageMark put into the record.
    EXPECT_EQ(Block().ImageIntensity, 40U);
}

}  // namespace
