// Reading and writing a watermark block that lies in a device mode, and so comes from outside.
#pragma once

#include "host/watermark_block.h"
#include "host/win32.h"

PrivateBlockHeader ReadBlockHeader(const void* block);

// How many bytes of a block may be touched: what its header claims, but no more than `limit` and nothing past the
// end of the device mode that holds it. A device mode that is null, or does not hold the block, sets no bound.
size_t UsableBlockSize(const void* block, const DEVMODEW* devMode, size_t limit = sizeof(WatermarkPrivateData));

// A copy of the usable bytes, the rest being zero. Every text but `PageList` ends inside its field.
WatermarkPrivateData ReadWatermarkBlock(const void* block, const DEVMODEW* devMode);
// The same for a block of which `available` bytes may be read, as far as its header claims.
WatermarkPrivateData ReadWatermarkBlockWithin(const void* block, size_t available);
