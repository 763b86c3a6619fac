// A user who does anything, in any order, and answers every question at random. After each step the page must show
// what the model expects, and after each Apply the host must hold what the page shows.
//
// WM_WALK_STEPS and WM_WALK_SEED choose another walk. A failure prints the steps that led to it.

#include <colordlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "tests/acceptance/watermark_look.h"
#include "tests/support/modal_dialogs.h"

namespace {

// An edit for a number with its spin button, the range its value is held to, and the other
// controls whose values may change when this one does.
struct NumericField {
    int edit;
    int spin;
    int lowest;
    int highest;
    std::set<int> alsoMoves;
};

// What may change when the image is fitted to the page or the angle is set: the page works out the
// placement anew, and the walk does not predict the result.
const std::set<int> kPlacement{IDC_OFFSET_X, IDC_OFFSET_Y, IDC_ANGLE, IDC_SCALE, IDC_FIT_TO_PAGE, IDC_ANCHOR_AT_CENTER};
const std::set<int> kEndOfFitting{IDC_SCALE, IDC_FIT_TO_PAGE, IDC_ANCHOR_AT_CENTER};

const NumericField kNumericFields[] = {
    {IDC_TEXT_SIZE, IDC_SIZE_SPIN, 1, 300, {}},
    {IDC_COPIES, IDC_COPIES_SPIN, 1, 20, {IDC_SPACING}},
    {IDC_SPACING, IDC_SPACING_SPIN, 0, 508, {}},
    {IDC_SCALE, IDC_SCALE_SPIN, 1, 1000, kEndOfFitting},
    {IDC_INTENSITY, IDC_INTENSITY_SPIN, 1, 100, {}},
    {IDC_OFFSET_X, IDC_OFFSET_X_SPIN, -150, 150, kEndOfFitting},
    {IDC_OFFSET_Y, IDC_OFFSET_Y_SPIN, -150, 150, kEndOfFitting},
    {IDC_ANGLE, IDC_ANGLE_SPIN, 0, 360, kPlacement},
};

// Few, so that they collide. The last two read the same once narrowed.
const std::wstring kNames[] = {L"Alpha", L"alpha", L"Beta",        L" Beta ", L"Gamma",        L"Delta",
                               L"DRAFT", L"copy",  L"Untitled_02", L"",       L"\x6A5F\x5BC6", L"\x793E\x5916"};
const std::wstring kTexts[] = {L"SECRET", L"Do not copy", L" x ", L"W", L"\x00C4\x03A9\x6A5F", L"  ", L""};
const std::pair<std::wstring, bool> kPageLists[] = {{L"1,3,5-7", true}, {L"2", true},   {L"10-20,4", true},
                                                    {L"9-3", true},     {L"1,", false}, {L"", false}};

// The page offers every font, but the list replaces the others when it is loaded.
bool IsTrueType(const std::wstring& face) {
    // Returning 0 ends the enumeration, so it stops at the first TrueType match. EnumFontFamiliesW
    // gives back the callback's last value, and 0 therefore means that one was found.
    const auto goOnUnlessTrueType = [](const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM) -> int {
        return (type & TRUETYPE_FONTTYPE) == 0;
    };
    return EnumFontFamiliesW(WindowDC{nullptr}.get(), face.c_str(), goOnUnlessTrueType, 0) == 0;
}

// Step draws an action, which does something on the real page and tells the model of it, and
// CheckPage then compares the two. Boxes that the page shows meanwhile are queued in the model,
// which takes those it expects. Only WriteElsewhere bypasses the model, as it changes nothing but
// the host's stores.
class RandomWalk : public testing::Test {
protected:
    RandomWalk();
    void Step();
    std::string History() const;

private:
    // An action gives false when a user could not take it just now.
    struct Action {
        const char* name;
        int weight;
        bool (RandomWalk::*take)();
    };
    static const Action kActions[];

