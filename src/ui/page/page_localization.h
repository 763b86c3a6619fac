// What only the settings page does with its language: its template, its labels and its access keys.
#pragma once

#include "ui/localization.h"

struct AccessLetter {
    char Upper;
    char Lower;

    // A letter's key code is its upper-case character; the codes of the lower-case ones belong to the numpad and to
    // F1 to F11.
    bool MatchesKey(WPARAM key) const { return Upper != 0 && key == static_cast<WPARAM>(Upper); }
};

// Indexes into `m_AccessKeys` and `g_AccessLetters`.
enum AccessKeyIndex : size_t { kAccessKeyNew, kAccessKeyDelete, kAccessKeyEdit, kAccessKeyExtra, kAccessKeyCount };

// Those of the page that was initialised last, for the window procedures of its buttons.
extern AccessLetter g_AccessLetters[kAccessKeyCount];

// A base of the settings page.
class PageLocalization : public Localization {
public:
    // 0 when the host cannot be reached.
    uint32_t GetDialogTemplateId();
    // `LocalizeControls` with the page's labels.
    void LocalizePage(HWND page);
    void SetAccessKeys();

    // Both give `out`, which is empty when the text cannot be converted.
    wchar_t* ToWide(std::span<wchar_t> out, std::string_view in) const;
    char* ToMultiByte(std::span<char> out, std::wstring_view in) const;
    bool IsNonWesternCodePage() const;

protected:
    PageLocalization();
    ~PageLocalization() = default;

    uint32_t m_AccessKeys[kAccessKeyCount] = {};  // virtual-key codes; 0 is none
};
