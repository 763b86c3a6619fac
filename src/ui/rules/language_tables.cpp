#include "ui/rules/language_tables.h"

#include <algorithm>
#include <initializer_list>

#include "base/windows_version.h"
#include "host/resource_ids.h"

namespace {

constexpr uint16_t kCanadianFrench = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN);
constexpr uint16_t kEuropeanPortuguese = MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE);
constexpr uint16_t kBrazilianPortuguese = MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN);

template <class Value>
struct Row {
    uint8_t Language;
    Value Choice;
};

template <class Value, size_t Count>
const Value* Find(const Row<Value> (&table)[Count], UiLanguageCode language) {
    const auto* row = std::ranges::find(table, PrimaryLanguage(language), &Row<Value>::Language);
    return row != std::end(table) ? &row->Choice : nullptr;
}

bool IsOneOf(UiLanguageCode language, std::initializer_list<uint8_t> languages) {
    return std::ranges::count(languages, PrimaryLanguage(language)) != 0;
}

// clang-format off
constexpr Row<uint32_t> kCodePages[] = {
    {LANG_ARABIC, 1256},     {LANG_FARSI, 1256},
    {LANG_BULGARIAN, 1251},  {LANG_RUSSIAN, 1251},
    {LANG_CZECH, 1250},      {LANG_HUNGARIAN, 1250}, {LANG_POLISH, 1250}, {LANG_ROMANIAN, 1250},
    {LANG_CATALAN, kWesternCodePage},
    {LANG_GREEK, 1253},
    {LANG_HEBREW, 1255},
    {LANG_JAPANESE, 932},
    {LANG_KOREAN, 949},
    {LANG_LITHUANIAN, 1257},
    {LANG_SLOVAK, 852},  // an OEM code page, on purpose
    {LANG_THAI, 874},
    {LANG_TURKISH, 1254},
    {LANG_VIETNAMESE, 1258},
    {kLangSimplifiedChinese, 936},
    {kLangTraditionalChinese, 950},
};

constexpr wchar_t kSansSerif[] = L"Microsoft Sans Serif";
constexpr char kNarrowSansSerif[] = "Ms Sans Serif";

constexpr Row<DialogFont> kScriptFonts[] = {
    {LANG_JAPANESE,           {SHIFTJIS_CHARSET,    9, L"Ms UI Gothic", nullptr, IDS_FACE_JAPANESE}},
    {LANG_KOREAN,             {HANGUL_CHARSET,      9, L"Gulim",        nullptr, IDS_FACE_KOREAN}},
    {kLangSimplifiedChinese,  {GB2312_CHARSET,      9, L"Simsun",       nullptr, IDS_FACE_SIMPLIFIED_CHINESE}},
    {kLangTraditionalChinese, {CHINESEBIG5_CHARSET, 9, L"PMingliu",     nullptr, IDS_FACE_TRADITIONAL_CHINESE}},
    {LANG_THAI,               {THAI_CHARSET,        8, kSansSerif, kNarrowSansSerif, 0}},
    {LANG_ARABIC,             {ARABIC_CHARSET,      8, kSansSerif, kNarrowSansSerif, 0}},
    {LANG_FARSI,              {ARABIC_CHARSET,      8, kSansSerif, kNarrowSansSerif, 0}},
    {LANG_HEBREW,             {HEBREW_CHARSET,      8, kSansSerif, kNarrowSansSerif, 0}},
};

