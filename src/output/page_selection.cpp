/*
 * Decides for a single page whether it gets the watermark. The main switch comes first, then the
 * page number is chosen, and a nonzero number is held against the block's selection while page 0
 * is judged by the host's flags.
 */
#include "output/page_selection.h"

#include <algorithm>
#include <cstring>

#include "store/page_list.h"

namespace {

bool IsNumberedPageSelected(const WatermarkPrivateData& block, uint32_t page) {
    switch (block.PageSelection) {
        case kFirstPageOnly:
            return page == 1;
        case kAllButFirstPage:
            return page != 1;
        case kListedPages:
            return IsPageInRange(page, block.PageList) != 0;
        // Any other value selects every numbered page.
        default:
            return true;
    }
}

// Page 0 is a page that the host adds to the document; the page selection does not apply to it.
bool IsAddedPageSelected(const WatermarkPrivateData& block, const PrintPageInfo& info) {
    if (HasAny(info.PageFlags, PrintPageInfo::kSpecialFirstPage))
        return block.FirstPageCheck != 0;
    return !HasAny(info.PageFlags, PrintPageInfo::kInsertedPage) && info.PageNumber != 0;
}

}  // namespace

uint32_t IsPageInSpan(uint32_t page, uint32_t second, uint32_t first) {
    if (second == 0)
        return page >= first;
    // The ends may come in either order: 5 to 2 holds page 3 just as 2 to 5 does.
    return page >= std::min(first, second) && page <= std::max(first, second);
}

uint32_t IsPageInRange(uint32_t page, const char* list) {
    // The length is bounded because a list that fills its field has no terminator.
    const std::string_view text{list, strnlen(list, sizeof(WatermarkPrivateData::PageList))};
    return text.empty() ? page != 0 : ScanPageList(page, text, IsPageInSpan);
}

bool PageGetsWatermark(const WatermarkPrivateData& block, const PrintPageInfo& info, uint32_t pageNumber) {
    if (block.WatermarkOn == 0)
        return false;
    // A page with a number of its own uses that instead of the caller's count.
    const uint32_t page = HasAny(info.PageFlags, PrintPageInfo::kOwnPageNumber) ? info.PageNumber : pageNumber;
    return page != 0 ? IsNumberedPageSelected(block, page) : IsAddedPageSelected(block, info);
}