    // Both ends can come up: Between(-150, 150) takes the remainder by 301 and so gives -150 to
    // 150. The highest must not lie below the lowest.
    int Between(int lowest, int highest) { return lowest + static_cast<int>(m_Random() % (highest - lowest + 1)); }
    template <class Choices>
    auto OneOf(const Choices& choices) {
        // Gives a copy, so a choice may come from a temporary list. The list must not be empty,
        // since the remainder by zero is undefined.
        return std::data(choices)[m_Random() % std::size(choices)];
    }
    // A template parameter cannot be deduced from a braced list, so such calls need this overload.
    int OneOf(std::initializer_list<int> choices) { return OneOf<std::initializer_list<int>>(choices); }
    template <class Value>
    Value Noted(Value value) {
        // Appends to the newest line of the history, which Step adds before it runs an action. The
        // value passes through, so a draw can be noted where it is used.
        m_History.back() += " " + testing::PrintToString(value);
        return value;
    }
    bool Can(int id) const { return m_Page.IsEnabled(id) && m_Page.IsVisible(id); }
    void AnswerAtRandom(HWND box);
    // The field now shows that, and those others may have changed with it.
    void ExpectField(int id, const std::wstring& value, const std::set<int>& alsoMoves = {});

    bool Add();
    bool Save();
    bool Delete();
    bool PickWatermark();
    bool TypeName();
    bool TypeText();
    bool TypePath();
    bool Browse();
    bool TypeNumber();
    bool Spin();
    bool PickOption();
    bool Toggle();
    bool Drag();
    bool ChoosePages();
    bool TypePageList();
    bool VisitAnotherPage();
    bool MoveDevMode();
    bool RestoreDefaults();
    bool Apply();
    bool Reopen();
    bool WriteElsewhere();
    // The page's entries less those that another writer added.
    std::vector<std::wstring> OwnEntries() const;

    void CheckPage();
    void CheckLook();
    void CheckHost();

    // Its header is sound and its pixels are cut short: the page takes it, and neither the preview nor the print can
    // show it.
    std::wstring DamagedPicture() const {
        const std::wstring path = WritePicture(m_Folder, L"damaged.bmp", RGB(0, 255, 0));
        std::filesystem::resize_file(path, 100);
        return path;
    }

