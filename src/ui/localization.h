// The language of a dialog and what follows from it: code page, font and the texts of its controls.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/handles.h"
#include "host/control_set.h"
#include "ui/rules/language_tables.h"

// The capacity of a caption, a message or a path.
inline constexpr size_t kTextCapacity = 260;

struct ControlText {
    uint16_t ControlId;
    uint16_t StringId;
};

struct CaptionEntry {
    uint16_t StringId;
    std::span<wchar_t> Buffer;
};

// The base of `PageLocalization` and of `BaseDlg`.
class Localization {
public:
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static bool IsWin2000OrLater();
    static bool IsVistaOrLater();
    static bool IsWindows10OrLater();

    bool IsRtlLanguage() const;
    // Answers for the host's own language, which takes the place of an override in `m_UILanguage`.
    bool UsesSegoeUi();
    // Resolves `m_UILanguage` and sets `m_CodePage` from it.
    uint32_t SelectCodePage();
    void SelectDialogFont();
    // Gives the controls their font and text, and loads the captions; the last of them becomes the window's text.
    void LocalizeControls(HWND dialog, std::span<const ControlText> controls,
                          std::span<const CaptionEntry> captions = {});

    // The override when it is on, else the host's language. Nothing is stored.
    UiLanguageCode RequestedLanguage() const;
    // Empty when the host has no such string.
    std::wstring HostString(uint32_t id, size_t capacity = kTextCapacity) const;
    // By this dialog's own rule, never cut; empty when the text cannot be converted.
    std::string Narrowed(std::wstring_view text) const;

    CApiCtrlSetCollection* Owner() const { return m_pOwner; }

protected:
    enum class Role { kPage, kDialog };

    Localization(Role role, uint32_t codePage) : m_CodePage{codePage}, m_Role{role} {}
    ~Localization() = default;

    // Fetches `m_pHostInfo` and stores the language in effect in `m_UILanguage`.
    void ResolveLanguage();
    // The page copies low bytes for a Western ANSI host, a dialog until it has a code page; else they convert.
    void NarrowTo(std::span<char> out, std::wstring_view text) const;
    static void TraceFailedConversion();
    static UniqueFont CreateDialogFont(HWND window, uint16_t points, uint32_t charset, const wchar_t* face);

    CApiCtrlSetCollection* m_pOwner = nullptr;
    HostInfoRecord* m_pHostInfo = nullptr;
    UiLanguageCode m_UILanguage = LANG_ENGLISH;
    uint32_t m_CodePage;
    bool m_bAnsiText = false;
    uint16_t m_FontPoints = 0;
    uint32_t m_FontCharset = 0;
    char m_FontFaceA[kTextCapacity] = {};
    wchar_t m_FontFaceW[kTextCapacity] = {};
    UniqueFont m_hSmallFont;  // made on first need

private:
    void AdoptFont(const DialogFont& font);
    void EnsureSmallFont(HWND dialog, bool narrow, int narrowWeight = FW_NORMAL);
    void TraceSmallFont(bool forWideCaption = false) const;
    void SetNarrowControlText(HWND dialog, uint32_t id, std::wstring_view text);
    void SetWideControlText(HWND dialog, uint32_t id, const std::wstring& text);
    void LoadCaption(HWND dialog, const CaptionEntry& caption);

    Role m_Role;
    HWND m_hGrownDialog = nullptr;  // the window whose controls have been made taller
};
