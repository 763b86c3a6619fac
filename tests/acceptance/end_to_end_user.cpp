// The user of end_to_end_test.sh. Each test is one visit to the settings, in a process of its own.

#include <gmock/gmock.h>

#include <filesystem>

#include "standin/host/profile.h"
#include "tests/acceptance/user_tasks.h"

namespace {

// An unset variable ends in an exception, since the tests make sense only with the folder and
// profile that the script passes on.
std::wstring FromScript(const wchar_t* variable) {
    const wchar_t* value = _wgetenv(variable);
    if (value == nullptr)
        throw std::runtime_error("end_to_end_test.sh runs this program");
    return value;
}

// The profile on disk is the only link between the tests: each process loads it into a fresh host
// and saves the host when the page applies.
class EndToEnd : public testing::Test {
protected:
    EndToEnd() {
        // The host has to hold the profile's state before the page is opened on it.
        profile.Load(host);
        page.emplace(host, PageOptions{.moduleDirectory = std::filesystem::absolute(FromScript(L"DIST")) / ""});
        page->Sheet().onApplied = [this] { profile.Save(host); };
    }

    const std::wstring logo = std::filesystem::absolute("logo.png");
    const standin::Profile profile{FromScript(L"WM_PROFILE")};
    standin::DriverHost host;
    // Optional because it can only be built once the host is loaded. Declared last, it is
    // destroyed before the host it works on.
    std::optional<PageDriver> page;
};

TEST_F(EndToEnd, CreateBothAndChooseTheText) {
    CreateImageWatermark(*page, L"Logo", logo);
    CreateTextWatermark(*page, L"Secret", L"TOP SECRET");
    page->Pick(IDC_COLOR, ResourceString(IDS_COLOR_RED));
    page->Type(IDC_TEXT_SIZE, L"64");
    page->Click(IDC_SAVE);
    page->Pick(IDC_PAGE_SELECTION, kListedPages);
    page->Type(IDC_PAGE_LIST, L"1,3,5-7");
    page->Click(IDOK);
    EXPECT_FALSE(page->Sheet().IsOpen());
}

// Relies on the test above having run earlier with the same WM_PROFILE.
TEST_F(EndToEnd, FindThemAgainAndChooseTheImage) {
    EXPECT_EQ(page->Text(IDC_WATERMARK_LIST), L"Secret");
    EXPECT_EQ(page->Text(IDC_TEXT), L"TOP SECRET");
    EXPECT_EQ(page->Text(IDC_COLOR), ResourceString(IDS_COLOR_RED));
    EXPECT_EQ(page->Number(IDC_TEXT_SIZE), 64);
    EXPECT_EQ(page->Text(IDC_PAGE_LIST), L"1,3,5-7");

    // Picking the other entry shows that the watermark which was not the chosen one was stored as
    // well.
    page->Pick(IDC_WATERMARK_LIST, L"Logo");
    EXPECT_EQ(page->Text(IDC_IMAGE_PATH), logo);
    page->Click(IDOK);
    EXPECT_FALSE(page->Sheet().IsOpen());
}

}  // namespace
