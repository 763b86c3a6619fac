// What a refresh from the host keeps, and what it fits to the host's settings of now.

#include "tests/ui/page/page_fixture.h"

namespace {

using PageRefresh = PageFixture;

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

}  // namespace
