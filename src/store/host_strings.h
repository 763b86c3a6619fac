// Texts from the host's string table. A null host has no strings.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/driver_host.h"

// In characters, the terminator included.
inline constexpr uint32_t kHostStringCapacity = 260;

// Fills the whole buffer: the text, cut to fit, then zeros. False, with an empty buffer, when there is no such string.
bool LoadHostStringInto(std::span<wchar_t> buffer, CApiDriverHost* host, uint32_t id);

// Empty when there is no such string.
std::wstring LoadHostString(CApiDriverHost* host, uint32_t id, uint32_t capacity = kHostStringCapacity);

// In the system's ANSI code page, cut to fit. A failure is traced and leaves the buffer empty.
void NarrowHostString(std::span<char> out, std::wstring_view text);
