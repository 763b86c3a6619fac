/*
 * Checks a page list by cutting it at the commas and testing each item as a number or a span.
 */
#include "standin/host/page_list_check.h"

#include <algorithm>

namespace standin {
namespace {

constexpr size_t kLongestSpanEnd = 33;

bool IsNumber(std::wstring_view text, size_t longest) {
    return !text.empty() && text.size() <= longest && text.front() != L'0' &&
           std::ranges::all_of(text, [](wchar_t character) { return character >= L'0' && character <= L'9'; });
}

bool IsItem(std::wstring_view item) {
    const size_t dash = item.find(L'-');
    if (dash == std::wstring_view::npos)
        return IsNumber(item, kLongestPageList);
    // In "1-2-3" the second part is "2-3", whose dash is no digit, so a second dash fails.
    return IsNumber(item.substr(0, dash), kLongestSpanEnd) && IsNumber(item.substr(dash + 1), kLongestSpanEnd);
}

}  // namespace

bool IsPageListThePageTakes(std::wstring_view list) {
    if (list.size() > kLongestPageList)
        return false;
    for (;;) {
        const size_t comma = list.find(L',');
        if (!IsItem(list.substr(0, comma)))
            return false;
        if (comma == std::wstring_view::npos)
            return true;
        // After "4," an empty item remains, which IsNumber refuses on the next round.
        list.remove_prefix(comma + 1);
    }
}

}  // namespace standin
