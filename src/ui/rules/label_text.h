// Reshaping the host's strings and the user's entries.
#pragma once

#include <string>
#include <string_view>

#include "host/languages.h"

// Without the access-key marker: "(&X)" in the languages that append one, else the ampersand.
std::wstring WithoutMnemonic(std::wstring_view label, UiLanguageCode language);

// A left-to-right label ends where its ellipsis began; a right-to-left one only loses the three dots.
std::wstring WithoutEllipsis(std::wstring_view label, bool rightToLeft);

// Puts the subject in place of the first "%s". The pattern comes from outside, so nothing else in it is interpreted.
std::wstring WithSubject(std::wstring_view pattern, std::wstring_view subject);

// Blanks are the space, the tab and the ideographic space.
std::wstring_view TrimLeadingBlanks(std::wstring_view text);
std::wstring_view TrimTrailingBlanks(std::wstring_view text);
