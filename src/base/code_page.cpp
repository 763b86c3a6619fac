/*
 * Converts text between wide and narrow, either through the Windows functions for a code page or
 * by keeping the low byte of each character. NarrowOrCopy and WidenOrCopy choose the way: code
 * page 0 means copying, unless the caller forces a conversion, and then Windows takes 0 as the
 * system's ANSI code page. A conversion builds a whole string first, and StoreConverted puts it
 * into the caller's buffer.
 */
#include "base/code_page.h"

#include <windows.h>

#include "base/bounded_string.h"

namespace {

template <class To, class From, class Convert>
std::optional<std::basic_string<To>> ConvertText(std::basic_string_view<From> text, Convert convert) {
    std::basic_string<To> result;
    // The Windows functions reject a length of 0, so without this an empty text would count as a
    // failure.
    if (text.empty())
        return result;
    const int length = static_cast<int>(text.size());
    // With no room given, the call only tells the length needed. The text's length is passed
    // explicitly, so no terminator is counted.
    const int needed = convert(text.data(), length, nullptr, 0);
    if (needed <= 0)
        return std::nullopt;
    result.resize(static_cast<size_t>(needed));
    if (convert(text.data(), length, result.data(), needed) != needed)
        return std::nullopt;
    return result;
}

template <class To, class From>
void CopyLowBytes(std::span<To> out, std::basic_string_view<From> text) {
    if (out.empty())
        return;
    const size_t length = std::min(text.size(), out.size() - 1);
    // The cast to an unsigned byte comes first, so that a negative char is not sign-extended: 0xE9
    // widens to 0x00E9, not 0xFFE9. Narrowing 0x20AC leaves 0xAC.
    std::ranges::transform(text.substr(0, length), out.begin(),
                           [](From character) { return static_cast<To>(static_cast<uint8_t>(character)); });
    out[length] = To{};
}

// Callers pass the least room that they were promised, so nothing is written behind the terminator.
template <class Char>
bool StoreConverted(std::span<Char> out, const std::optional<std::basic_string<Char>>& text) {
    const std::basic_string_view<Char> view =
        text ? std::basic_string_view<Char>{*text} : std::basic_string_view<Char>{};
    // CopyToField zeroes all the room it is given, so the span is cut first: five characters for a
    // buffer of 260 touch six elements. A failed conversion writes just the terminator.
    CopyToField(out.first(std::min(out.size(), view.size() + 1)), view);
    return text.has_value();
}

}  // namespace

uint32_t SystemConversionCodePage() {
    constexpr uint32_t kConverted[] = {874, 932, 936, 949, 950, 1250, 1251, 1253, 1255, 1256};
    const uint32_t codePage = GetACP();
    return std::ranges::count(kConverted, codePage) != 0 ? codePage : 0;
}

std::optional<std::string> NarrowText(std::wstring_view text, uint32_t codePage) {
    return ConvertText<char>(text, [codePage](const wchar_t* in, int length, char* out, int capacity) {
        return WideCharToMultiByte(codePage, 0, in, length, out, capacity, nullptr, nullptr);
    });
}

std::optional<std::wstring> WidenText(std::string_view text, uint32_t codePage) {
    return ConvertText<wchar_t>(text, [codePage](const char* in, int length, wchar_t* out, int capacity) {
        return MultiByteToWideChar(codePage, 0, in, length, out, capacity);
    });
}

bool NarrowInto(std::span<char> out, std::wstring_view text, uint32_t codePage) {
    // Shortening the wide text, not the narrow one, never splits a double-byte character.
    text = text.substr(0, out.size());
    std::optional<std::string> narrow = NarrowText(text, codePage);
    // An equal size is still too long, as the terminator needs a place. Three double-byte
    // characters for a buffer of 4 shrink from 6 bytes to 4 and then to 2, which fits.
    while (narrow && !text.empty() && narrow->size() >= out.size()) {
        text.remove_suffix(1);
        narrow = NarrowText(text, codePage);
    }
    return StoreConverted(out, narrow);
}

bool WidenInto(std::span<wchar_t> out, std::string_view text, uint32_t codePage) {
    return StoreConverted(out, WidenText(text, codePage));
}

void NarrowByLowByte(std::span<char> out, std::wstring_view text) {
    CopyLowBytes(out, text);
}

void WidenByByte(std::span<wchar_t> out, std::string_view text) {
    CopyLowBytes(out, text);
}

bool NarrowOrCopy(std::span<char> out, std::wstring_view text, uint32_t codePage, bool force) {
    if (force || codePage != 0)
        return NarrowInto(out, text, codePage);
    NarrowByLowByte(out, text);
    return true;
}

bool WidenOrCopy(std::span<wchar_t> out, std::string_view text, uint32_t codePage, bool force) {
    if (force || codePage != 0)
        return WidenInto(out, text, codePage);
    WidenByByte(out, text);
    return true;
}