constexpr Row<const char*> kAccessLetters[] = {
    {LANG_BULGARIAN, "KRU"},  {LANG_CZECH, "PDU"},      {LANG_DANISH, "TSR"},    {LANG_GERMAN, "HLBN"},
    {LANG_GREEK, "PHE"},      {LANG_SPANISH, "GLE"},    {LANG_FINNISH, "LIM"},   {LANG_FRENCH, "JSM"},
    {LANG_HUNGARIAN, "HTS"},  {LANG_ITALIAN, "GEM"},    {LANG_JAPANESE, "ADE"},  {LANG_KOREAN, "ADE"},
    {LANG_DUTCH, "TVB"},      {LANG_NORWEGIAN, "LSR"},  {LANG_POLISH, "DUE"},    {LANG_PORTUGUESE, "ALE"},
    {LANG_ROMANIAN, "DTE"},   {LANG_RUSSIAN, "LEB"},    {LANG_SWEDISH, "LTR"},   {LANG_TURKISH, "ESD"},
    {LANG_LITHUANIAN, "PTS"},
};
// clang-format on

}  // namespace

uint32_t CodePageOf(UiLanguageCode language) {
    if (const uint32_t* codePage = Find(kCodePages, language))
        return *codePage;
    return IsWesternLanguage(language) ? kWesternCodePage : GetACP();
}

bool IsWesternLanguage(UiLanguageCode language) {
    return IsOneOf(language, {LANG_DANISH, LANG_GERMAN, LANG_ENGLISH, LANG_SPANISH, LANG_FINNISH, LANG_FRENCH,
                              LANG_ITALIAN, LANG_DUTCH, LANG_NORWEGIAN, LANG_PORTUGUESE, LANG_SWEDISH});
}

bool AdmitsNoOverride(UiLanguageCode language) {
    return IsOneOf(language, {LANG_JAPANESE, LANG_KOREAN, kLangSimplifiedChinese, kLangTraditionalChinese, LANG_THAI,
                              LANG_VIETNAMESE, LANG_RUSSIAN, LANG_GREEK, LANG_ARABIC, LANG_HEBREW});
}

bool ReadsRightToLeft(UiLanguageCode language) {
    return IsOneOf(language, {LANG_ARABIC, LANG_HEBREW, LANG_FARSI});
}

bool PrefersSegoeUi(UiLanguageCode language) {
    return LOWORD(language) != kCanadianFrench && LOWORD(language) != kEuropeanPortuguese &&
           IsOneOf(language,
                   {LANG_GERMAN, LANG_ENGLISH, LANG_SPANISH, LANG_FRENCH, LANG_ITALIAN, LANG_DUTCH, LANG_PORTUGUESE});
}

const DialogFont* ScriptFontOf(UiLanguageCode language) {
    return Find(kScriptFonts, language);
}

DialogFont GeneralFont(bool segoeUi, bool classicFonts) {
    if (segoeUi)
        return {DEFAULT_CHARSET, 8, L"Segoe UI", nullptr, 0};
    return {DEFAULT_CHARSET, 8, classicFonts ? L"MS Sans Serif" : kSansSerif, "Sans Serif", 0};
}

uint32_t ScriptTemplateOf(UiLanguageCode language, uint32_t windows) {
    switch (PrimaryLanguage(language)) {
        case LANG_JAPANESE:
            return IDD_PAGE_JAPANESE;
        case LANG_KOREAN:
            return windows >= kWindows10 ? IDD_PAGE : IDD_PAGE_KOREAN;
        case kLangSimplifiedChinese:
            return IDD_PAGE_SIMPLIFIED_CHINESE;
        case kLangTraditionalChinese:
            return windows >= kWindows10 ? IDD_PAGE : IDD_PAGE_TRADITIONAL_CHINESE;
        default:
            return ReadsRightToLeft(language) ? IDD_PAGE_RTL : 0;
    }
}

uint32_t GeneralTemplate(bool segoeUi, uint32_t windows) {
    if (segoeUi)
        return IDD_PAGE_SEGOE;
    return windows >= kWindows2000 ? IDD_PAGE_WIN2000 : IDD_PAGE;
}

std::string_view AccessLettersOf(UiLanguageCode language) {
    if (LOWORD(language) == kBrazilianPortuguese)
        return "AXE";
    const char* const* letters = Find(kAccessLetters, language);
    return letters != nullptr ? *letters : "ADEN";
}
