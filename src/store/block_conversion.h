// Checking the watermark block of a device mode, and carrying it over from older versions. Nothing here touches a
// byte beyond the block's own size, today's size or the end of its device mode.
#pragma once

#include "host/driver_host.h"
#include "host/watermark_block.h"

// Whether the device mode holds either no block or one that can be converted. Values out of range are repaired in
// place, even in a block whose header is not valid.
bool ValidatePrivateData(CApiDriverHost* host, DEVMODEW* devMode);

// Carries the settings of the source's block into the target's, whose header stays. Validate the source first.
void ConvertBlock(CApiDriverHost& host, DEVMODEW* source, DEVMODEW* target);

// Whether the block is ours and of an older version that can be converted.
bool IsOlderBlock(const void* block, const DEVMODEW* devMode);

// Whether the block claims today's size and has that much room in its device mode.
bool HasTodaysSize(const void* block, const DEVMODEW* devMode);

// Whether the block is ours, and of today's version and size.
bool IsCurrentBlock(const void* block, const DEVMODEW* devMode);
