/*
 * Checks the settings page under several UI languages and for ANSI hosts. One test takes a
 * watermark with native characters from creation through applying to reopening, and the other
 * compares the rectangles of the visible controls. Both set the language on a fresh host before
 * they open the page on it.
 */
#include <commctrl.h>
#include <gtest/gtest.h>

#include "tests/acceptance/user_tasks.h"

namespace {

// The word serves as the watermark's name and, with an exclamation mark added, as its text, so a
// mix-up of the two fields shows.
struct Locale {
    UiLanguageCode language;
    uint32_t hostKind;
    std::wstring word;
};

// The German word is split because a \x escape takes in every hexadecimal digit that follows: the
// f of "ft" would become part of the character.
const Locale kLocales[] = {
    {LANG_ARABIC, 0, L"\x0633\x0631\x064A"},
    {LANG_GERMAN, 0,
     L"Gepr\x00FC"
     L"ft"},
    {LANG_JAPANESE, 0, L"\x793E\x5916\x79D8"},
    {LANG_THAI, 0, L"\x0E25\x0E31\x0E1A"},
    {LANG_VIETNAMESE, 0, L"M\x1EADt"},
    {kLangSimplifiedChinese, 0, L"\x673A\x5BC6"},
    {LANG_ENGLISH, kHostKindAnsi, L"R\x00E9sum\x00E9"},
    {LANG_JAPANESE, kHostKindAnsi, L"\x793E\x5916\x79D8"},
};

TEST(OtherLanguagesAndHosts, AWatermarkIsCreatedAppliedAndFoundAgain) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(testing::Message() << "language " << locale.language << ", host kind " << locale.hostKind);
        standin::DriverHost host;
        host.language = locale.language;
        PageDriver page{host, {.hostKind = locale.hostKind}};
        EXPECT_EQ(page.Text(IDC_SAVE), ResourceString(IDS_SAVE));

        CreateTextWatermark(page, locale.word, locale.word + L"!");
        // The preview is never mirrored, so a drag to the right is one in every language.
        page.Drag(page.PreviewCenter(), {page.PreviewCenter().x + 40, page.PreviewCenter().y});
        page.Click(IDC_SAVE);
        // A failed ASSERT leaves the whole test, so the remaining languages are then not tried.
        ASSERT_TRUE(page.Apply());
        EXPECT_EQ(host.Watermark()->Text, locale.word + L"!");
        // Only the direction is checked, not how far 40 pixels of preview move the watermark.
        EXPECT_GT(host.Watermark()->OffsetX, 0);

        page.Reopen();
        EXPECT_EQ(page.Text(IDC_WATERMARK_LIST), locale.word);
        EXPECT_EQ(page.Text(IDC_TEXT), locale.word + L"!");
    }
}

// Recognises a spin control by its window class. A name longer than the buffer is cut, and so
// cannot match.
bool IsSpin(HWND item) {
    wchar_t name[32]{};
    GetClassNameW(item, name, std::size(name));
    return std::wstring_view{name} == UPDOWN_CLASSW;
}

// The page grows and moves controls for some languages.
TEST(OtherLanguagesAndHosts, NoControlCoversAnother) {
    for (const UiLanguageCode language : {LANG_ENGLISH, LANG_ARABIC, LANG_JAPANESE, LANG_KOREAN, LANG_LITHUANIAN}) {
        standin::DriverHost host;
        host.language = language;
        PageDriver page{host, {.defaultsMode = true}};

        std::vector<std::pair<int, RECT>> placed;
        // Visits the direct children of the page one sibling after another.
        for (HWND item = GetWindow(page.Window(), GW_CHILD); item != nullptr; item = GetWindow(item, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(item);
            // A group box has no id, and a spin control lies on its edit's border.
            if (id <= 0 || !IsWindowVisible(item) || IsSpin(item))
                continue;
            RECT area{};
            GetWindowRect(item, &area);
            // Each control is compared with those placed before it, so every pair is tested once.
            for (const auto& [otherId, other] : placed) {
                RECT common;
                // Touching edges do not count, as a RECT's right and bottom lie outside it: one
                // control ending at x = 100 and another starting there have nothing in common.
                EXPECT_FALSE(IntersectRect(&common, &area, &other)) << id << " and " << otherId << " in " << language;
            }
            placed.emplace_back(id, area);
        }
        // Without this, a page that shows no controls would pass.
        EXPECT_GT(placed.size(), 40u);
    }
}

}  // namespace
