// The lock and the help of the real page, through the module.

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "host/stored_values.h"
#include "standin/host/settings_lock.h"
#include "tests/support/leak_counts.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/page_driver.h"
#include "tests/support/ui_module_calls.h"
#include "ui/dialog_items.h"

namespace {

using standin::UiCall;
using testing::ElementsAre;

// Walks only the direct children of the page, so the lock icon, which is a child of the sheet, is
// not in the map. Controls that share an ID share one entry, and the last sibling visited decides
// its value.
std::map<int, bool> EnabledStates(const PageDriver& page) {
    std::map<int, bool> states;
    for (HWND child = GetWindow(page.Window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        states[GetDlgCtrlID(child)] = IsWindowEnabled(child) != FALSE;
    return states;
}

// The constructor locks the host before a test can open a page on it, so a page opened on this
// host starts out locked unless the test changes the host first.
class PageLock : public testing::Test {
protected:
    PageLock() { standin::LockSettings(host, "sesame"); }

    // Only queues the answer: the click that follows runs the modal dialog and does not return
    // before it has closed. The lambda copies the pointer and not the text, so the entry must live
    // until then, as a literal does.
    void AnswerWith(const wchar_t* entry, int button = IDOK) {
        dialogs.Handle([=](HWND dialog) {
            SetDlgItemTextW(dialog, IDC_PASSWORD, entry);
            ModalDialogs::Press(dialog, button);
        });
    }

    standin::DriverHost host;
    ModalDialogs dialogs;
};

// Uses a host of its own, because the host of the fixture is locked from the start and could not
// give the unlocked states to compare with.
TEST_F(PageLock, TheRightPasswordAndEnterGiveThePageAsItWasBeforeTheLock) {
    standin::DriverHost user;
    PageDriver page{user};
    page.Pick(IDC_WATERMARK_LIST, 1);
    page.Pick(IDC_PAGE_SELECTION, 3);
    page.Type(IDC_PAGE_LIST, L"1,3");
    ASSERT_TRUE(page.Apply());
    page.Reopen();
    const std::map<int, bool> unlocked = EnabledStates(page);
    EXPECT_EQ(page.Item(IDC_LOCK_ICON), nullptr);

    standin::LockSettings(user, "sesame");
    page.Reopen();
    EXPECT_FALSE(page.IsEnabled(IDC_WATERMARK_LIST));
    EXPECT_FALSE(page.IsEnabled(IDC_PAGE_LIST));
    // The keys are posted, not sent, so that the message loop of the dialog fetches them. Only on
    // that way does its keyboard handling see Enter and turn it into the default button.
    dialogs.Handle([](HWND dialog) {
        HWND edit = GetDlgItem(dialog, IDC_PASSWORD);
        EXPECT_EQ(GetFocus(), edit);
        for (const wchar_t character : std::wstring_view{L"sesame"})
            PostMessageW(edit, WM_CHAR, character, 1);
        PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 1);
    });
    // As a real mouse does, which puts the tooltip's procedure on the icon that is about to go.
    SendMessageW(page.Item(IDC_LOCK_ICON), WM_MOUSEMOVE, 0, 0);
    page.Click(IDC_LOCK_ICON);

    EXPECT_EQ(page.Item(IDC_LOCK_ICON), nullptr);
    // Comparing the whole map also catches a control that was disabled before the lock and that
    // unlocking would wrongly enable.
    EXPECT_EQ(EnabledStates(page), unlocked);
    EXPECT_EQ(page.Text(IDC_PAGE_LIST), L"1,3");
}

TEST_F(PageLock, AWrongPasswordComplainsAndCancelDoesNot) {
    PageDriver page{host};
    const uint32_t state = host.info.State;
    // The entry is right here, so that Cancel alone is the reason why the page stays locked.
    AnswerWith(L"sesame", IDCANCEL);
    page.Click(IDC_LOCK_ICON);
    AnswerWith(L"sesam");
    dialogs.Answer(IDOK);
    page.Click(IDC_LOCK_ICON);

    // Two password dialogs and one message box. The box is the last of the three, so the cancelled
    // attempt brought up none.
    ASSERT_EQ(dialogs.shown.size(), 3U);
    EXPECT_EQ(dialogs.shown[2].caption, L"Unlock Settings");
    EXPECT_EQ(dialogs.shown[2].text, L"The password is not correct.");
    EXPECT_EQ(host.info.State, state);
    EXPECT_FALSE(page.IsEnabled(IDC_NEW));
    EXPECT_TRUE(page.IsVisible(IDC_LOCK_ICON));
}

TEST_F(PageLock, UnlockingClearsExactlyTheLockBits) {
    for (const bool defaultsMode : {false, true}) {
        // Set anew in each round, because unlocking clears some of these bits. With all bits set
        // before, the complement afterwards has a one exactly where unlocking cleared a bit.
        host.info.State = host.info.LockFlags = 0xFFFFFFFF;
        PageDriver page{host, {.defaultsMode = defaultsMode}};
        AnswerWith(L"sesame");
        page.Click(IDC_LOCK_ICON);
        // Defaults mode clears one bit more: 0x9FC080 differs from 0x9FC000 by 0x80.
        EXPECT_EQ(~host.info.State, defaultsMode ? 0x9FC080U : 0x9FC000U);
        EXPECT_EQ(~host.info.LockFlags, 2U);
    }
}

TEST_F(PageLock, VerificationErasesThePasswordAndUnlocks) {
    using Value = std::optional<std::vector<uint8_t>>;
    // What the host keeps of the 32 zero bytes: all of them, nothing, or an empty value.
    const Value kept[] = {std::vector<uint8_t>(32), std::nullopt, std::vector<uint8_t>{}};
    for (const Value& value : kept) {
        // The previous round erased the password and unlocked the page, so each round has to lock
        // again.
        standin::LockSettings(host, "sesame");
        // Verification compares with the copy in the host's record too, and without this line the
        // right entry would be refused.
        strcpy_s(host.info.StoredPassword, "sesame");
        PageDriver page{host, {.uiMode = kUiModeVerifyPassword}};
        // The first case is what the host does by itself. The other two need the hook that
        // replaces what is left after the erasure.
        if (value != kept[0])
            standin::KeepOnErasure(host, value);
        AnswerWith(L"sesame");
        page.Click(IDC_LOCK_ICON);
        host.onCall = nullptr;
        const auto stored = host.userStore.values.find(kPasswordValue);
        // A missing entry becomes an empty optional, which keeps it apart from an entry that
        // exists without bytes.
        EXPECT_EQ(stored == host.userStore.values.end() ? Value{} : stored->second.bytes, value);
        EXPECT_TRUE(page.IsEnabled(IDC_NEW));
        EXPECT_EQ(page.Item(IDC_LOCK_ICON), nullptr);
    }
}

TEST_F(PageLock, TheIconNeedsAPasswordAndBothLockBits) {
    PageDriver page{host};
    // Neither a control other than the icon nor a null window may open the password dialog. The
    // check for no dialogs below covers these two calls and the click.
    page.Page().OnControlCommand(page.Item(IDOK));
    page.Page().OnControlCommand(nullptr);
    // The password goes while the icon is still there, so the click itself has to notice that
    // nothing is left to ask for.
    host.userStore.values.clear();
    page.Click(IDC_LOCK_ICON);
    EXPECT_TRUE(dialogs.shown.empty());
    page.Reopen();
    EXPECT_EQ(page.Item(IDC_LOCK_ICON), nullptr);

    for (const uint32_t bit : {HostInfoRecord::kStatePasswordLock, HostInfoRecord::kStateLockActive}) {
        // Locking again restores the password and the bit that the previous round took away, so
        // exactly one condition fails in each round.
        standin::LockSettings(host, "sesame");
        host.info.State &= ~bit;
        page.Reopen();
        EXPECT_EQ(page.Item(IDC_LOCK_ICON), nullptr) << bit;
    }
}

TEST_F(PageLock, TheIconStandsClearOfTheButtonsInBothDirections) {
    for (const UiLanguageCode language : {LANG_ENGLISH, LANG_FARSI}) {
        host.language = language;
        PageDriver page{host};
        HWND sheet = page.Sheet().Window();
        const RECT icon = ItemRect(sheet, IDC_LOCK_ICON);
        const RECT ok = ItemRect(sheet, IDOK);
        // The icon stands left of OK in English and right of it in Farsi, so the gap is measured
        // between different edges. A negative gap would be an overlap, and one as wide as OK would
        // put the icon too far away.
        const LONG gap = language == LANG_FARSI ? icon.left - ok.right : ok.left - icon.right;
        EXPECT_THAT(gap, testing::AllOf(testing::Ge(0), testing::Lt(SizeOf(ok).cx))) << language;
        EXPECT_EQ(icon.top, WindowSize(page.Window()).cy + 2);
    }
}

// A host's OK and Cancel need not be equally wide, and the icon's place depends on each in its own way.
TEST_F(PageLock, TheIconTakesTheWidthOfEachButton) {
    // The two English cases swap the widths, so a formula that mixes up OK and Cancel cannot pass
    // both.
    const struct {
        UiLanguageCode language;
        int ok;
        int cancel;
    } cases[] = {{LANG_ENGLISH, 60, 110}, {LANG_ENGLISH, 110, 60}, {LANG_FARSI, 60, 110}};
    for (const auto& c : cases) {
        host.language = c.language;
        PageDriver page{host};
        // Another host's sheet, of which the page sees only these two buttons.
        HWND other = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 900, 700, nullptr, nullptr, nullptr, nullptr);
        for (const auto& [id, width] : {std::pair{IDOK, c.ok}, {IDCANCEL, c.cancel}})
            CreateWindowW(L"Button", L"", WS_CHILD, 0, 0, width, 23, other,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        const SIZE size = WindowSize(page.Window());
        page.Page().ShowPage(other);

        // With OK at 60 and Cancel at 110, Farsi gives 110 + 60 + 50 = 220 from the left, and
        // English gives the page width less 259. With the widths swapped, English gives the page
        // width less 209.
        const LONG x = c.language == LANG_FARSI ? c.cancel + c.ok + 50 : size.cx - c.ok - 2 * c.cancel + 21;
        const RECT icon = ItemRect(other, IDC_LOCK_ICON);
        EXPECT_EQ(std::pair(icon.left, icon.top), std::pair(x, size.cy + 2)) << c.ok << " " << c.cancel;
        // Closed while the foreign sheet still exists, because the icon is by now a child of that
        // window.
        page.Close();
        DestroyWindow(other);
    }
}

TEST_F(PageLock, OneIconFollowsThePageFromSheetToSheetAndGoesWithIt) {
    PageDriver page{host};
    HWND icon = page.Item(IDC_LOCK_ICON);
    // Showing the page on the sheet that it is already on must neither replace the icon nor add a
    // second one.
    page.Page().ShowPage(page.Sheet().Window());
    EXPECT_EQ(page.Item(IDC_LOCK_ICON), icon);

    HWND other = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 900, 700, nullptr, nullptr, nullptr, nullptr);
    page.Page().ShowPage(other);
    EXPECT_FALSE(IsWindow(icon));
    EXPECT_NE(GetDlgItem(other, IDC_LOCK_ICON), nullptr);
    page.Close();
    // The sheet is still alive here, so the icon is gone because the page removed it, not because
    // its parent was destroyed.
    EXPECT_EQ(GetWindow(other, GW_CHILD), nullptr);
    DestroyWindow(other);
}

TEST_F(PageLock, AnAttemptLeaksNothing) {
    const auto attempt = [&] {
        standin::LockSettings(host, "sesame");
        PageDriver page{host};
        SendMessageW(page.Item(IDC_LOCK_ICON), WM_MOUSEMOVE, 0, 0);
        AnswerWith(L"sesame");
        page.Click(IDC_LOCK_ICON);
    };
    // The first attempt is not counted, as it may create objects that stay for the life of the
    // process. The page is local to the lambda, so it is closed before each count.
    attempt();
    const std::pair before{CountGdiObjects(), CountWindows()};
    attempt();
    EXPECT_EQ(std::pair(CountGdiObjects(), CountWindows()), before);
}

TEST(PageHostHelp, LayoutF1AndTheContextMenuReachTheHostIfItCanAnswer) {
    standin::DriverHost host;
    // Must exist before the page, because opening the page already makes the relayout call that is
    // expected first.
    UiModuleCalls ui;
    PageDriver page{host};
    HWND button = page.Item(IDC_NEW);
    HELPINFO help{};
    help.iCtrlId = IDC_NEW;
    help.hItemHandle = button;
    const auto askForHelp = [&] {
        SendMessageW(page.Window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        SendMessageW(page.Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(button), 0);
    };
    askForHelp();
    page.environment.hostKind = kHostKindAnsi;
    askForHelp();
    // Back to the first host kind, so that the rounds below differ from the first one only in the
    // module.
    page.environment.hostKind = 0;
    // No module at all, and then the test program itself, which is a valid module without the help
    // functions. Neither round may add a call.
    for (HMODULE withoutTheFunctions : {HMODULE{}, GetModuleHandleW(nullptr)}) {
        host.uiModule = withoutTheFunctions;
        askForHelp();
    }

    // The property sheet's collection is the owner that each of the expected calls has to carry.
    CApiCtrlSetCollection* owner = &page.Sheet().Collection();
    const UiCall smallHelp{kSmallHelpExport, button, 4503, 0, owner};
    EXPECT_THAT(ui.calls, ElementsAre(UiCall{kRelayoutExport, page.Window(), 61353, 0, owner},
                                      UiCall{kBigHelpExport, button, 4503, IDC_NEW, owner}, smallHelp, smallHelp));
}

}  // namespace