    // A fixed seed unless the environment gives another, so a failing walk can be repeated. All
    // random choices come from this one generator.
    std::mt19937 m_Random{static_cast<unsigned>(NumberFromEnvironment("WM_WALK_SEED", 1))};
    TemporaryFolder m_Folder;
    // Two sound pictures, one cut short and one empty file. They are written into m_Folder, which
    // must therefore be declared earlier.
    std::vector<std::wstring> m_Pictures{WritePicture(m_Folder, L"red.bmp", RGB(255, 0, 0)),
                                         WritePicture(m_Folder, L"blue.bmp", RGB(0, 0, 255)), DamagedPicture(),
                                         m_Folder.Write(L"empty.bmp")};
    ModalDialogs m_Dialogs;
    standin::DriverHost m_Host;
    PageDriver m_Page{m_Host, {.defaultsMode = true}};
    PageModel m_Model;
    // The controls that CheckLook leaves out for the current step, because the action may have
    // changed them in a way the walk does not predict.
    std::set<int> m_MayHaveMoved;
    std::deque<std::string> m_History;
    // What another user's page on the shared store, or the user's other sheet on theirs, stored meanwhile: their own
    // watermarks, which they add, change and delete. The page shows them once it loads the list again.
    struct Elsewhere {
        bool shared;
        uint32_t size;
    };
    // What should stand in the stores now, by name.
    std::map<std::wstring, Elsewhere> m_Elsewhere;
    // Each name ever used, also those deleted since: the page may go on showing such an entry
    // until it loads its list again.
    std::set<std::wstring> m_NamesElsewhere;
};

// The weights count only in relation to each other. They add up to 124, so "number" with 16 is
// drawn about once in eight tries, and "reopen" once in 124.
const RandomWalk::Action RandomWalk::kActions[] = {
    {"add", 6, &RandomWalk::Add},
    {"save", 10, &RandomWalk::Save},
    {"delete", 3, &RandomWalk::Delete},
    {"pick", 12, &RandomWalk::PickWatermark},
    {"name", 8, &RandomWalk::TypeName},
    {"text", 6, &RandomWalk::TypeText},
    {"path", 4, &RandomWalk::TypePath},
    {"browse", 1, &RandomWalk::Browse},
    {"number", 16, &RandomWalk::TypeNumber},
    {"spin", 8, &RandomWalk::Spin},
    {"option", 6, &RandomWalk::PickOption},
    {"toggle", 8, &RandomWalk::Toggle},
    {"drag", 6, &RandomWalk::Drag},
    {"pages", 3, &RandomWalk::ChoosePages},
    {"page list", 8, &RandomWalk::TypePageList},
    {"another page", 4, &RandomWalk::VisitAnotherPage},
    {"move device mode", 3, &RandomWalk::MoveDevMode},
    {"restore defaults", 1, &RandomWalk::RestoreDefaults},
    {"apply", 7, &RandomWalk::Apply},
    {"reopen", 1, &RandomWalk::Reopen},
    {"write elsewhere", 3, &RandomWalk::WriteElsewhere},
};

RandomWalk::RandomWalk() {
    // Set before the page is activated, so that a box nobody prepared for is answered and does not
    // block the test.
    m_Dialogs.otherwise = [this](HWND box) { AnswerAtRandom(box); };
    // The starting settings serve as the defaults until Apply replaces them.
    m_Host.defaultDevMode = m_Host.devMode;
    m_Page.Activate();
}

void RandomWalk::AnswerAtRandom(HWND box) {
    // A box without a Yes button is answered with OK. With one, Yes has two lots of four, and No
    // and Cancel one each; where Cancel is absent its lot goes to Yes.
    int answer = IDOK;
    if (GetDlgItem(box, IDYES) != nullptr)
        answer = OneOf({IDYES, IDYES, IDNO, GetDlgItem(box, IDCANCEL) != nullptr ? IDCANCEL : IDYES});
    // The text and the answer are queued before the button is pressed. The model is told of the
    // action only after the page has finished, and then finds them in the order shown.
    m_Model.boxes.push_back({Noted(m_Dialogs.shown.back().text), Noted(answer)});
    ModalDialogs::Press(box, answer);
}

void RandomWalk::Step() {
    // One lot for each unit of weight, so a plain draw from the list respects the weights.
    std::vector<const Action*> lots;
    for (const Action& action : kActions)
        lots.insert(lots.end(), static_cast<size_t>(action.weight), &action);

    // The allowance holds for one step only; the next one starts with none.
    m_MayHaveMoved.clear();
    m_History.emplace_back();
    // Draws again until an action can be taken. This ends because some, such as picking a
    // watermark, can be taken in any state.
    for (bool taken = false; !taken;) {
        const Action* action = OneOf(lots);
        // Assigning the name also wipes what a rejected try has noted, so the history holds only
        // steps that took place.
        m_History.back() = action->name;
        taken = (this->*action->take)();
    }
    Noted(m_Page.Text(IDC_WATERMARK_LIST));
    if (m_History.size() > 25)
        m_History.pop_front();
    CheckPage();
}

std::string RandomWalk::History() const {
    std::string lines;
    for (const std::string& step : m_History)
        lines += "\n  " + step;
    return lines;
}

bool RandomWalk::Add() {
    if (!Can(IDC_NEW))
        return false;
    // The page goes first: its boxes are shown and answered during the click, and the model needs
    // them queued when it follows.
    m_Page.Click(IDC_NEW);
    m_Model.Add();
    return true;
}

bool RandomWalk::Save() {
    if (!Can(IDC_SAVE))
        return false;
    m_Page.Click(IDC_SAVE);
    m_Model.Save();
    return true;
}

bool RandomWalk::Delete() {
    if (!Can(IDC_DELETE))
        return false;
    m_Page.Click(IDC_DELETE);
    m_Model.Delete();
    return true;
}

bool RandomWalk::PickWatermark() {
    // Drawn from the model's entries, so the walk does not select another writer's watermark,
    // which the model knows nothing of.
    const std::wstring entry = Noted(OneOf(m_Model.Entries()));
    m_Page.Pick(IDC_WATERMARK_LIST, entry);
    m_Model.Pick(entry);
    return true;
}

bool RandomWalk::TypeName() {
    if (!Can(IDC_NAME))
        return false;
    // Only the form changes here. The watermark keeps its name until the model takes the form
    // over.
    m_Model.form.name = Noted(OneOf(kNames));
    m_Page.Type(IDC_NAME, m_Model.form.name);
    return true;
}

bool RandomWalk::TypeText() {
    if (!Can(IDC_TEXT))
        return false;
    const std::wstring text = Noted(OneOf(kTexts));
    m_Page.Type(IDC_TEXT, text);
    m_Model.TypeText(text);
    return true;
}

bool RandomWalk::TypePath() {
    if (!Can(IDC_IMAGE_PATH))
        return false;
    // Sound and broken pictures, a path with a space before it, a missing file and a bare file
    // name. The empty path is listed twice and so comes up in two of six draws.
    const std::wstring paths[] = {OneOf(m_Pictures), L" " + OneOf(m_Pictures), L"", L"", m_Folder.Path() + L"gone.bmp",
                                  L"scan.tif"};
    m_Model.form.imagePath = Noted(OneOf(paths));
    m_Page.Paste(IDC_IMAGE_PATH, m_Model.form.imagePath);
    return true;
}

bool RandomWalk::Browse() {
    if (!Can(IDC_BROWSE))
        return false;
    const std::wstring path = Noted(OneOf(m_Pictures));
    const int button = Noted(OneOf({IDOK, IDOK, IDCANCEL}));
    // Must be in place before the click, because the dialog is modal and the click returns only
    // after it has closed.
    m_Dialogs.Handle([&](HWND dialog) {
        // The file name field is a combo box or a plain edit depending on the dialog's style, so
        // the one that exists is used.
        SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) != nullptr ? cmb13 : edt1, path.c_str());
        ModalDialogs::Press(dialog, button);
    });
    // The dialog moves the process into the picture's folder, which could then not be removed.
    const std::filesystem::path directory = std::filesystem::current_path();
    m_Page.Click(IDC_BROWSE);
    std::filesystem::current_path(directory);
    // After OK the page takes the path at once, without waiting for a save, and may complain about
    // the picture; the model does the same and uses up the message. Cancel leaves the model alone.
    if (button == IDOK) {
        m_Model.form.imagePath = path;
        m_Model.TakeImagePath();
    }
    return true;
}

