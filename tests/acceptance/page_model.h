// What a user may expect of the settings page, worked out from their actions and answers alone. It uses none of the
// module's code.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the controls for font, colour, size and position show, by control id. A check box shows "0" or "1".
using Look = std::map<int, std::wstring>;

struct ModelWatermark {
    std::wstring name;
    std::wstring text;
    std::wstring imagePath;  // not empty: an image watermark
    // As the user last saw it. Nothing when the page has just put in its defaults.
    std::optional<Look> look;

    bool IsImage() const { return !imagePath.empty(); }
};

struct PageChoice {
    int mode = 0;
    std::wstring list;
    bool listIsValid = false;
    bool coverPage = false;
};

class PageModel {
public:
    static constexpr size_t kPredefinedCount = 4;

    struct MessageBox {
        std::wstring text;
        int answer;
    };
    // The three edits whose texts the page takes late.
    struct Form {
        std::wstring name;
        std::wstring text;
        std::wstring imagePath;
    };
    enum class Applied { kRefused, kDeclined, kWritten };

    PageModel();

    // Each is called after the user has done it on the real page, and takes from `boxes` those that it must have shown.
    void Add();
    bool Save();
    void Delete();
    void Pick(const std::wstring& entry);
    void TypeText(const std::wstring& text);
    bool TakeImagePath();
    bool CheckPageList();
    // `saveWasOffered`: the page's Save button was enabled just before.
    Applied Apply(bool saveWasOffered);
    void Activate(bool saveWasOffered);
    void RestoreDefaults();
    void Reopen();
    void TakeAppliedAsDefaults() { m_Defaults = m_Applied; }

    std::vector<std::wstring> Entries() const;
    std::wstring SelectedEntry() const;
    ModelWatermark* Current();
    const std::vector<ModelWatermark>& List() const { return m_List; }

    std::deque<MessageBox> boxes;
    Form form;
    PageChoice pages;

private:
    struct Settings {
        std::wstring selected;  // empty: no watermark
        PageChoice pages;
    };

    // Fails the test unless that message came next. Gives the user's answer.
    int Expect(const std::wstring& text);
    int Expect(uint32_t stringId);
    int ExpectSaveQuestion();

    std::vector<ModelWatermark>::iterator Find(const std::wstring& name);
    void Select(std::wstring name);
    void ShowCurrent();
    void StartNew();
    bool CheckName();
    bool CheckContent();
    bool CheckForm() { return TakeImagePath() && CheckName() && CheckContent(); }
    bool HasUnsavedEdits(bool saveWasOffered) { return m_New || (Current() != nullptr && saveWasOffered); }
    void Store(const std::wstring& name);

    std::vector<ModelWatermark> m_List;
    std::vector<ModelWatermark> m_Stored;
    std::optional<ModelWatermark> m_New;
    std::wstring m_Selected;
    Settings m_Applied;
    Settings m_Defaults;
};
