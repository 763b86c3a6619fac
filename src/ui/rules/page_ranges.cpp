#include "ui/rules/page_ranges.h"

#include <algorithm>

#include "store/page_list.h"

namespace {

constexpr size_t kMaxSpanPartLength = 33;
constexpr size_t kNone = std::string_view::npos;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsAllDigits(std::string_view text) {
    return std::ranges::all_of(text, IsDigit);
}

std::string_view StripLeadingSpaces(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view CutAtSpace(std::string_view text) {
    return text.substr(0, text.find(' '));
}

std::string_view TrimPageListItem(std::string_view text) {
    return CutAtSpace(StripLeadingSpaces(text));
}

bool IsValidSpanPart(std::string_view part) {
    return !part.empty() && part.size() <= kMaxSpanPartLength && IsAllDigits(TrimPageListItem(part));
}

uint32_t IsPageInListSpan(uint32_t page, uint32_t second, uint32_t first) {
    return page >= first && (second == 0 || (second > first && page <= second));
}

}  // namespace

bool IsTypablePageList(std::string_view text) {
    bool startsNumber = true;
    for (const char character : text) {
        const bool isSeparator = character == ',' || character == '-';
        if ((!isSeparator && !IsDigit(character)) || (startsNumber && character == '0'))
            return false;
        startsNumber = isSeparator;
    }
    return text.size() <= kMaxPageListLength;
}

bool IsValidPageList(std::string_view text) {
    if (text.size() > kMaxPageListLength)
        return false;
    if (text.find(',') == kNone)
        text = TrimPageListItem(text);

    for (;;) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (item.empty() || !IsValidPageRange(item))
            return false;
        if (comma == kNone)
            return true;
        text.remove_prefix(comma + 1);
    }
}

bool IsValidPageRange(std::string_view item) {
    const size_t dash = item.find('-');
    if (dash == kNone)
        return IsAllDigits(TrimPageListItem(item));
    return dash == item.rfind('-') && IsValidSpanPart(item.substr(0, dash)) && IsValidSpanPart(item.substr(dash + 1));
}

bool PageListHolds(uint32_t page, std::string_view list) {
    return ScanPageList(page, list, IsPageInListSpan);
}

FirstPageRule DecideFirstPage(const DriverSettingsRecord& settings, int32_t pageSelection, bool firstPageListed) {
    if (!settings.OffersFirstPage() || settings.FirstPageMediaTakesNoWatermark())
        return FirstPageRule::kForcedOff;
    if (!settings.IsFirstPageAutomatic())
        return FirstPageRule::kUsersChoice;
    const bool printsOnFirstPage = pageSelection == kAllPages || pageSelection == kFirstPageOnly ||
                                   (pageSelection == kListedPages && firstPageListed);
    return printsOnFirstPage ? FirstPageRule::kForcedOn : FirstPageRule::kForcedOff;
}
