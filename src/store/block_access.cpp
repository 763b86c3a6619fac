/*
 * Copies watermark blocks out of raw memory after working out how many bytes may be read. The
 * header's own claim is consulted only once there is known to be room for a header, and callers
 * then work on a zero-filled copy.
 */
#include "store/block_access.h"

#include <algorithm>
#include <cstring>

#include "base/bounded_string.h"

PrivateBlockHeader ReadBlockHeader(const void* block) {
    PrivateBlockHeader header;
    std::memcpy(&header, block, sizeof header);
    return header;
}

size_t UsableBlockSize(const void* block, const DEVMODEW* devMode, size_t limit) {
    if (devMode != nullptr) {
        // Unsigned, so a block below the device mode wraps to a huge offset and fails the same
        // test as one beyond its end.
        const size_t offset = reinterpret_cast<uintptr_t>(block) - reinterpret_cast<uintptr_t>(devMode);
        const size_t devModeSize = size_t{devMode->dmSize} + devMode->dmDriverExtra;
        if (offset < devModeSize) {
            if (devModeSize - offset < sizeof(PrivateBlockHeader))
                return 0;
            // With 2268 bytes in all and the block at 2000, the limit is at most 268, whatever the
            // header claims.
            limit = std::min(limit, devModeSize - offset);
        }
    }
    return std::min<size_t>(ReadBlockHeader(block).BlockSize, limit);
}

WatermarkPrivateData ReadWatermarkBlock(const void* block, const DEVMODEW* devMode) {
    return ReadWatermarkBlockWithin(block, UsableBlockSize(block, devMode));
}

WatermarkPrivateData ReadWatermarkBlockWithin(const void* block, size_t available) {
    WatermarkPrivateData copy{};
    const size_t usable = available < sizeof(PrivateBlockHeader) ? 0 : UsableBlockSize(block, nullptr, available);
    std::memcpy(&copy, block, std::min(usable, sizeof copy));
    Terminate(copy.WatermarkName);
    Terminate(copy.Text);
    Terminate(copy.FontFace);
    Terminate(copy.ImagePath);
    return copy;
}
