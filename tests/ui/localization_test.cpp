/*
 * Checks how a page picks its template, code page, font, texts and access keys from the host's
 * language and the override. Each test sets language, override, strings or host kind on a
 * DialogOwner, then calls the page and reads its fields or a real dialog's controls. The page
 * works from the host as it was at the last SelectDialogFont or SetAccessKeys, so the tests call
 * these again after a change. An ANSI host gets narrow text, and several tests run the same steps
 * on both kinds of host.
 */
#include "base/windows_version.h"
#include "tests/support/modal_dialogs.h"
#include "tests/ui/dialog_owner.h"
#include "ui/dialog_items.h"
#include "ui/message_box.h"
#include "ui/page/page_localization.h"

namespace {

using testing::ElementsAre;

// Makes members of the base class reachable for the tests. The page keeps only the owner's
// address, so the owner must live longer.
struct Page : PageLocalization {
    explicit Page(DialogOwner& owner) { m_pOwner = &owner; }

    using PageLocalization::m_AccessKeys, PageLocalization::m_CodePage, PageLocalization::m_FontFaceA,
        PageLocalization::m_FontFaceW, PageLocalization::m_UILanguage;
};

class PageLanguage : public testing::Test {
protected:
    // Declared ahead of page, which is built with its address and destroyed before it.
    DialogOwner owner;
    Page page{owner};
};

TEST(PageLanguages, HostLanguageAndOverrideChooseTemplateCodePageAndFont) {
    struct Case {
        UiLanguageCode host, overridden;
        uint32_t templateId, codePage;
        std::wstring face;
        UiLanguageCode finalLanguage;
        bool overrideStaysOn;
    };
    // An overridden value of 0 means that no override is set. A refused override is switched off
    // in the host's record, as for host 17 with 9. Host 9 with 7 keeps its own language, yet the
    // override stays on. For 0xABCD00C0 only the low word counts, 0x00C0 = 192. 0x0816 and 0x0416
    // share a primary language but differ in template and font, so the sublanguage matters. An
    // unknown language, 99, takes the system's code page.
    const Case cases[] = {
        {0x0409, 0, 61355, 1252, L"Segoe UI", 0x0409, false},
        {17, 9, 61356, 932, L"Ms UI Gothic", 17, false},
        {25, 7, 61354, 1251, L"Microsoft Sans Serif", 25, false},
        {9, 7, 61355, 1252, L"Segoe UI", 9, true},
        {9, 13, 61360, 1255, L"Microsoft Sans Serif", 13, false},
        {9, 41, 61360, 1256, L"Microsoft Sans Serif", 41, true},
        {9, 0xABCD00C0, 61357, 936, L"Simsun", 192, false},
        {0x0C0C, 0, 61354, 1252, L"Microsoft Sans Serif", 0x0C0C, false},
        {0x0816, 0, 61354, 1252, L"Microsoft Sans Serif", 0x0816, false},
        {0x0416, 0, 61355, 1252, L"Segoe UI", 0x0416, false},
        {27, 0, 61354, 852, L"Microsoft Sans Serif", 27, false},
        {99, 0, 61354, GetACP(), L"Microsoft Sans Serif", 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.host << " overridden by " << c.overridden);
        // Each case needs a fresh owner, because the choice can change the override flag in the
        // host's record.
        DialogOwner owner;
        owner.host.language = c.host;
        if (c.overridden != 0)
            owner.Override(c.overridden);
        Page page{owner};
        EXPECT_EQ(page.GetDialogTemplateId(), c.templateId);
        page.SelectDialogFont();
        EXPECT_EQ(page.m_CodePage, c.codePage);
        EXPECT_EQ(page.m_FontFaceW, c.face);
        EXPECT_EQ(page.m_UILanguage, c.finalLanguage);
        EXPECT_EQ(owner.host.info.LanguageOverrideOn != 0, c.overrideStaysOn);
    }
}

TEST(PageLanguages, TemplatesThatDependOnTheWindowsVersion) {
    // The same two languages have templates of their own on Vista but share the general one on
    // Windows 10.
    EXPECT_EQ(ScriptTemplateOf(18, kWindowsVista), 61359U);
    EXPECT_EQ(ScriptTemplateOf(193, kWindowsVista), 61358U);
    EXPECT_EQ(ScriptTemplateOf(18, kWindows10), 61353U);
    EXPECT_EQ(ScriptTemplateOf(193, kWindows10), 61353U);
    EXPECT_EQ(GeneralTemplate(false, kWindows2000 - 1), 61353U);
}

TEST_F(PageLanguage, NoTemplateWithoutAnInfoRecordOrAHost) {
    // The handler answers true for GetHostInfo alone. Without that record there is no template,
    // while the code page still falls back to 1252.
    owner.host.onCall = [](std::string_view slot) { return slot == "GetHostInfo"; };
    EXPECT_EQ(page.GetDialogTemplateId(), 0U);
    EXPECT_EQ(page.SelectCodePage(), 1252U);
    owner.reachable = false;
    EXPECT_EQ(page.GetDialogTemplateId(), 0U);
}

TEST_F(PageLanguage, AnAnsiHostGetsTheNarrowFaceExceptForSegoe) {
    owner.environment.hostKind = kHostKindAnsi;
    page.SelectDialogFont();
    EXPECT_STREQ(page.m_FontFaceW, L"Segoe UI");
    EXPECT_STREQ(page.m_FontFaceA, "");

    owner.host.language = LANG_JAPANESE;
    owner.host.strings[IDS_FACE_JAPANESE] = L"\u660E\u671D";
    // A new page, so that the empty wide face below is not compared with what the first page was
    // given.
    Page japanese{owner};
    japanese.SelectDialogFont();
    EXPECT_STREQ(japanese.m_FontFaceW, L"");
    // The two characters of the host's string in code page 932, two bytes each.
    EXPECT_STREQ(japanese.m_FontFaceA, "\x96\xBE\x92\xA9");
}

TEST_F(PageLanguage, OnlyAWesternAnsiHostNarrowsByLowByte) {
    char narrow[4];
    page.SelectDialogFont();
    // The buffer holds four bytes, so the terminator pushes out the c. In code page 1252 the euro
    // sign is 0x80. The expected text is split because a and b would otherwise be read as more hex
    // digits.
    EXPECT_STREQ(page.ToMultiByte(narrow, L"\u20ACabc"),
                 "\x80"
                 "ab");
    owner.environment.hostKind = kHostKindAnsi;
    page.SelectDialogFont();
    // The low byte of 0x20AC. The Russian host below converts by code page 1251 instead, where
    // U+0416 is 0xC6; its low byte would be 0x16.
    EXPECT_STREQ(page.ToMultiByte(narrow, L"\u20AC"), "\xAC");
    owner.host.language = LANG_RUSSIAN;
    page.SelectDialogFont();
    EXPECT_STREQ(page.ToMultiByte(narrow, L"\u0416"), "\xC6");
    wchar_t wide[4];
    EXPECT_STREQ(page.ToWide(wide, "\xC6"), L"\u0416");
}

TEST_F(PageLanguage, LabelsGetTextAndFontAndGrowOncePerWindow) {
    owner.host.language = LANG_JAPANESE;
    owner.host.strings[IDS_NEW] = L"\u65B0\u898F";
    owner.host.strings[IDS_DELETE] = L"";
    // The same page serves two windows in turn. Localizing one twice must add the 2 units of
    // height once, but the second window has to grow as well, so a single flag in the page would
    // not do.
    for (int window = 0; window < 2; ++window) {
        const BareDialog dialog{IDD_PAGE};
        const RECT before = ItemRect(dialog, IDC_NEW);
        page.LocalizePage(dialog);
        page.LocalizePage(dialog);
        const RECT after = ItemRect(dialog, IDC_NEW);
        EXPECT_THAT((std::array{after.left, after.top, after.right, after.bottom}),
                    ElementsAre(before.left, before.top, before.right, before.bottom + 2));
        EXPECT_EQ(ItemText(dialog, IDC_NEW, 40), L"\u65B0\u898F");
        EXPECT_EQ(ItemText(dialog, IDC_DELETE, 40), L"") << "a missing string must not show the one before it";
        EXPECT_STREQ(FontOf(dialog, IDC_NEW).lfFaceName, L"Ms UI Gothic");
        EXPECT_EQ(FontOf(dialog, IDC_NEW).lfHeight, -12);
    }
}

TEST_F(PageLanguage, AccessKeysFollowTheOverrideAndKeepAFourthThatIsNotSet) {
    owner.Override(0x0416);
    page.SetAccessKeys();
    EXPECT_THAT(page.m_AccessKeys, ElementsAre('A', 'X', 'E', 0));
    // The order of the languages is the point: German sets a fourth key, N, and the last call sets
    // only three, so N remains from before.
    owner.Override(LANG_GERMAN);
    page.SetAccessKeys();
    owner.Override(0x0816);
    page.SetAccessKeys();
    EXPECT_THAT(page.m_AccessKeys, ElementsAre('A', 'L', 'E', 'N'));
    // The table is global and shows the letters of the latest SetAccessKeys, here those of 0x0816.
    const AccessLetter& remove = g_AccessLetters[kAccessKeyDelete];
    EXPECT_EQ(std::pair(remove.Upper, remove.Lower), std::pair('L', 'l'));
    // A key is compared by its virtual-key code, which for a letter equals the upper-case
    // character.
    EXPECT_TRUE(remove.MatchesKey('L'));
    EXPECT_FALSE(remove.MatchesKey('l')) << "the key code of numpad 9";
    EXPECT_FALSE(remove.MatchesKey('D'));
}

TEST_F(PageLanguage, MessageBoxesAreNarrowOnAnAnsiHostOnly) {
    owner.host.strings[IDS_NAME_MISSING] = L"\u0141ukasz";
    ModalDialogs dialogs;
    for (const uint32_t hostKind : {0U, kHostKindAnsi}) {
        owner.environment.hostKind = hostKind;
        // Has to follow the change of host kind, because the page takes it over here.
        page.SelectDialogFont();
        // Queued beforehand, since ShowHostMessage returns only after the box has been answered.
        dialogs.Answer(IDNO);
        EXPECT_EQ(ShowHostMessage(page, nullptr, IDS_NAME_MISSING, IDS_TITLE, MB_YESNO), IDNO);
    }
    ASSERT_EQ(dialogs.shown.size(), 2U);
    EXPECT_EQ(dialogs.shown[0].caption, page.HostString(IDS_TITLE));
    EXPECT_EQ(dialogs.shown[0].text, L"\u0141ukasz");
    // Low bytes again: U+0141 becomes 0x41, the letter A.
    EXPECT_EQ(dialogs.shown[1].text, L"Aukasz");
}

TEST(DialogItems, GrowAndMoveKeepTheirPlaceInAMirroredDialogToo) {
    for (const int templateId : {IDD_PASSWORD, IDD_PASSWORD_RTL}) {
        const BareDialog dialog{templateId};
        const RECT before = ItemRect(dialog, IDOK);
        // Mapping a rectangle into a mirrored window can swap left and right; ItemRect has to give
        // them in order.
        ASSERT_LT(before.left, before.right);
        // Growing by 10 and moving by -10 cancel out at the right edge and leave the left one 10
        // lower. The bottom edge gets 2 + 1 = 3. Both templates must give the same numbers.
        GrowItem(dialog, IDOK, 10, 2);
        MoveItem(dialog, IDOK, -10, 1);
        const RECT after = ItemRect(dialog, IDOK);
        EXPECT_THAT((std::array{after.left, after.top, after.right, after.bottom}),
                    ElementsAre(before.left - 10, before.top + 1, before.right, before.bottom + 3));
    }
}

}  // namespace
