/*
 * Works out in memory what the settings page should do for each user action, so that a test can
 * compare the two. Actions change the watermark list, the selection, an unsaved new watermark and
 * the form. Where the page is expected to show a message, the model takes the next one from a
 * queue, checks its text and follows the answer recorded with it. Apply copies the working list
 * and the choice to the stored state, and Reopen goes back to that state.
 */
#include "tests/acceptance/page_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/acceptance/user_tasks.h"

namespace {

// Strips spaces only, not tabs. A text of nothing but spaces is caught first, since substr would
// throw on npos. "  a b " has its first character at 2 and its last at 4, which gives three
// characters, "a b".
std::wstring Trimmed(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L' ');
    return first == std::wstring::npos ? L"" : text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

// The built-in watermarks go in first because Save recognises a reserved name by its position at
// the front of the list.
PageModel::PageModel() {
    const std::wstring confidential = ResourceString(IDS_MARK_CONFIDENTIAL);
    for (const wchar_t* suffix : {L" 1", L" 2"})
        m_List.push_back({confidential + suffix, confidential, {}, {}});
    for (const uint32_t id : {IDS_MARK_DRAFT, IDS_MARK_COPY})
        m_List.push_back({ResourceString(id), ResourceString(id), {}, {}});
    m_Stored = m_List;
}

// The queue must be filled before the model repeats the action. A missing message fails the test
// and counts as Cancel; a wrong text also fails it, but the recorded answer is still followed.
int PageModel::Expect(const std::wstring& text) {
    if (boxes.empty()) {
        ADD_FAILURE() << "the page did not say " << testing::PrintToString(text);
        return IDCANCEL;
    }
    const MessageBox box = boxes.front();
    boxes.pop_front();
    EXPECT_EQ(box.text, text);
    return box.answer;
}

int PageModel::Expect(uint32_t stringId) {
    return Expect(ResourceString(stringId));
}

int PageModel::ExpectSaveQuestion() {
    std::wstring question = ResourceString(IDS_CONFIRM_SAVE);
    return Expect(question.replace(question.find(L"%s"), 2, ResourceString(IDS_CONFIRM_SAVE_SUBJECT)));
}

// Names differ only if they differ beyond case: "LOGO" finds "Logo". The iterator is no longer
// good once the list grows or shrinks.
std::vector<ModelWatermark>::iterator PageModel::Find(const std::wstring& name) {
    return std::ranges::find_if(
        m_List, [&](const ModelWatermark& mark) { return _wcsicmp(mark.name.c_str(), name.c_str()) == 0; });
}

// An unsaved new watermark comes before the selected one. m_Selected is either empty or names an
// entry of m_List, as the result of Find is used unchecked; whatever removes or renames an entry
// calls Select afterwards to keep it so.
ModelWatermark* PageModel::Current() {
    if (m_New)
        return &*m_New;
    return m_Selected.empty() ? nullptr : &*Find(m_Selected);
}

std::vector<std::wstring> PageModel::Entries() const {
    std::vector<std::wstring> entries{ResourceString(IDS_NO_WATERMARK)};
    if (m_New)
        entries.push_back(m_New->name);
    // Backwards, so the watermark stored last stands at the top and the built-in ones at the
    // bottom.
    for (auto mark = m_List.rbegin(); mark != m_List.rend(); ++mark)
        entries.push_back(mark->name);
    return entries;
}

std::wstring PageModel::SelectedEntry() const {
    if (m_New)
        return m_New->name;
    return m_Selected.empty() ? ResourceString(IDS_NO_WATERMARK) : m_Selected;
}

void PageModel::ShowCurrent() {
    const ModelWatermark* mark = Current();
    form = mark != nullptr ? Form{mark->name, mark->IsImage() ? L"" : mark->text, mark->imagePath} : Form{};
}

// Drops an unsaved new watermark. An empty or unknown name selects nothing; otherwise the entry's
// own spelling is kept.
void PageModel::Select(std::wstring name) {
    m_New.reset();
    const auto found = Find(name);
    m_Selected = found != m_List.end() ? found->name : L"";
    ShowCurrent();
}

void PageModel::StartNew() {
    const std::wstring untitled = ResourceString(IDS_MARK_UNTITLED);
    // Takes the first free number, with a zero in front below 10: _01 to _09, then _10. The loop
    // does nothing while m_New is set, so callers have to save or drop that one first.
    for (int number = 1; !m_New; ++number) {
        const std::wstring name = untitled + (number < 10 ? L"_0" : L"_") + std::to_wstring(number);
        if (Find(name) == m_List.end())
            m_New = {name, untitled, {}, {}};
    }
    ShowCurrent();
}

bool PageModel::TakeImagePath() {
    const std::wstring path = Trimmed(form.imagePath);
    if (path.empty())
        return true;
    const bool supported = path.ends_with(L".bmp");
    // A path that the user gives anew must lead to a picture whose header the print takes; of the walk's files, only an
    // empty one has none.
    WIN32_FILE_ATTRIBUTE_DATA file{};
    const bool exists = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file) != 0;
    // A path that equals the stored one is not new, so the test for an empty file leaves it out.
    const bool given = Current() == nullptr || path != Current()->imagePath;
    if (!supported || !exists || (given && file.nFileSizeLow == 0 && file.nFileSizeHigh == 0)) {
        Expect(supported ? IDS_IMAGE_UNREADABLE : IDS_IMAGE_TYPE_UNSUPPORTED);
        return false;
    }
    ModelWatermark& mark = *Current();
    // A text that becomes a picture starts with a fresh look; one picture replaced by another
    // keeps it.
    if (!mark.IsImage())
        mark.look.reset();
    mark.text.clear();
    form.text.clear();
    mark.imagePath = path;
    return true;
}

