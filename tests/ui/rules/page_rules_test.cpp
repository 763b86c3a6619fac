// The rules of the settings page that need no window.

#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <vector>

#include "host/resource_ids.h"
#include "standin/host/driver_host.h"
#include "standin/host/page_list_check.h"
#include "ui/rules/control_states.h"
#include "ui/rules/drag_geometry.h"
#include "ui/rules/label_text.h"
#include "ui/rules/numeric_fields.h"
#include "ui/rules/page_ranges.h"
#include "ui/rules/wide_device_mode.h"

namespace {

TEST(PageRanges, TypingAllowsWhatCanStillBecomeAList) {
    // The typing check is looser than the full one. "", "1," and "3-" pass here and fail
    // IsValidPageList below, because more typing can still complete them.
    for (const char* text : {"", "10", "1,10", "1,", "3-", ",", "1--2", "100-205"})
        EXPECT_TRUE(IsTypablePageList(text)) << text;
    // A number may not begin with zero, so "01" and "1,0" are refused while "10" passes. A blank
    // is refused here too, though the full check tolerates some.
    for (const char* text : {"0", "01", "1,0", "1-0", "1 ", "1;2", "a"})
        EXPECT_FALSE(IsTypablePageList(text)) << text;
    // The bound is on length alone: 39 characters pass and 40 do not, with the same digit
    // throughout.
    EXPECT_TRUE(IsTypablePageList(std::string(39, '1')));
    EXPECT_FALSE(IsTypablePageList(std::string(40, '1')));
}

TEST(PageRanges, TheFullCheckWantsWholeItems) {
    // Reversed spans such as "7-3" count as valid. Text after a blank is not held against the
    // item: "4 x" and "2 -x" pass, while "5-a" below fails.
    for (const char* text : {"4", "1,3,5-7", "7-3", "3-3", "  4", "4 x", "1, 2", "1, 2 - 3", "2 -x"})
        EXPECT_TRUE(IsValidPageList(text)) << text;
    for (const char* text : {"", " ", ",1", "1,", "1,,2", "-3", "3-", "1-2-3", "5-a", "a-5", "1,x", "1,2-"})
        EXPECT_FALSE(IsValidPageList(text)) << text;

    // 33 digits and "-2" pass. One more digit fails, whether it stands before the dash or after
    // it.
    const std::string longest(33, '1');
    EXPECT_TRUE(IsValidPageList(longest + "-2"));
    EXPECT_FALSE(IsValidPageList(longest + "1-2"));
    EXPECT_FALSE(IsValidPageList("2-1" + longest));
    EXPECT_FALSE(IsValidPageList(std::string(40, '1')));
}

// The stand-in host refuses on its command line just the lists that a user could not leave the page with.
TEST(PageRanges, TheStandInTakesWhatThePageTakes) {
    const std::string longest(33, '1');
    std::vector<std::string> cases{longest + "-2", "2-" + longest + "1", longest + "1-2", std::string(39, '1'),
                                   std::string(40, '1')};
    for (const char* text : {"4", "1,3,5-7", "7-3", "", "0", "01", "1,0", "1-0", ",1", "1,", "1,,2", "-3", "3-",
                             "1-2-3", "1--2", "1 ", "1;2"})
        cases.emplace_back(text);
    for (const std::string& text : cases) {
        // A user has to get past both checks, so either one can refuse. "" is typable but not
        // valid, "0" is not even typable, and "7-3" passes both.
        const bool pageTakes = IsTypablePageList(text) && IsValidPageList(text);
        // Building the wide string from iterators converts one char at a time, which is enough
        // because the cases are plain ASCII.
        EXPECT_EQ(standin::IsPageListThePageTakes(std::wstring(text.begin(), text.end())), pageTakes) << text;
    }
}

TEST(PageRanges, OnlyAscendingAndOpenSpansHoldPages) {
    // "2-" has no upper end and so holds page 3. "1-2-5" holds it as well, so this function does
    // not insist on a list that the full check would accept.
    for (const char* list : {"3", "1,3", "2-3", "3-4", "2-", "1-2-5"})
        EXPECT_TRUE(PageListHolds(3, list)) << list;
    // A span must really ascend: "3-3" and "5-1" hold nothing, although IsValidPageList takes
    // "3-3". "13" shows that numbers are compared whole, not by their last digit.
    for (const char* list : {"", "4", "4-", "1-2", "3-3", "5-1", "13"})
        EXPECT_FALSE(PageListHolds(3, list)) << list;
}

TEST(PageRanges, TheHostsFirstPageSettingsMayForceTheCheckBox) {
    using enum FirstPageRule;
    constexpr uint32_t kAutomatic = 4;
    // The media numbers are written as a value times two plus a low bit. 279 * 2 leaves the choice
    // to the user, and the same value with the bit set forces the box off. With automatic content
    // and no media, the selection decides, and for kListedPages the listed flag does: true forces
    // the box on, false forces it off.
    const struct {
        uint32_t options;
        uint16_t media;
        uint32_t content;
        int32_t selection;
        bool listed;
        FirstPageRule expected;
    } cases[] = {
        {1, 0, 0, kAllButFirstPage, false, kUsersChoice},
        {0, 0, kAutomatic, kAllPages, false, kForcedOff},
        {1, 279 * 2, 0, kAllPages, false, kUsersChoice},
        {1, 279 * 2 + 1, 0, kAllPages, false, kForcedOff},
        {1, 280 * 2 + 1, kAutomatic, kAllPages, false, kForcedOff},
        {1, 281 * 2 + 1, kAutomatic, kAllPages, false, kForcedOn},
        {1, 0, kAutomatic, kFirstPageOnly, false, kForcedOn},
        {1, 0, kAutomatic, kAllButFirstPage, true, kForcedOff},
        {1, 0, kAutomatic, kListedPages, true, kForcedOn},
        {1, 0, kAutomatic, kListedPages, false, kForcedOff},
    };
    for (const auto& c : cases) {
        DriverSettingsRecord settings{};
        settings.FirstPageOptions = c.options;
        settings.FirstPageMedia = c.media;
        settings.FirstPageContent = c.content;
        // The loop variable must stay a reference, since subtracting the array from its address
        // gives the index of the failing case.
        EXPECT_EQ(DecideFirstPage(settings, c.selection, c.listed), c.expected) << "case " << &c - cases;
    }
}

TEST(NumericFields, AHeldSpinSnapsToRoundNumbers) {
    // A negative delta raises the number. 13 by -5 makes 18, which becomes 20 for the text size
    // but 15 for the spacing. A delta of 1 is not rounded, and neither are the copies: 3 by -5
    // gives 8. Results that do not fit 32 bits stop at INT_MAX or INT_MIN instead of wrapping.
    const struct {
        int edit;
        int32_t shown, delta, expected;
    } cases[] = {
        {IDC_TEXT_SIZE, 13, -1, 14},
        {IDC_TEXT_SIZE, 13, -5, 20},
        {IDC_TEXT_SIZE, 10, -5, 15},
        {IDC_TEXT_SIZE, 298, -20, 320},
        {IDC_TEXT_SIZE, 15, -20, 40},
        {IDC_ANGLE, 0, 1, -1},
        {IDC_OFFSET_X, -13, -5, -10},
        {IDC_OFFSET_Y, 5, 20, -20},
        {IDC_COPIES, 3, -5, 8},
        {IDC_SPACING, 13, -5, 15},
        {IDC_SPACING, 15, 20, 0},
        {IDC_SCALE, INT_MAX, -20, INT_MAX},
        {IDC_INTENSITY, 0, INT_MIN, INT_MAX},
        {IDC_COPIES, INT_MIN, 1, INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFieldByEdit(c.edit)->Step(c.shown, c.delta), c.expected) << c.shown << " by " << c.delta;
}

TEST(NumericFields, EverySpacingInTenthsOfAnInchSurvivesBeingStored) {
    // The flag selects millimetres: 200 tenths of an inch are 508 mm. 199 tenths are 505.46 mm and
    // are stored as 505. Going back, 505 / 2.54 is 198.8, so ToShown has to round to the nearest
    // tenth; cutting off would show 198.
    const NumericField& spacing = *FindFieldBySpin(IDC_SPACING_SPIN);
    EXPECT_EQ(spacing.ShownMaximum(false), 200);
    EXPECT_EQ(spacing.ShownMaximum(true), 508);
    EXPECT_EQ(spacing.ToStored(199, false), 505);
    for (int32_t shown = 0; shown <= 200; ++shown)
        EXPECT_EQ(spacing.ToShown(spacing.ToStored(shown, false), false), shown);
}

TEST(NumericFields, TextsAreCheckedAndReadFromTheirStart) {
    // Unfinished input such as "-" or "-." has to pass, or the user could never type "-.5" one
    // character at a time.
    for (const wchar_t* text : {L"", L"-", L"-12", L"12.5", L".5", L"-."})
        EXPECT_TRUE(LooksNumeric(text)) << text;
    for (const wchar_t* text : {L"1-", L"--1", L"1.2.3", L" 1", L"+1", L"1a"})
        EXPECT_FALSE(LooksNumeric(text)) << text;

    // Reading stops at the first character that does not fit, and gives 0 if no digit came before
    // it. 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits, so the expected INT_MAX proves
    // that the value is clamped.
    const std::pair<const wchar_t*, int32_t> numbers[] = {{L"12.5", 12},
                                                          {L"-", 0},
                                                          {L" -7x", -7},
                                                          {L"x7", 0},
                                                          {L"4294967297", INT_MAX},
                                                          {L"-99999999999999999999", INT_MIN}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(ReadLeadingInteger(text), value) << text;
}

TEST(DragGeometry, AMoveIsInWholePercentOfTheCellAndStaysInRange) {
    const auto moved = [](LONG start, LONG dx, LONG cellWidth) {
        const std::optional<POINT> offset = DraggedOffset({start, 0}, {10, 10}, {10 + dx, 10}, {cellWidth, 100});
        return offset ? std::optional{offset->x} : std::nullopt;
    };
    // 50 of 200 pixels are 25 percent. Fractions are cut towards zero: 301 pixels make 150.5 and
    // stay at the limit of 150, 303 make 151 and give no offset, and -1 makes 0. A cell without
    // width leaves the start unchanged.
    EXPECT_EQ(moved(0, 50, 200), 25);
    EXPECT_EQ(moved(0, 301, 200), 150);
    EXPECT_EQ(moved(0, 303, 200), std::nullopt);
    EXPECT_EQ(moved(0, -1, 200), 0);
    EXPECT_EQ(moved(0, -3, 200), -1);
    EXPECT_EQ(moved(7, 50, 0), 7);
    EXPECT_EQ(moved(INT_MAX, 50, 200), std::nullopt);
    // The vertical part uses the cell's height: -40 of 400 is -10 percent, and 5 - 10 is -5. In
    // the next case -150 - 1 falls below the lower limit.
    EXPECT_EQ(DraggedOffset({0, 5}, {0, 0}, {0, -40}, {100, 400})->y, -5);
    EXPECT_FALSE(DraggedOffset({0, -150}, {0, 0}, {0, -4}, {100, 400}));
}

TEST(DragGeometry, ARotationFollowsTheMouseAboutTheAnchor) {
    // The drag begins right of the anchor. Since y grows downwards, a mouse at {100, 0} is above
    // it and adds 90 degrees, while {100, 200} subtracts 90: 45 - 90 wraps to 315.
    const auto turned = [](int32_t start, POINT to) { return DraggedAngle(start, {200, 100}, to, {100, 100}); };
    EXPECT_EQ(turned(45, {100, 200}), 315);
    EXPECT_EQ(turned(45, {100, 0}), 135);
    EXPECT_EQ(turned(45, {0, 100}), 225);
    // A full turn stays 360 and is not folded to 0, unlike the turn from 90 back to 0 below.
    EXPECT_EQ(turned(270, {100, 0}), 360);
    EXPECT_EQ(turned(90, {100, 200}), 0);
    EXPECT_EQ(turned(45, {100, 100}), 0);
    EXPECT_EQ(turned(45, {200, 150}), std::nullopt);
    // The expected value is added up in 64 bits because INT_MAX + 90 overflows an int32_t; it
    // comes to 217.
    EXPECT_EQ(turned(INT_MAX, {100, 0}), (int64_t{INT_MAX} + 90) % 360);
}

// One letter for each enabled group.
std::string Enabled(const PageSituation& situation) {
    const ControlStates s = DecideControlStates(situation);
    // The order of this table fixes the order of letters in the expected strings.
    const std::pair<bool, char> groups[] = {
        {s.list, 'L'},      {s.create, 'N'},     {s.content, 'C'},   {s.textAttributes, 'T'}, {s.spacing, 'S'},
        {s.imageSize, 'Z'}, {s.imageColor, 'K'}, {s.intensity, 'I'}, {s.position, 'P'},       {s.preview, 'V'}};
    std::string letters;
    for (const auto& [enabled, letter] : groups)
        letters.append(enabled ? 1 : 0, letter);
    return letters;
}

TEST(ControlStates, FollowTheKindOfWatermarkAndTheRights) {
    // Each record is copied from an earlier one, so a change to text reaches all the others. Two
    // copies enable the spacing for predefined, but not for the images.
    WMSettingsRecord text{};
    text.Copies = 1;
    text.ImageFitToPage = 1;
    WMSettingsRecord predefined = text;
    predefined.IsPredefined = 1;
    predefined.Copies = 2;
    WMSettingsRecord fitted = text;
    fitted.IsImage = 1;
    fitted.Copies = 2;
    WMSettingsRecord image = fitted;
    image.ImageFitToPage = 0;

    EXPECT_EQ(Enabled({}), "LN");
    EXPECT_EQ(Enabled({.modelTakesWatermarks = false}), "");
    // Creating stops at 25 entries, while the list itself stays usable.
    EXPECT_EQ(Enabled({.listEntries = 24}), "LN");
    EXPECT_EQ(Enabled({.listEntries = 25}), "L");
    EXPECT_EQ(Enabled({.watermark = &text}), "LNCTPV");
    EXPECT_EQ(Enabled({.watermark = &text, .locked = true}), "");
    EXPECT_EQ(Enabled({.watermark = &text, .readOnly = true}), "LN");
    EXPECT_EQ(Enabled({.watermark = &predefined}), "LNTSPV");
    // An image that cannot be read keeps only its content and intensity; size, colour, position
    // and preview need imageReadable.
    EXPECT_EQ(Enabled({.watermark = &image, .colorOutput = true}), "LNCI");
    EXPECT_EQ(Enabled({.watermark = &image, .imageReadable = true, .colorOutput = true}), "LNCZKIPV");
    EXPECT_EQ(Enabled({.watermark = &fitted, .imageReadable = true, .fixedIntensity = true}), "LNCZP");
}

TEST(LabelText, MnemonicsGoByTheLanguagesConvention) {
    // At most one ampersand goes. A doubled one is reduced before a single one is looked at, so
    // "&A && B" keeps its "&A". Some languages put the mnemonic in brackets after the word, and
    // there the brackets go with it.
    const struct {
        UiLanguageCode language;
        const wchar_t *label, *expected;
    } cases[] = {
        {LANG_ENGLISH, L"&Bold &x", L"Bold &x"},      {LANG_ENGLISH, L"&A && B", L"&A & B"},
        {LANG_ENGLISH, L"A & &B", L"A & &B"},         {LANG_ENGLISH, L"End&", L"End"},
        {LANG_ENGLISH, L"Plain", L"Plain"},           {0x0411, L"Bold(&B):", L"Bold:"},
        {kLangSimplifiedChinese, L"Bold(&", L"Bold"}, {LANG_HEBREW, L"&Bold", L"&Bold"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutMnemonic(c.label, c.language), c.expected);
}

TEST(LabelText, EllipsesSubjectsAndBlanks) {
    EXPECT_EQ(WithoutEllipsis(L"a\u2026b...c", false), L"a\u2026b");
    EXPECT_EQ(WithoutEllipsis(L"Open\u2026 now", false), L"Open");
    EXPECT_EQ(WithoutEllipsis(L"...Open", true), L"Open");
    EXPECT_EQ(WithoutEllipsis(L"Open\u2026", true), L"Open\u2026");

    // Only the first %s is replaced, and the subject is not searched again. Other specifiers such
    // as %n stay plain text, so this is no printf call.
    EXPECT_EQ(WithSubject(L"%d%n %s %s", L"%s!"), L"%d%n %s! %s");
    EXPECT_EQ(WithSubject(L"Save?", L"it"), L"Save?");

    EXPECT_EQ(TrimTrailingBlanks(TrimLeadingBlanks(L"\u3000 a b\t ")), L"a b");
    EXPECT_EQ(TrimLeadingBlanks(L"\u3000\t"), L"");
    EXPECT_EQ(TrimTrailingBlanks(L"\u3000\t"), L"");
}

TEST(WideDeviceMode, EqualsTheOneThatWasNarrowed) {
    standin::DriverHost host;
    DEVMODEW& wide = *host.devMode.Public();
    wcscpy(wide.dmFormName, L"Letter");
    // These fields lie behind the device name, whose narrow form is shorter, so their offsets
    // differ between the two structures and a plain byte copy would not pass.
    wide.dmCollate = 1;
    wide.dmLogPixels = 96;
    wide.dmPanningHeight = 7;
    wide.dmSpecVersion = 0x0401;
    const std::vector<uint8_t> ansi = host.devMode.ToAnsi();

    LockedGlobal storage;
    const auto* copy = reinterpret_cast<const uint8_t*>(
        WidenDeviceMode(reinterpret_cast<const DEVMODEA*>(ansi.data()), 1252, storage));
    ASSERT_NE(copy, nullptr);
    // The comparison covers the public structure and the dmDriverExtra bytes of driver data behind
    // it. std::ranges::equal also fails if the lengths differ.
    EXPECT_TRUE(std::ranges::equal(host.devMode.Bytes(), std::span{copy, sizeof wide + wide.dmDriverExtra}));
}

}  // namespace
