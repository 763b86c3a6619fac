#include "ui/rules/label_text.h"

#include <algorithm>

#include "host/win32.h"

namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr std::wstring_view kBlanks = L" \t\u3000";

bool AppendsMnemonic(UiLanguageCode language) {
    constexpr uint8_t kLanguages[] = {LANG_ARABIC,
                                      LANG_HEBREW,
                                      LANG_JAPANESE,
                                      LANG_KOREAN,
                                      LANG_PERSIAN,
                                      kLangSimplifiedChinese,
                                      kLangTraditionalChinese};
    return std::ranges::find(kLanguages, PrimaryLanguage(language)) != std::end(kLanguages);
}

std::wstring Replaced(std::wstring_view text, size_t position, size_t length, std::wstring_view replacement = {}) {
    std::wstring result{text};
    if (position != kNone)
        result.replace(position, length, replacement);
    return result;
}

}  // namespace

std::wstring WithoutMnemonic(std::wstring_view label, UiLanguageCode language) {
    if (AppendsMnemonic(language))
        return Replaced(label, label.find(L"(&"), std::wstring_view{L"(&X)"}.size());
    if (const size_t pair = label.find(L"&&"); pair != kNone)
        return Replaced(label, pair, 1);
    const size_t marker = label.find(L'&');
    return Replaced(label, marker == label.find(L"& ") ? kNone : marker, 1);
}

std::wstring WithoutEllipsis(std::wstring_view label, bool rightToLeft) {
    constexpr std::wstring_view kDots = L"...";
    const size_t dots = label.find(kDots);
    if (rightToLeft)
        return Replaced(label, dots, kDots.size());
    return std::wstring{label.substr(0, dots != kNone ? dots : label.find(L'\u2026'))};
}

std::wstring WithSubject(std::wstring_view pattern, std::wstring_view subject) {
    constexpr std::wstring_view kPlaceholder = L"%s";
    return Replaced(pattern, pattern.find(kPlaceholder), kPlaceholder.size(), subject);
}

std::wstring_view TrimLeadingBlanks(std::wstring_view text) {
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::wstring_view TrimTrailingBlanks(std::wstring_view text) {
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(0, last == kNone ? 0 : last + 1);
}
