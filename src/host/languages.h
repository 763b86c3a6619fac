// The host's language codes.
#pragma once

#include <cstdint>

// A Windows language id in the low 16 bits: the low byte is a LANG_ constant, or one of the host's two below.
using UiLanguageCode = uint32_t;

inline constexpr uint8_t kLangSimplifiedChinese = 192;
inline constexpr uint8_t kLangTraditionalChinese = 193;

constexpr uint8_t PrimaryLanguage(UiLanguageCode code) {
    return static_cast<uint8_t>(code);
}