// Needs a current watermark. Without a remembered look there is nothing to update, and CheckLook
// then adopts what the page shows. The field itself is taken out of the allowance, so its value is
// still checked.
void RandomWalk::ExpectField(int id, const std::wstring& value, const std::set<int>& alsoMoves) {
    m_MayHaveMoved = alsoMoves;
    m_MayHaveMoved.erase(id);
    if (std::optional<Look>& look = m_Model.Current()->look)
        (*look)[id] = value;
}

bool RandomWalk::TypeNumber() {
    const NumericField field = OneOf(kNumericFields);
    if (!Can(Noted(field.edit)))
        return false;
    // One try in ten empties the field and moves the focus away. The model is not told, so
    // CheckLook demands the old value.
    if (Between(0, 9) == 0) {
        // An emptied field gets its value back when it is left.
        m_Page.Type(field.edit, L"");
        m_Page.Focus(IDC_WATERMARK_LIST);
        return true;
    }
    // Goes up to 20 past the range to test the limits, and below zero only where the field allows
    // negative numbers. A text size may be typed as 0 to 320, and 320 must then show as 300.
    const int value = Noted(Between(field.lowest < 0 ? field.lowest - 20 : 0, field.highest + 20));
    m_Page.Type(field.edit, std::to_wstring(value));
    ExpectField(field.edit, std::to_wstring(std::clamp(value, field.lowest, field.highest)), field.alsoMoves);
    return true;
}

