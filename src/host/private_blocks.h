// The blocks in the private part of a device mode. The host owns them.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t kDriverSettingsBlockId = 1;
inline constexpr uint32_t kWatermarkBlockId = 20000;
inline constexpr uint32_t kJobOptionsBlockId = 50000;
// Two features that cannot be combined with a watermark, in the order in which they are switched off.
inline constexpr uint32_t kExclusiveFeatureBlockIds[] = {60003, 60000};

struct PrivateBlockHeader {
    char Signature[4];
    uint16_t BlockId;
    uint16_t MustBeZero;
    uint16_t Version;
    uint8_t Reserved[2];
    uint32_t BlockSize;  // header included; comes from outside, so never trust it
};
static_assert(offsetof(PrivateBlockHeader, BlockId) == 4);
static_assert(offsetof(PrivateBlockHeader, MustBeZero) == 6);
static_assert(offsetof(PrivateBlockHeader, Version) == 8);
static_assert(offsetof(PrivateBlockHeader, BlockSize) == 12);
static_assert(sizeof(PrivateBlockHeader) == 16);

#pragma pack(push, 2)

// Block 50000, which Apply tells that the job carries a watermark.
struct JobOptionsBlock {
    static constexpr uint32_t kWatermarkMode = 0x10001;

    PrivateBlockHeader Header;
    uint8_t Unread16[12];
    uint32_t Mode;
    uint8_t Unread32[268];
    uint32_t HasWatermark;
};
static_assert(offsetof(JobOptionsBlock, Mode) == 28);
static_assert(offsetof(JobOptionsBlock, HasWatermark) == 300);

// The blocks of `kExclusiveFeatureBlockIds`.
struct ExclusiveFeatureBlock {
    PrivateBlockHeader Header;
    uint8_t Unread16[4];
    uint32_t FeatureOn;
};
static_assert(offsetof(ExclusiveFeatureBlock, FeatureOn) == 20);

#pragma pack(pop)
