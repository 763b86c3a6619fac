// What each language chooses, as plain functions. `windows` is a major version of Windows.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/code_page.h"
#include "host/languages.h"

// The system's ANSI code page for a language that has none of its own.
uint32_t CodePageOf(UiLanguageCode language);

// A host in one of these languages is always shown in it.
bool AdmitsNoOverride(UiLanguageCode language);
bool ReadsRightToLeft(UiLanguageCode language);
bool PrefersSegoeUi(UiLanguageCode language);
// The languages that the font of any template can show.
bool IsWesternLanguage(UiLanguageCode language);

struct DialogFont {
    uint8_t Charset;
    uint16_t Points;
    const wchar_t* WideFace;
    // For an ANSI host, this text or else this string of the host. With neither, the wide face serves there too.
    const char* NarrowFace;
    uint32_t NarrowFaceId;
};

// The font of a language whose script asks for a particular one; else null.
const DialogFont* ScriptFontOf(UiLanguageCode language);
// The font of every other language.
DialogFont GeneralFont(bool segoeUi, bool classicFonts);

// The page template of a language whose script asks for a particular one; else 0.
uint32_t ScriptTemplateOf(UiLanguageCode language, uint32_t windows);
uint32_t GeneralTemplate(bool segoeUi, uint32_t windows);

// Three or four capitals: for New, Delete, Edit and the extra button.
std::string_view AccessLettersOf(UiLanguageCode language);