bool RandomWalk::Spin() {
    const NumericField field = OneOf(kNumericFields);
    if (!Can(Noted(field.spin)))
        return false;
    const int step = Noted(OneOf({1, -1, 1, -1, 5, -20}));
    // Worked out before the spin, from the number still shown. With 20 copies, a step of 1 stays
    // at 20.
    const int value = std::clamp(m_Page.Number(field.edit) + step, field.lowest, field.highest);
    // Only a single step on a field that is part of the look is predicted. Otherwise the value
    // shown afterwards is accepted, and the step checks just that the other fields stayed put.
    const bool exact = std::abs(step) == 1 && ShownLook(m_Page).contains(field.edit);
    m_Page.Spin(field.spin, step);
    // A held arrow rounds to tens.
    ExpectField(field.edit, exact ? std::to_wstring(value) : m_Page.Text(field.edit), field.alsoMoves);
    return true;
}

bool RandomWalk::PickOption() {
    const int id = Noted(OneOf({IDC_FONT, IDC_COLOR, IDC_IMAGE_COLOR}));
    if (!Can(id))
        return false;
    const std::wstring entry = Noted(OneOf(m_Page.Items(id)));
    if (id == IDC_FONT && !IsTrueType(entry))
        return false;
    if (entry == ResourceString(IDS_COLOR_CUSTOM)) {
        // Picking the custom entry opens the colour dialog, so its handler has to be ready before
        // the pick below.
        m_Dialogs.Handle([](HWND dialog) {
            // The control ids 706, 707 and 708 give 60, 70 and 80, three different values that
            // each fit a colour channel.
            for (const int part : {COLOR_RED, COLOR_GREEN, COLOR_BLUE})
                SetDlgItemInt(dialog, part, static_cast<UINT>(part % 100 * 10), FALSE);
            ModalDialogs::Press(dialog, IDOK);
        });
    }
    m_Page.Pick(id, entry);
    ExpectField(id, entry);
    return true;
}

bool RandomWalk::Toggle() {
    const int id = Noted(OneOf({IDC_BOLD, IDC_ITALIC, IDC_FIT_TO_PAGE, IDC_ANCHOR_AT_CENTER, IDC_FIRST_PAGE}));
    if (!Can(id))
        return false;
    // Read before the click, which turns it round.
    const bool checked = !m_Page.IsChecked(id);
    m_Page.Click(id);
    // Fitting shows all of the image's settings anew, in place of a path that was only typed.
    if (id == IDC_FIT_TO_PAGE)
        m_Model.form.imagePath = m_Model.Current()->imagePath;
    // This box belongs to the choice of pages and not to a watermark, so no look changes with it.
    if (id == IDC_FIRST_PAGE)
        m_Model.pages.coverPage = checked;
    else if (id == IDC_FIT_TO_PAGE)
        ExpectField(id, std::to_wstring(checked), kPlacement);
    else
        ExpectField(id, std::to_wstring(checked), id == IDC_ANCHOR_AT_CENTER ? kEndOfFitting : std::set<int>{});
    return true;
}

bool RandomWalk::Drag() {
    const int tool = Noted(OneOf({IDC_MOVE_TOOL, IDC_ROTATE_TOOL}));
    if (Can(tool)) {
        m_Page.Click(tool);
        // Moving may change both offsets, and rotating the angle as well. For the move tool the
        // third entry merely repeats the first.
        m_MayHaveMoved = {IDC_OFFSET_X, IDC_OFFSET_Y, tool == IDC_ROTATE_TOOL ? IDC_ANGLE : IDC_OFFSET_X};
    } else if (Can(IDC_MOVE_TOOL)) {
        // The tools are in use but the drawn one is not offered. The drag would go to whichever
        // tool is active, and the allowance would not fit it.
        return false;
    }
    // Also with the tools hidden, and also past the preview's edges.
    const POINT center = m_Page.PreviewCenter();
    // Twice the centre spans the whole preview. With no tool available the drag still takes place,
    // and since nothing is allowed to move, CheckLook then requires that it had no effect.
    const POINT from{Noted(Between(0, 2 * center.x)), Noted(Between(0, 2 * center.y))};
    m_Page.Drag(from, {Noted(from.x + Between(-90, 90)), Noted(from.y + Between(-90, 90))});
    return true;
}

