// The page without a mouse, and the toolbar.

#include <windows.h>

#include <commctrl.h>

#include "tests/ui/page/page_fixture.h"

namespace {

using testing::ElementsAre;

using PageKeyboard = PageFixture;

TEST_F(PageKeyboard, TabVisitsEveryControlOnce) {
    Open();
    page->Click(IDC_NEW);
    page->Focus(IDC_WATERMARK_LIST);
    std::vector<int> visited;
    // Each Tab goes to whichever control has the focus, starting from the list. The toolbar counts
    // as one stop however many buttons it has.
    for (int step = 0; step < 18; ++step) {
        page->PressKey(page->FocusedId(), VK_TAB);
        visited.push_back(page->FocusedId());
    }
    EXPECT_THAT(visited,
                ElementsAre(IDC_NEW, IDC_DELETE, IDC_NAME, IDC_SAVE, IDC_TEXT, IDC_FONT, IDC_TEXT_SIZE,
                            IDC_STYLE_TOOLBAR, IDC_COLOR, IDC_COPIES, IDC_IMAGE_PATH, IDC_BROWSE, IDC_OFFSET_X,
                            IDC_OFFSET_Y, IDC_ANGLE, IDC_ANCHOR_AT_CENTER, IDC_PAGE_SELECTION, IDC_FIRST_PAGE));

    // As from a host whose message loop has no dialog manager.
    page->Focus(IDC_NEW);
    // Sending straight to the button bypasses IsDialogMessage, so the page itself has to turn the
    // Tab into a change of focus.
    SendMessageW(page->Item(IDC_NEW), WM_KEYDOWN, VK_TAB, 1);
    page->Pump();
    EXPECT_EQ(page->FocusedId(), IDC_DELETE);
}

TEST_F(PageKeyboard, EnterPressesTheFocusedButtonAndNotTheSheetsOk) {
    Open();
    page->PressKey(IDC_NEW, VK_RETURN);
    // An empty name makes the save fail, so the first Enter on Save has to end in a complaint.
    page->Type(IDC_NAME, L"");
    dialogs.Answer(IDOK);
    page->PressKey(IDC_SAVE, VK_RETURN);
    ExpectComplaint(IDS_NAME_MISSING, IDC_NAME);

    page->Type(IDC_NAME, L"Mine");
    page->PressKey(IDC_SAVE, VK_RETURN);
    // A successful save moves the focus to the list; the cancelled browse below moves it to the
    // path instead.
    EXPECT_EQ(page->FocusedId(), IDC_WATERMARK_LIST);
    EXPECT_THAT(Entries(), ElementsAre(L"Mine"));
    dialogs.Answer(IDCANCEL);
    page->PressKey(IDC_BROWSE, VK_RETURN);
    EXPECT_EQ(page->FocusedId(), IDC_IMAGE_PATH);
    dialogs.Answer(IDYES);
    page->PressKey(IDC_DELETE, VK_RETURN);
    EXPECT_THAT(Entries(), ElementsAre());
    // Had an Enter reached the sheet's default button, the sheet would have closed by now.
    EXPECT_TRUE(page->Sheet().IsOpen());
}

TEST_F(PageKeyboard, AnAccessLetterPressesItsButtonOnce) {
    Open();
    // A is the letter of both New and Save, so the focused button decides: here it makes an entry,
    // and further down it saves that entry without adding a second one.
    page->PressKey(IDC_NEW, 'A');
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_01"));
    // One answer is supplied for one question. A letter that pressed Delete twice would raise a
    // second question with nothing to answer it.
    dialogs.Answer(IDNO);
    page->PressKey(IDC_DELETE, 'D');
    page->PressKey(IDC_SAVE, 'A');
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_01"));
    EXPECT_FALSE(page->IsEnabled(IDC_SAVE));
}

// A key code is the upper-case letter; the lower-case letters' codes are numpad keys and F1 to F11. With Ctrl held, or
// AltGr, which is Ctrl and Alt, a letter is no access letter, as it is none of the dialog's; Shift changes nothing.
TEST_F(PageKeyboard, OnlyTheLettersKeyCodeOnItsOwnPressesAButton) {
    // presses is the expected outcome; rows that leave modifiers out send the key on its own.
    struct Case {
        UiLanguageCode language;
        int button;
        UINT key;
        bool presses;
        UINT modifiers = 0;
    };
    // The refused keys share their codes with lower-case letters: VK_NUMPAD1 is 0x61 or 'a',
    // VK_NUMPAD4 0x64 or 'd', VK_F1 0x70 or 'p', VK_F5 0x74 or 't', and VK_F6 0x75 or 'u'.
    // Comparing a key with a lower-case letter would let them press the button.
    const Case cases[] = {
        {LANG_ENGLISH, IDC_NEW, 'A', true},
        {LANG_ENGLISH, IDC_NEW, VK_NUMPAD1, false},
        {LANG_ENGLISH, IDC_DELETE, 'D', true},
        {LANG_ENGLISH, IDC_DELETE, VK_NUMPAD4, false},
        {LANG_CZECH, IDC_NEW, 'P', true},
        {LANG_CZECH, IDC_NEW, VK_F1, false},
        {LANG_GREEK, IDC_NEW, VK_F1, false},
        {LANG_LITHUANIAN, IDC_NEW, VK_F1, false},
        {LANG_DANISH, IDC_NEW, 'T', true},
        {LANG_DANISH, IDC_NEW, VK_F5, false},
        {LANG_DUTCH, IDC_NEW, VK_F5, false},
        {LANG_SWEDISH, IDC_DELETE, 'T', true},
        {LANG_SWEDISH, IDC_DELETE, VK_F5, false},
        {LANG_POLISH, IDC_DELETE, 'U', true},
        {LANG_POLISH, IDC_DELETE, VK_F6, false},
        {LANG_ENGLISH, IDC_SAVE, 'A', true},
        {LANG_ENGLISH, IDC_NEW, 'A', false, MOD_CONTROL},
        {LANG_ENGLISH, IDC_DELETE, 'D', false, MOD_CONTROL},
        {LANG_ENGLISH, IDC_SAVE, 'A', false, MOD_CONTROL},
        {LANG_POLISH, IDC_DELETE, 'U', false, MOD_CONTROL | MOD_ALT},
        {LANG_ENGLISH, IDC_NEW, 'A', true, MOD_SHIFT},
        {LANG_ENGLISH, IDC_DELETE, 'D', true, MOD_SHIFT},
    };
    for (const Case& test : cases) {
        // The language is set before the page opens, and each case gets a page of its own.
        host.language = test.language;
        OpenOn(TextMark(L"Mine"));
        if (test.button == IDC_SAVE)
            page->Type(IDC_TEXT, L"Changed");
        // The list of shown dialogs grows over the cases, so only the difference from this count
        // says whether this key raised one.
        const size_t shown = dialogs.shown.size();
        // Delete asks first; a question that comes unasked for fails the test.
        if (test.presses && test.button == IDC_DELETE)
            dialogs.Answer(IDNO);
        page->PressKey(test.button, test.key, test.modifiers);
        // Save is disabled until something is edited, so its state means something only in the
        // rows where the text was changed first.
        const bool saved = test.button == IDC_SAVE && !page->IsEnabled(IDC_SAVE);
        // Each button leaves a different trace: New changes the number of entries from 1, Delete
        // raises its question but is answered with No, and Save becomes disabled.
        const bool pressed = Entries().size() != 1 || dialogs.shown.size() != shown || saved;
        EXPECT_EQ(pressed, test.presses) << test.language << " " << test.button << " " << test.key << " with "
                                         << test.modifiers;
        page.reset();
    }
}

TEST_F(PageKeyboard, HotKeysPressOnlyEnabledButtons) {
    Open();
    // The low word of a WM_HOTKEY parameter holds the modifiers and the high word the key. A comes
    // last, so the entry it makes cannot enable a button for the letters before it.
    for (const char key : {'D', 'N', 'E', 'A'}) {
        SendMessageW(page->Window(), WM_HOTKEY, 0, MAKELPARAM(MOD_ALT, key));
        page->Pump();
    }
    EXPECT_THAT(Entries(), ElementsAre(L"Untitled_01"));
}

TEST_F(PageKeyboard, TheToolbarWorksWithArrowsAndSpaceAndThenWithTheMouse) {
    OpenOn(TextMark(L"Mine"));
    const auto checked = [&] { return std::pair{page->IsChecked(IDC_BOLD), page->IsChecked(IDC_ITALIC)}; };
    // Tab enters the toolbar on its first button, Bold, which is why the first Space toggles bold
    // without any arrow key.
    page->PressKey(IDC_TEXT_SIZE, VK_TAB);
    page->PressKey(IDC_STYLE_TOOLBAR, VK_SPACE);
    EXPECT_EQ(checked(), std::pair(true, false));
    page->PressKey(IDC_STYLE_TOOLBAR, VK_RIGHT);
    page->PressKey(IDC_STYLE_TOOLBAR, VK_SPACE);
    EXPECT_EQ(checked(), std::pair(true, true));

    // The keyboard is back on Bold when the mouse clicks it. The click must toggle it just once,
    // from on to off, and leave italic alone.
    page->PressKey(IDC_STYLE_TOOLBAR, VK_LEFT);
    page->Click(IDC_BOLD);
    EXPECT_EQ(checked(), std::pair(false, true));
    EXPECT_EQ(SaveAndApply().Style, kStyleItalic);
}

// A highlighted button looks pressed, so once the keyboard has left the toolbar only the style may show.
TEST_F(PageKeyboard, TheToolbarKeepsNoHighlightOnceTheKeyboardHasLeftIt) {
    // Two italic records are needed: one to switch italic off in with the keyboard, another to
    // select afterwards and see its own style come back.
    WMSettingsRecord slanted = TextMark(L"Slanted");
    slanted.Style = kStyleItalic;
    WMSettingsRecord leaning = TextMark(L"Leaning");
    leaning.Style = kStyleItalic;
    StoreUsers({slanted, leaning});
    Choose(slanted.Name);
    Open();
    // A button counts as framed when it is checked or hot, since the two look alike to the user.
    const auto framed = [&] {
        return std::pair{page->IsChecked(IDC_BOLD) || page->IsHot(IDC_BOLD),
                         page->IsChecked(IDC_ITALIC) || page->IsHot(IDC_ITALIC)};
    };
    page->PressKey(IDC_TEXT_SIZE, VK_TAB);
    page->PressKey(IDC_STYLE_TOOLBAR, VK_RIGHT);
    page->PressKey(IDC_STYLE_TOOLBAR, VK_SPACE);
    // Space has turned italic off, but the highlight is still on the button. This is the state in
    // which a highlight left behind would pass for a style.
    EXPECT_FALSE(page->IsChecked(IDC_ITALIC));
    EXPECT_TRUE(page->IsHot(IDC_ITALIC));
    page->PressKey(IDC_STYLE_TOOLBAR, VK_TAB);
    EXPECT_EQ(page->FocusedId(), IDC_COLOR);
    EXPECT_EQ(framed(), std::pair(false, false));

    page->Click(IDC_NEW);
    EXPECT_EQ(framed(), std::pair(false, false));

    // Coming back, the keyboard highlights the first button, and leaving takes that away too.
    page->PressKey(IDC_TEXT_SIZE, VK_TAB);
    EXPECT_TRUE(page->IsHot(IDC_BOLD));
    page->PressKey(IDC_STYLE_TOOLBAR, VK_TAB);
    // Dropping the new watermark leaves no watermark selected, so the entry is picked twice.
    dialogs.Answer(IDNO);
    page->Pick(IDC_WATERMARK_LIST, L"Leaning");
    page->Pick(IDC_WATERMARK_LIST, L"Leaning");
    // Leaning is italic, so its button may be framed again, this time because it is checked.
    EXPECT_EQ(framed(), std::pair(false, true));
}

TEST_F(PageKeyboard, TheToolbarHasOneTipThatFollowsTheMouse) {
    host.strings[IDS_ITALIC_TIP] = L"&Italic...";
    OpenOn(TextMark(L"Mine"));
    // Sends a mouse move to the toolbar, then asks the tooltip window for its first tool. The
    // count must stay 1 at each position: the one tool changes its text instead of a tool being
    // added per button.
    const auto tipAt = [&](int x) {
        SendMessageW(page->Item(IDC_STYLE_TOOLBAR), WM_MOUSEMOVE, 0, MAKELPARAM(x, 5));
        HWND tip = FindWindowW(TOOLTIPS_CLASSW, nullptr);
        EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
        wchar_t text[400] = {};
        TOOLINFOW tool{};
        // This size leaves out the last member of the structure, which older versions of the
        // common controls do not accept.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
        return std::wstring{text};
    };
    // 22 and 23 lie on either side of the border between the buttons. At 60 the italic tip is
    // still there. It reads Italic although the string is &Italic..., so the ampersand and the
    // dots are removed.
    EXPECT_EQ(tipAt(22), L"Bold");
    EXPECT_EQ(tipAt(23), L"Italic");
    EXPECT_EQ(tipAt(60), L"Italic");
}

}  // namespace
