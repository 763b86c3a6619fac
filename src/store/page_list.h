// Page lists such as "1,3,5-7".
#pragma once

#include <cstdint>
#include <string_view>

// Whether the span "first-second" holds the page; `second` is 0 for an open span.
using PageSpanTest = uint32_t (*)(uint32_t page, uint32_t second, uint32_t first);

// Whether an item of the list holds the page. Characters other than digits, commas and dashes are skipped, a chain
// 1-3-5 is read as two spans, and a number that is too large saturates. Page 0 is in no list.
bool ScanPageList(uint32_t page, std::string_view list, PageSpanTest isInSpan);
