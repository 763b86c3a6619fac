// The entries of the host's tables, which describe the printer. Read only. Where the host documents no meaning, a
// field is named for the rule that reads it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/bits.h"

// Tables of `CApiDriverHost::GetTableEntry`.
inline constexpr uint32_t kDeviceTable = 1;       // one DeviceCapabilityRecord
inline constexpr uint32_t kPaperTable = 3;        // PaperSizeRecord
inline constexpr uint32_t kResolutionTable = 19;  // ResolutionEntry

#pragma pack(push, 2)

// The flag words are unaligned: read them by value, never through a reference.
struct DeviceCapabilityRecord {
    // Capabilities
    static constexpr uint32_t kColorDevice = Bit(0);
    static constexpr uint32_t kBits17To18 = Bits(17, 18);
    static constexpr uint32_t kSkipsLayoutTests = Bit(19);
    static constexpr uint32_t kHasModelFamily = Bit(27);

    // ModelFlags
    static constexpr int kModelFamilyShift = 5;
    static constexpr uint32_t kModelFamily = Bits(5, 8);
    static constexpr uint32_t kJapaneseOnly = Bit(20);
    static constexpr uint32_t kRestrictedModel = Bit(31);

    // Features
    static constexpr uint32_t kHasHelp = Bit(0);
    static constexpr uint32_t kHasFeatureB = Bit(7);
    static constexpr uint32_t kInvertsSense = Bit(10);
    static constexpr uint32_t kUsesQualityCodes = Bit(21);  // dmPrintQuality holds a DMRES_ code
    static constexpr uint32_t kColorRestrictable = Bit(22);

    static constexpr uint32_t kResolutionRestrictable = Bit(15);  // ResolutionFeatures
    static constexpr uint32_t kHasExtraButton = Bit(7);           // UiFeatures
    static constexpr uint32_t kHasHtmlHelp = Bit(11);
    static constexpr uint32_t kHasShiftDirection = Bit(17);  // LayoutFeatures

    uint8_t Unread0[32];
    int16_t QualityResolutions[4];  // of DMRES_HIGH, DMRES_MEDIUM, DMRES_LOW and DMRES_DRAFT
    int16_t CodeResolutions[4];     // of the resolution codes 0 to 3
    uint8_t Unread48[142];
    uint32_t Capabilities;
    uint32_t ModelFlags;
    uint32_t Features;
    uint32_t ResolutionFeatures;
    uint32_t UiFeatures;
    uint32_t LayoutFeatures;

    bool IsColorDevice() const { return HasAny(Capabilities, kColorDevice); }
};

struct PaperExtent {
    uint16_t Width;  // device dots
    uint16_t Height;
};

struct PaperSizeRecord {
    uint8_t Unread0[24];
    uint16_t Width;  // tenths of a millimetre
    uint16_t Height;
    uint8_t Unread28[4];
    PaperExtent PortraitExtent;
    uint8_t Unread36[4];
    PaperExtent LandscapeExtent;
    uint8_t Unread44[14];
};

struct ResolutionEntry {
    uint8_t Unread0[12];
    uint16_t ModelClass;
    uint16_t Restrictable;
    uint8_t Unread16[20];
    uint16_t DefaultMode;
    uint16_t ModeCodes[3];  // the resolution codes of the modes 0 to 2
};

// The result of `CApiDriverHost::GetOptionRecord`.
struct OptionRecord {
    static constexpr uint16_t kNeutralKind = 18;

    uint8_t Unread0[14];
    uint16_t Kind;
};

#pragma pack(pop)

static_assert(offsetof(DeviceCapabilityRecord, QualityResolutions) == 32);
static_assert(offsetof(DeviceCapabilityRecord, CodeResolutions) == 40);
static_assert(offsetof(DeviceCapabilityRecord, Capabilities) == 190);
static_assert(offsetof(DeviceCapabilityRecord, ModelFlags) == 194);
static_assert(offsetof(DeviceCapabilityRecord, Features) == 198);
static_assert(offsetof(DeviceCapabilityRecord, ResolutionFeatures) == 202);
static_assert(offsetof(DeviceCapabilityRecord, UiFeatures) == 206);
static_assert(offsetof(DeviceCapabilityRecord, LayoutFeatures) == 210);
static_assert(offsetof(PaperSizeRecord, Width) == 24);
static_assert(offsetof(PaperSizeRecord, Height) == 26);
static_assert(offsetof(PaperSizeRecord, PortraitExtent) == 32);
static_assert(offsetof(PaperSizeRecord, LandscapeExtent) == 40);
static_assert(sizeof(PaperSizeRecord) == 58);
static_assert(offsetof(ResolutionEntry, ModelClass) == 12);
static_assert(offsetof(ResolutionEntry, Restrictable) == 14);
static_assert(offsetof(ResolutionEntry, DefaultMode) == 36);
static_assert(offsetof(ResolutionEntry, ModeCodes) == 38);
static_assert(offsetof(OptionRecord, Kind) == 14);
