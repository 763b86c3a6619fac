// Which pages get the watermark.
#pragma once

#include "host/feature_set.h"
#include "host/watermark_block.h"

// More lenient than the settings page: a reversed or equal span counts. `second` is 0 for an open span.
uint32_t IsPageInSpan(uint32_t page, uint32_t second, uint32_t first);

// Reads no more than the 40 bytes of a `PageList`. An empty list holds every page.
uint32_t IsPageInRange(uint32_t page, const char* list);

bool PageGetsWatermark(const WatermarkPrivateData& block, const PrintPageInfo& info, uint32_t pageNumber);
