// The host's info record, read and written where it lies. The real record is longer than what is named here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/bits.h"

#pragma pack(push, 2)

struct HostInfoRecord {
    // Options. Where the host documents no meaning for a bit, it is named for the one rule that reads it.
    static constexpr uint32_t kOptionsSkipOptionTest = Bit(1) | Bit(2) | Bit(21);
    static constexpr uint32_t kOptionKeepsSense = Bit(9);
    static constexpr uint32_t kOptionRestrictsColor = Bit(10);

    // State
    static constexpr uint32_t kStateNoColor = Bit(7);
    static constexpr uint32_t kStateFeatureLocks = Bits(14, 19);
    static constexpr uint32_t kStateLockActive = Bit(20);
    static constexpr uint32_t kStatePasswordLock = Bit(23);

    // RenderFlags
    static constexpr uint32_t kDeviceRenders = Bit(0);

    // LockFlags
    static constexpr uint32_t kLockEngaged = Bit(1);

    // ModelClass
    static constexpr uint8_t kModelBasicA = 1;
    static constexpr uint8_t kModelBasicB = 2;
    static constexpr uint8_t kModelPostScript = 3;
    static constexpr uint8_t kModelWithoutWatermarks = 4;
    static constexpr uint8_t kModelPatternFill = 7;
    static constexpr uint8_t kModelRestrictedResolution = 11;
    static constexpr uint8_t kModelLikeDefault = 13;  // shares the resolution entry of class 0

    uint8_t Unread0[8];
    uint32_t Options;
    uint8_t Unread12[4];
    uint32_t State;
    uint8_t Unread20[28];
    uint32_t RenderFlags;
    uint8_t Unread52[141];
    uint8_t ModelClass;
    uint8_t Unread194[40];
    uint16_t MetricUnits;
    uint8_t Unread236[16];
    uint8_t LanguageOverrideOn;
    uint8_t Unread253[3];
    uint32_t LanguageOverride;
    uint8_t Unread260[1064];
    char StoredPassword[32];
    char EnteredPassword[32];
    uint8_t Unread1388[532];
    uint32_t LockFlags;

    bool IsLocked() const { return HasAll(State, kStateLockActive | kStatePasswordLock); }
    bool HasNoColor() const { return HasAny(State, kStateNoColor); }
    bool DeviceRendersItself() const { return HasAny(RenderFlags, kDeviceRenders); }
    bool IsMetric() const { return MetricUnits != 0; }
    bool HasOnlyBasicFeatures() const { return ModelClass == kModelBasicA || ModelClass == kModelBasicB; }
    // These models print every image at full intensity.
    bool HasFixedIntensity() const { return ModelClass == kModelPostScript || ModelClass == kModelPatternFill; }
};

#pragma pack(pop)

static_assert(offsetof(HostInfoRecord, Options) == 8);
static_assert(offsetof(HostInfoRecord, State) == 16);
static_assert(offsetof(HostInfoRecord, RenderFlags) == 48);
static_assert(offsetof(HostInfoRecord, ModelClass) == 193);
static_assert(offsetof(HostInfoRecord, MetricUnits) == 234);
static_assert(offsetof(HostInfoRecord, LanguageOverrideOn) == 252);
static_assert(offsetof(HostInfoRecord, LanguageOverride) == 256);
static_assert(offsetof(HostInfoRecord, StoredPassword) == 1324);
static_assert(offsetof(HostInfoRecord, EnteredPassword) == 1356);
static_assert(offsetof(HostInfoRecord, LockFlags) == 1920);
// The module touches no byte after the last named field, so the host's record is at least this long.
inline constexpr size_t kLeastHostInfoSize = offsetof(HostInfoRecord, LockFlags) + sizeof(HostInfoRecord::LockFlags);
static_assert(kLeastHostInfoSize == 1924);