bool RandomWalk::ChoosePages() {
    if (!Can(IDC_PAGE_SELECTION))
        return false;
    PageChoice& pages = m_Model.pages;
    pages.mode = Noted(Between(kAllPages, kListedPages));
    m_Page.Pick(IDC_PAGE_SELECTION, pages.mode);
    // Leaving the listed pages empties the list and makes it invalid, while the cover page box
    // keeps its state.
    if (pages.mode != kListedPages)
        pages = {pages.mode, L"", false, pages.coverPage};
    return true;
}

bool RandomWalk::TypePageList() {
    if (!Can(IDC_PAGE_LIST))
        return false;
    // The text and its validity are set together, because the model does not parse the list but
    // goes by this flag.
    std::tie(m_Model.pages.list, m_Model.pages.listIsValid) = Noted(OneOf(kPageLists));
    m_Page.Type(IDC_PAGE_LIST, m_Model.pages.list);
    m_Page.Append(IDC_PAGE_LIST, L"x");  // refused
    return true;
}

bool RandomWalk::VisitAnotherPage() {
    // The page must refuse to be left exactly when the model finds the list invalid. A refusal
    // still counts as a step, and the page stays active.
    const bool left = m_Page.Leave();
    EXPECT_EQ(left, m_Model.CheckPageList());
    if (!left)
        return true;
    // Half of the visits also change the paper, orientation, pages per sheet and zoom, so the page
    // has to cope with a new sheet when it comes back.
    if (Between(0, 1) == 0) {
        m_Host.SetPaper(static_cast<uint16_t>(Noted(Between(0, std::size(standin::kStandardPapers) - 1))));
        m_Host.SetLandscape(Noted(Between(0, 1)) == 1);
        m_Host.Settings().PagesPerSheet = static_cast<uint16_t>(Noted(OneOf({1, 1, 1, 1, 2, 4, 6, 9, 25})));
        m_Host.Settings().ZoomPercent = static_cast<uint16_t>(Noted(OneOf({100, 100, 100, 50, 200})));
    }
    // Must be read before the page is activated, which may change the button. The model needs it
    // to tell whether there were edits to ask about.
    const bool saveWasOffered = m_Page.IsEnabled(IDC_SAVE);
    m_Page.Activate();
    m_Model.Activate(saveWasOffered);
    return true;
}

// While the page is shown, too: the host hands it the new one, and the page then shows the list and the block anew.
bool RandomWalk::MoveDevMode() {
    // Read first for the same reason as in VisitAnotherPage: the move makes the page load
    // everything anew.
    const bool saveWasOffered = m_Page.IsEnabled(IDC_SAVE);
    m_Page.MoveDevMode();
    m_Model.Activate(saveWasOffered);
    return true;
}

bool RandomWalk::RestoreDefaults() {
    if (!Can(IDC_RESTORE_DEFAULTS))
        return false;
    m_Page.Click(IDC_RESTORE_DEFAULTS);
    m_Model.RestoreDefaults();
    return true;
}

bool RandomWalk::Apply() {
    // Copies of the settings and the user's list, to prove that an Apply which wrote nothing left
    // both as they were.
    const auto before = std::pair{m_Host.devMode, m_Host.userStore};
    const bool saveWasOffered = m_Page.IsEnabled(IDC_SAVE);
    const bool accepted = m_Page.Apply();
    const PageModel::Applied expected = m_Model.Apply(saveWasOffered);
    // Only a refusal makes Apply fail. When the user declines, it still reports success, yet the
    // check below requires that nothing was written.
    EXPECT_EQ(accepted, expected != PageModel::Applied::kRefused);
    if (expected != PageModel::Applied::kWritten) {
        EXPECT_TRUE(before == std::pair(m_Host.devMode, m_Host.userStore)) << "Apply wrote something all the same";
        return true;
    }
    CheckHost();
    // Once in ten successful Applies the written settings become the defaults, for host and model
    // alike, so a later restore has something new to go back to.
    if (Noted(Between(0, 9) == 0)) {
        m_Host.defaultDevMode = m_Host.devMode;
        m_Model.TakeAppliedAsDefaults();
    }
    return true;
}

