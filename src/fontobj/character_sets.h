// GDI's character sets and the code pages that the host pairs them with.
#pragma once

#include <cstdint>

#include "base/code_page.h"
#include "host/win32.h"

inline constexpr uint32_t kShiftJisCodePage = 932;
inline constexpr uint32_t kGbkCodePage = 936;
inline constexpr uint32_t kHangulCodePage = 949;
inline constexpr uint32_t kBig5CodePage = 950;
inline constexpr uint32_t kJohabCodePage = 1361;

uint32_t CodePageOfCharset(uint8_t charset);

// The code page of the font selected into `dc`: the narrow calls take a glyph's code in it. GDI may have made the
// font of another character set than the one asked for, the system's own for DEFAULT_CHARSET.
uint32_t CodePageOfSelectedFont(HDC dc, uint8_t charset);

// DEFAULT_CHARSET for all but the East Asian, the Western and the Arabic code page.
uint8_t CharsetOfCodePage(uint32_t codePage);
