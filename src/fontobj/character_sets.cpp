#include "fontobj/character_sets.h"

#include <algorithm>
#include <iterator>

#include "host/win32.h"

namespace {

struct Pairing {
    uint8_t charset;
    uint32_t codePage;
    bool bothWays = false;
};

constexpr Pairing kPairings[] = {
    {ANSI_CHARSET, kWesternCodePage, true},
    {SYMBOL_CHARSET, CP_SYMBOL},
    {SHIFTJIS_CHARSET, kShiftJisCodePage, true},
    {HANGUL_CHARSET, kHangulCodePage, true},
    {JOHAB_CHARSET, kJohabCodePage, true},
    {GB2312_CHARSET, kGbkCodePage, true},
    {CHINESEBIG5_CHARSET, kBig5CodePage, true},
    {GREEK_CHARSET, 1253},
    {TURKISH_CHARSET, 1254},
    {VIETNAMESE_CHARSET, 1258},
    {HEBREW_CHARSET, 1255},
    {ARABIC_CHARSET, 1256, true},
    {BALTIC_CHARSET, 1257},
    {RUSSIAN_CHARSET, 866},  // not 1251: the host counts on the DOS code page
    {THAI_CHARSET, 874},
    {EASTEUROPE_CHARSET, 1250},
    {OEM_CHARSET, CP_OEMCP},
};

}  // namespace

uint32_t CodePageOfCharset(uint8_t charset) {
    const Pairing* found = std::ranges::find(kPairings, charset, &Pairing::charset);
    return found != std::end(kPairings) ? found->codePage : kWesternCodePage;
}

uint32_t CodePageOfSelectedFont(HDC dc, uint8_t charset) {
    const auto made = static_cast<uintptr_t>(GetTextCharsetInfo(dc, nullptr, 0));
    CHARSETINFO info{};
    if (TranslateCharsetInfo(reinterpret_cast<DWORD*>(made), &info, TCI_SRCCHARSET) != FALSE)
        return info.ciACP;
    // Where GDI cannot say, the font that it makes for the character set.
    constexpr uint32_t kCyrillicCodePage = 1251;
    return charset == RUSSIAN_CHARSET ? kCyrillicCodePage : CodePageOfCharset(charset);
}

uint8_t CharsetOfCodePage(uint32_t codePage) {
    const Pairing* found = std::ranges::find(kPairings, codePage, &Pairing::codePage);
    return found != std::end(kPairings) && found->bothWays ? found->charset : DEFAULT_CHARSET;
}