bool PageModel::CheckName() {
    if (!Trimmed(form.name).empty())
        return true;
    Expect(IDS_NAME_MISSING);
    return false;
}

bool PageModel::CheckContent() {
    if (!Trimmed(form.text).empty() || !Trimmed(form.imagePath).empty())
        return true;
    Expect(IDS_CONTENT_MISSING);
    return false;
}

// A bad list matters only while a watermark is chosen and the listed pages are selected.
bool PageModel::CheckPageList() {
    if (Current() == nullptr || pages.mode != kListedPages || pages.listIsValid)
        return true;
    Expect(IDS_BAD_PAGE_LIST);
    return false;
}

void PageModel::Store(const std::wstring& name) {
    const auto namesake = Find(name);
    // Compared by address, so changing "logo" to "Logo" on the same entry overwrites nothing. A
    // new watermark is outside the list, and any namesake counts for it.
    const bool overwrites = namesake != m_List.end() && &*namesake != Current();
    // Erasing shifts the later entries, so the current one is looked up afterwards. With A, B, C
    // and C renamed to A, the old A goes and C is found again at index 1.
    if (overwrites)
        m_List.erase(namesake);
    ModelWatermark& mark = m_New ? m_List.emplace_back(*m_New) : *Current();
    mark.name = name;
    Select(mark.name);
}

bool PageModel::Save() {
    if (!CheckForm())
        return false;
    const std::wstring name = form.name = Trimmed(form.name);
    if (!Current()->IsImage())
        Current()->text = Trimmed(form.text);

    const auto namesake = Find(name);
    int answer = IDYES;
    if (namesake != m_List.end() && &*namesake != Current()) {
        // A reserved name is refused without a question. The form gets the current name back, but
        // the text taken over above stays.
        if (namesake < m_List.begin() + kPredefinedCount) {
            Expect(IDS_NAME_RESERVED);
            ShowCurrent();
            return false;
        }
        answer = Expect(IDS_CONFIRM_OVERWRITE);
    }
    // Yes replaces the namesake. No spares it: a new watermark is stored under its generated name,
    // and a stored one gets its old name back in the form. Cancel stores nothing and makes Save
    // return false.
    if (answer == IDYES)
        Store(name);
    else if (answer == IDNO && m_New)
        Store(std::wstring{m_New->name});
    else if (answer == IDNO)
        form.name = Current()->name;
    return answer != IDCANCEL;
}