bool RandomWalk::Reopen() {
    m_Page.Reopen();
    m_Model.Reopen();
    return true;
}

bool RandomWalk::WriteElsewhere() {
    const bool shared = Noted(Between(0, 1) == 1);
    standin::ValueStore& store = shared ? m_Host.sharedStore : m_Host.userStore;
    std::vector<WMSettingsRecord> records = StoredWatermarks(store);
    std::vector<std::wstring> theirs;
    for (const auto& [name, mark] : m_Elsewhere) {
        if (mark.shared == shared)
            theirs.push_back(name);
    }
    // 0 adds a watermark, 1 changes the size of one and 2 deletes one. Where this store holds none
    // of theirs, only adding is possible.
    const int change = Noted(theirs.empty() ? 0 : Between(0, 2));
    if (change == 0) {
        // The set of names never shrinks, so its size gives a fresh number each time and a deleted
        // name is not used again.
        const std::wstring name = L"Elsewhere " + std::to_wstring(m_NamesElsewhere.size() + 1);
        WMSettingsRecord& record = records.emplace_back();
        CopyToField(record.Name, name);
        CopyToField(record.Text, name);
        CopyToField(record.FontFace, "Liberation Sans");
        record.Size = static_cast<uint32_t>(Between(10, 200));
        record.Copies = 1;
        m_Elsewhere[name] = {shared, record.Size};
        m_NamesElsewhere.insert(Noted(name));
    } else {
        const std::wstring name = Noted(OneOf(theirs));
        const auto record = std::ranges::find_if(records, [&](const auto& one) { return FieldText(one.Name) == name; });
        if (change == 1) {
            // One draw goes into both the stored record and the bookkeeping, which CheckHost
            // compares later.
            record->Size = m_Elsewhere[name].size = static_cast<uint32_t>(Between(10, 200));
        } else {
            records.erase(record);
            m_Elsewhere.erase(name);
        }
    }
    // The whole list is written back, with the page's own records unchanged in it. The page is not
    // told and may go on showing its older list.
    StoreWatermarks(store, records);
    return true;
}

std::vector<std::wstring> RandomWalk::OwnEntries() const {
    std::vector<std::wstring> entries = m_Page.Items(IDC_WATERMARK_LIST);
    std::erase_if(entries, [this](const std::wstring& entry) { return m_NamesElsewhere.contains(entry); });
    return entries;
}

void RandomWalk::CheckPage() {
    // Each model call takes the boxes it expects, so one left over here is a message without
    // cause.
    EXPECT_TRUE(m_Model.boxes.empty()) << "the page showed a message that it had no reason for";
    // This and the next check end the comparison when they fail, since comparing fields of two
    // different watermarks would only add noise.
    ASSERT_EQ(OwnEntries(), m_Model.Entries());
    ASSERT_EQ(m_Page.Text(IDC_WATERMARK_LIST), m_Model.SelectedEntry());
    EXPECT_EQ(m_Page.Text(IDC_NAME), m_Model.form.name);
    EXPECT_EQ(m_Page.Text(IDC_TEXT), m_Model.form.text);
    EXPECT_EQ(m_Page.Text(IDC_IMAGE_PATH), m_Model.form.imagePath);
    EXPECT_EQ(m_Page.Selection(IDC_PAGE_SELECTION), m_Model.pages.mode);
    EXPECT_EQ(m_Page.Text(IDC_PAGE_LIST), m_Model.pages.list);
    EXPECT_EQ(m_Page.IsChecked(IDC_FIRST_PAGE), m_Model.pages.coverPage);
    CheckLook();
}

