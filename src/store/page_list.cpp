#include "store/page_list.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

uint32_t AppendDigit(uint32_t number, char digit) {
    const uint64_t appended = uint64_t{number} * 10 + static_cast<uint64_t>(digit - '0');
    return static_cast<uint32_t>(std::min<uint64_t>(appended, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

bool ScanPageList(uint32_t page, std::string_view list, PageSpanTest isInSpan) {
    if (page == 0)
        return false;

    uint32_t first = 0;
    uint32_t second = 0;
    bool inSpan = false;
    const auto itemHoldsPage = [&] { return inSpan ? isInSpan(page, second, first) != 0 : first == page; };

    for (const char character : list) {
        if (character >= '0' && character <= '9') {
            uint32_t& number = inSpan ? second : first;
            number = AppendDigit(number, character);
        } else if (character == ',') {
            if (itemHoldsPage())
                return true;
            first = second = 0;
            inSpan = false;
        } else if (character == '-') {
            if (inSpan) {
                if (itemHoldsPage())
                    return true;
                first = std::exchange(second, 0);
            }
            inSpan = true;
        }
    }
    return (first != 0 || second != 0) && itemHoldsPage();
}
