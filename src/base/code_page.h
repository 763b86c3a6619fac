// Conversions between wide and narrow text. A conversion into a buffer cuts the text at a whole character and
// always terminates it; one that fails gives false and leaves the buffer empty.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr uint32_t kWesternCodePage = 1252;

// The system's ANSI code page when its texts need converting, else 0: a character is then taken as its low byte.
uint32_t SystemConversionCodePage();

std::optional<std::string> NarrowText(std::wstring_view text, uint32_t codePage);
std::optional<std::wstring> WidenText(std::string_view text, uint32_t codePage);

bool NarrowInto(std::span<char> out, std::wstring_view text, uint32_t codePage);
bool WidenInto(std::span<wchar_t> out, std::string_view text, uint32_t codePage);

void NarrowByLowByte(std::span<char> out, std::wstring_view text);
void WidenByByte(std::span<wchar_t> out, std::string_view text);

// For a code page that may be 0: the text is copied byte by byte then, unless `force` asks for the system's.
bool NarrowOrCopy(std::span<char> out, std::wstring_view text, uint32_t codePage, bool force);
bool WidenOrCopy(std::span<wchar_t> out, std::string_view text, uint32_t codePage, bool force);
