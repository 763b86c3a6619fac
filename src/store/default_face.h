// The font face that suits the language of the user interface.
#pragma once

#include <string>
#include <string_view>

#include "base/windows_version.h"
#include "host/driver_host.h"

// The standard face of an East Asian language, which a system may list under its localised name only.
struct CjkFace {
    uint8_t Language;
    const char* EnglishName;
    uint32_t LocalizedNameId;
};

// The capacity with which a localised name is loaded.
inline constexpr uint32_t kFaceStringCapacity = 400;

// Null for any other primary language.
const CjkFace* FindCjkFace(uint8_t language);

// By the effective UI language; `otherwise` for a language without a face of its own. It fits a `FontFace` field.
std::string DefaultFace(CApiDriverHost* host, std::string_view otherwise = "Arial",
                        DWORD windowsMajorVersion = WindowsMajorVersion());