// A watermark looks as the user last left it, whatever they did to the others in between.
void RandomWalk::CheckLook() {
    ModelWatermark* current = m_Model.Current();
    if (current == nullptr)
        return;
    const Look shown = ShownLook(m_Page);
    // The look contains the intensity only while the image controls are shown, so its presence
    // tells which kind the page displays.
    EXPECT_EQ(shown.contains(IDC_INTENSITY), current->IsImage()) << "the controls show the other kind of watermark";
    if (current->look) {
        // The fields that may have moved are dropped from both sides; otherwise they would count
        // as missing from one of them.
        const auto steadyPart = [this](Look look) {
            std::erase_if(look, [this](const auto& field) { return m_MayHaveMoved.contains(field.first); });
            return look;
        };
        EXPECT_EQ(steadyPart(shown), steadyPart(*current->look));
    }
    // What is shown now becomes the expectation for the next steps, including values that the page
    // worked out itself. They must hold still until an action allows them to move again.
    current->look = shown;
}

void RandomWalk::CheckHost() {
    const WatermarkPrivateData& block = *m_Host.Watermark();
    const ModelWatermark* current = m_Model.Current();
    EXPECT_EQ(block.WatermarkOn != 0, current != nullptr);
    EXPECT_EQ(block.PageSelection, m_Model.pages.mode);
    // The block keeps the list as narrow text in the ANSI code page, so it is widened before the
    // comparison.
    EXPECT_EQ(WidenText(FieldText(block.PageList), CP_ACP), m_Model.pages.list);
    EXPECT_EQ(block.FirstPageCheck != 0, m_Model.pages.coverPage);

    // What the other writers stored stands as they left it.
    std::vector<WMSettingsRecord> records = StoredWatermarks(m_Host);
    std::map<std::wstring, Elsewhere> foundElsewhere;
    for (const bool shared : {false, true}) {
        for (const WMSettingsRecord& record : shared ? StoredWatermarks(m_Host.sharedStore) : records) {
            if (m_NamesElsewhere.contains(std::wstring{FieldText(record.Name)}))
                foundElsewhere[std::wstring{FieldText(record.Name)}] = {shared, record.Size};
        }
    }
    // Equal counts, together with each expected name being found below, rule out both a lost
    // watermark and a deleted one that came back.
    EXPECT_EQ(foundElsewhere.size(), m_Elsewhere.size()) << "another writer's watermarks were lost or came back";
    for (const auto& [name, mark] : m_Elsewhere) {
        EXPECT_TRUE(foundElsewhere.contains(name) && foundElsewhere[name].shared == mark.shared &&
                    foundElsewhere[name].size == mark.size)
            << testing::PrintToString(name) << " is not as its writer left it";
    }
    // Without the other writers' records the list must match the model's one to one, so the loop
    // below can go by index and checks the order as well.
    std::erase_if(records, [this](const auto& record) {
        return m_NamesElsewhere.contains(std::wstring{FieldText(record.Name)});
    });
    ASSERT_EQ(records.size(), m_Model.List().size());
    for (size_t index = 0; index < records.size(); ++index) {
        const WMSettingsRecord& record = records[index];
        const ModelWatermark& mark = m_Model.List()[index];
        EXPECT_EQ(std::wstring{FieldText(record.Name)}, mark.name);
        EXPECT_EQ(std::wstring{record.IsImage ? FieldText(record.ImagePath) : FieldText(record.Text)},
                  mark.IsImage() ? mark.imagePath : mark.text);
        // The current watermark is compared with the controls and the block. The others are
        // compared with the look the user last saw, and one that was never seen has none to
        // compare.
        if (&mark == current) {
            EXPECT_EQ(StoredLook(record), ShownLook(m_Page));
            ExpectBlockHolds(block, record);
        } else if (mark.look) {
            EXPECT_EQ(StoredLook(record), *mark.look) << "of " << testing::PrintToString(mark.name);
        }
    }
}

TEST_F(RandomWalk, PageAndHostFollowTheUser) {
    const int steps = NumberFromEnvironment("WM_WALK_STEPS", 400);
    for (int step = 1; step <= steps; ++step) {
        Step();
        // Stops at the first step that fails, because page and model have drifted apart by then
        // and later steps would fail for no reason of their own.
        ASSERT_FALSE(HasFailure()) << "at step " << step << ", after:" << History();
    }
}

}  // namespace