void PageModel::Add() {
    if (!m_New) {
        StartNew();
    } else if (CheckForm()) {
        // Yes saves and starts the next one, No drops the new one without starting another, and
        // Cancel leaves it open.
        const int answer = ExpectSaveQuestion();
        if (answer == IDYES && Save())
            StartNew();
        else if (answer == IDNO)
            Select({});
    }
}

void PageModel::Delete() {
    if (Expect(IDS_CONFIRM_DELETE) != IDYES)
        return;
    // A new watermark is not in the list yet; Select alone discards it.
    if (!m_New) {
        m_List.erase(Find(m_Selected));
    }
    Select({});
}

void PageModel::Pick(const std::wstring& entry) {
    if (!m_New) {
        // A stored watermark's own file may have gone, and the user can still leave it.
        const bool pathGiven = Current() != nullptr && Trimmed(form.imagePath) != Current()->imagePath;
        // With nothing selected there is nothing to check. Otherwise a path is examined only if
        // the user changed it.
        if (Current() == nullptr || ((!pathGiven || TakeImagePath()) && CheckContent()))
            Select(entry);
    } else if (CheckForm()) {
        // Noted before Save, which clears m_New. If the new one was picked, Save has already
        // selected it. No selects nothing, whatever entry was picked.
        const bool pickedTheNewOne = entry == m_New->name;
        const int answer = ExpectSaveQuestion();
        if (answer == IDYES && Save() && !pickedTheNewOne)
            Select(entry);
        else if (answer == IDNO)
            Select({});
    }
}

void PageModel::TypeText(const std::wstring& text) {
    ModelWatermark& mark = *Current();
    // The form shows no text for a picture, so an empty text typed into the empty field changes
    // nothing in the watermark.
    if (!text.empty() || !form.text.empty())
        mark.text = text;
    form.text = text;
    // Typing a text into a picture watermark turns it into a text one, with a fresh look and no
    // path.
    if (mark.IsImage() && !text.empty()) {
        mark.imagePath.clear();
        mark.look.reset();
        form.imagePath.clear();
    }
}

// The page list is checked before the unsaved edits. Any answer but Yes to the save question
// declines the whole apply, and the stored state stays as it was.
PageModel::Applied PageModel::Apply(bool saveWasOffered) {
    if (!CheckPageList())
        return Applied::kRefused;
    if (HasUnsavedEdits(saveWasOffered)) {
        if (!CheckForm())
            return Applied::kRefused;
        if (ExpectSaveQuestion() != IDYES)
            return Applied::kDeclined;
        if (!Save())
            return Applied::kRefused;
    }
    // The whole list is stored, so deletions made since the last apply become lasting here too.
    m_Stored = m_List;
    m_Applied = {m_Selected, pages};
    return Applied::kWritten;
}

void PageModel::Activate(bool saveWasOffered) {
    // What the user has not saved yet stays as they left it, and the list keeps what is not applied yet: the stores
    // hold the rest of it as it is.
    if (HasUnsavedEdits(saveWasOffered))
        return;
    Select(m_Selected);
}

void PageModel::RestoreDefaults() {
    // Replaces the page choice, and Select drops an unsaved new watermark. A default named "LOGO"
    // does not select an entry called "Logo".
    pages = m_Defaults.pages;
    // The defaults name their watermark exactly, case included.
    Select(std::ranges::count(m_List, m_Defaults.selected, &ModelWatermark::name) != 0 ? m_Defaults.selected : L"");
}

void PageModel::Reopen() {
    // The list comes back before Select searches it. Whatever was saved or deleted but not applied
    // is gone.
    m_List = m_Stored;
    pages = m_Applied.pages;
    Select(m_Applied.selected);
}
