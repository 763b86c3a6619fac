/*
 * Checks which help file, viewer and command are chosen for a dialog or a page, and when the
 * viewer really starts. Most tests only compare the HelpRequest that the choosing functions
 * return, so no window opens. The file lookups and ShowHelp need real files, which a
 * TemporaryFolder supplies. The PageHelp fixture adds a real page, since a click is matched to a
 * control by its place on the screen.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <htmlhelp.h>

#include "base/code_page.h"
#include "tests/support/temporary_folder.h"
#include "tests/ui/dialog_owner.h"
#include "ui/dialog_items.h"
#include "ui/page/page_help.h"

namespace {

using testing::_;
using testing::FieldsAre;

constexpr HelpViewer kWinHelp = HelpViewer::kWinHelp;
constexpr HelpViewer kHtmlHelp = HelpViewer::kHtmlHelp;

TEST(HelpFiles, ADialogsPopUpFollowsTheHostsHelpName) {
    // The 7 is only a marker that must come back unchanged as the request's data.
    const auto choose = [](const char* name) { return ChooseDialogPopup({"C:\\d\\", name}, nullptr, 7); };
    EXPECT_THAT(choose("driver_en.chm"), FieldsAre(kWinHelp, _, "C:\\d\\VRWTEN82.HLP", HELP_CONTEXTMENU, 7));
    EXPECT_THAT(choose("driver_J.chm"), FieldsAre(kWinHelp, _, "C:\\d\\VRWTJP82.HLP", HELP_CONTEXTMENU, 7));
    // The name has no language ending, so it is used itself. The upper-case extension still counts
    // as HTML help, and the pop-up text inside the file is added to the path.
    EXPECT_THAT(choose("a.CHM"), FieldsAre(kHtmlHelp, _, "C:\\d\\a.CHM::/context.txt", HH_TP_HELP_CONTEXTMENU, 7));
    // Shorter than an extension with its dot, so a check of the name's end must not reach before
    // its start.
    EXPECT_THAT(choose("hm"), FieldsAre(kWinHelp, _, "C:\\d\\hm", HELP_CONTEXTMENU, 7));
}

TEST(HelpFiles, APathThatDoesNotFitOrHasNoDirectoryIsNotUsed) {
    // 254 + 5 = 259 characters, which with the terminator just fill MAX_PATH (260). The pop-up
    // path adds "::/context.txt" and no longer fits, so it is empty, not cut. One more character
    // in the directory makes the plain path too long as well.
    const PageHelpFiles longest{{std::string(254, 'd'), "a.chm"}};
    EXPECT_EQ(longest.m_pszHelpFile.size(), 259U);
    EXPECT_EQ(longest.m_pszHelpPopupFile, "");
    EXPECT_EQ(JoinHelpPath(std::string(255, 'd'), "a.chm"), "");
    EXPECT_EQ(JoinHelpPath("", "a.chm"), "");
}

TEST(HelpFiles, ALanguagesFileFallsBackToEnglishAndThenToNothing) {
    const TemporaryFolder folder;
    const std::string directory = NarrowText(folder.Path(), CP_ACP).value();
    // The folder fills up step by step, so the order matters: no file, then English only, then
    // German too.
    EXPECT_EQ(FindLanguageHelpFile(directory, LANG_GERMAN), "");
    folder.Write(L"VRWTEN82.HLP");
    EXPECT_EQ(FindLanguageHelpFile(directory, LANG_GERMAN), directory + "VRWTEN82.HLP");
    folder.Write(L"VRWTDE82.HLP");
    // 0x0407 is LANG_GERMAN with a sublanguage; the primary language alone picks the file.
    EXPECT_EQ(FindLanguageHelpFile(directory, 0x0407), directory + "VRWTDE82.HLP");
    EXPECT_EQ(FindLanguageHelpFile(directory, LANG_CATALAN), directory + "VRWTEN82.HLP");
}

TEST(HelpFiles, TheViewerIsTheSystemsAndStartsOnlyForAFileThatIsThere) {
    EXPECT_FALSE(ShowHelp({}));
    EXPECT_FALSE(ShowHelp(TopicRequest(kWinHelp, nullptr, "C:\\windows\\", 1)));
    EXPECT_FALSE(ShowHelp(PopupRequest(kHtmlHelp, nullptr, "C:\\none.chm::/context.txt", 0)));
    // The refused requests must not even have loaded the viewer. This holds only while nothing
    // earlier in the process has loaded it, so it has to stay ahead of the successful call below.
    EXPECT_EQ(GetModuleHandleW(L"hhctrl.ocx"), nullptr);

    const TemporaryFolder folder;
    const std::string file = NarrowText(folder.Write(L"a.chm"), CP_ACP).value();
    // The zero pair ends the table, so this one is empty.
    const HelpContext none[] = {{0, 0}};
    // Only a.chm exists on disk, so the part from "::" on must not count when the file is looked
    // for.
    EXPECT_TRUE(ShowHelp(PopupRequest(kHtmlHelp, nullptr, file + "::/context.txt", reinterpret_cast<ULONG_PTR>(none))));
    char viewer[MAX_PATH];
    GetModuleFileNameA(GetModuleHandleW(L"hhctrl.ocx"), viewer, MAX_PATH);
    EXPECT_THAT(viewer, testing::EndsWith("32\\hhctrl.ocx"));
}

class PageHelp : public testing::Test {
protected:
    // Builds the page's file names from the same location that is passed along, as the two must
    // agree.
    HelpRequest Choose(const char* name, UINT message, LPARAM parameter, bool deviceHasHelp = true) const {
        const HelpLocation location{"C:\\d\\", name};
        return ChoosePagePopup(location, PageHelpFiles{location}, deviceHasHelp, {page, message, parameter});
    }

    // On the control's far corner, which still counts.
    HelpRequest ChooseOn(const char* name, int id) const {
        // The message carries screen coordinates, as GetWindowRect gives them. PtInRect would
        // already treat right and bottom as outside.
        RECT bounds{};
        GetWindowRect(DialogItem(page, id), &bounds);
        return Choose(name, WM_CONTEXTMENU, MAKELPARAM(bounds.right, bounds.bottom));
    }

    // Must stay ahead of page, which is initialized from it.
    const BareDialog dialog{IDD_PAGE};
    HWND page = dialog;
};

TEST_F(PageHelp, TheModulesOwnFileNeedsNoHelpFromTheDevice) {
    const HelpRequest request = Choose("EN.chm", WM_CONTEXTMENU, 0, false);
    ASSERT_THAT(request, FieldsAre(kWinHelp, page, "C:\\d\\VRWTEN82.HLP", HELP_CONTEXTMENU, testing::Ne(0U)));
    // For HELP_CONTEXTMENU the data points to pairs of control id and topic, ended by a zero pair.
    // That pair is expected at index 17, so adding an entry to the table changes this test.
    const auto* contexts = reinterpret_cast<const HelpContext*>(request.Data);
    EXPECT_THAT(contexts[0], FieldsAre(1074, 373));
    EXPECT_THAT(contexts[17], FieldsAre(0, 0));
}

TEST_F(PageHelp, F1NamesTheItemAndAPointFindsItsControl) {
    HELPINFO help{};
    HWND item = DialogItem(page, IDC_NEW);
    help.hItemHandle = item;
    const auto f1 = reinterpret_cast<LPARAM>(&help);
    EXPECT_THAT(Choose("a.chm", WM_HELP, f1), FieldsAre(kHtmlHelp, item, "C:\\d\\a.chm", HH_TP_HELP_CONTEXTMENU, _));
    // Without help from the device, a name that leads to no file of the module gives an empty
    // path.
    EXPECT_EQ(Choose("a.chm", WM_HELP, f1, false).Path, "");

    EXPECT_THAT(ChooseOn("a.hlp", IDC_PREVIEW), FieldsAre(kWinHelp, page, "C:\\d\\a.hlp", HELP_CONTEXTMENU, _));
    EXPECT_THAT(ChooseOn("a.chm", IDC_NEW), FieldsAre(kHtmlHelp, page, "C:\\d\\a.chm::/context.txt", _, _));
    EXPECT_EQ(ChooseOn("a.chm", IDC_PREVIEW).Target, DialogItem(page, IDC_PREVIEW));
    // While enabled, the button gave the page as target; disabled, it is the target itself. The
    // point lookup therefore has to find disabled controls too, which WindowFromPoint skips.
    EnableItem(page, IDC_NEW, false);
    EXPECT_EQ(ChooseOn("a.chm", IDC_NEW).Target, item);
    EXPECT_EQ(ChooseOn("a.chm", IDC_RESTORE_DEFAULTS).Path, "");

    EXPECT_THAT(ChoosePageTopic(PageHelpFiles{{"C:\\d\\", "a.chm"}}, page),
                FieldsAre(kHtmlHelp, page, "C:\\d\\a.chm", HH_HELP_CONTEXT, 343));
}

}  // namespace
