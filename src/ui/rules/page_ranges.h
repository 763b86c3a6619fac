// The page list as the user types it, and what the choice of pages means for the first-page check box.
#pragma once

#include <cstddef>
#include <string_view>

#include "host/driver_settings.h"
#include "host/watermark_block.h"

// A list that fills its field has no terminator, and the check of the block would empty it.
inline constexpr size_t kMaxPageListLength = sizeof(WatermarkPrivateData::PageList) - 1;

// The check made at each keystroke: the text may still grow into a valid list.
bool IsTypablePageList(std::string_view text);
// The check made before the page is left.
bool IsValidPageList(std::string_view text);
// One item of a list: "n" or "n-m".
bool IsValidPageRange(std::string_view item);

// Stricter than the test at print time: an empty list and a span that does not ascend hold no page.
bool PageListHolds(uint32_t page, std::string_view list);

enum class FirstPageRule { kUsersChoice, kForcedOn, kForcedOff };

FirstPageRule DecideFirstPage(const DriverSettingsRecord& settings, int32_t pageSelection, bool firstPageListed);
