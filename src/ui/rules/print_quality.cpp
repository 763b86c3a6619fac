#include "ui/rules/print_quality.h"

#include <cstring>
#include <iterator>

#include "host/host_info.h"

namespace {

using Settings = DriverSettingsRecord;

constexpr uint32_t kEnhancementFlags = Settings::kFlagEnhancedResolution | Settings::kFlagsEnhancementLevel;

struct CodedResolution {
    uint32_t dotsPerInch;
    bool fine;
    bool reachesDevMode;
};

// By resolution code.
constexpr CodedResolution kCodedResolutions[] = {
    {1200, false, true}, {600, true, true}, {600, false, true}, {300, false, false}};
constexpr size_t kForcedCode = 2;
constexpr int16_t kForcedResolution = 600;

bool HasResolution(const Settings& settings, const CodedResolution& coded) {
    return settings.Resolution == coded.dotsPerInch &&
           HasAny(settings.ResolutionFlags, Settings::kResolutionFine) == coded.fine;
}

bool UsesQualityCodes(const DeviceCapabilityRecord& device) {
    return HasAny(device.Features, DeviceCapabilityRecord::kUsesQualityCodes);
}

bool IsRestricted(const ResolutionSource& source) {
    return HasAny(source.device.ResolutionFeatures, DeviceCapabilityRecord::kResolutionRestrictable) &&
           source.entry.Restrictable == 1 &&
           (HasAny(source.device.ModelFlags, DeviceCapabilityRecord::kRestrictedModel) ||
            source.modelClass == HostInfoRecord::kModelRestrictedResolution);
}

bool HoldsForcedResolution(const Settings& settings, const DEVMODEW& devMode, const ResolutionSource& source) {
    if (!HasResolution(settings, kCodedResolutions[kForcedCode]) || HasAny(settings.Flags, kEnhancementFlags) ||
        settings.KeepsResolution[0] != 0 || settings.KeepsResolution[1] != 0)
        return false;

    const bool isCustom = settings.ResolutionMode == Settings::kResolutionModeCustom;
    if (IsRestricted(source) ? isCustom : !isCustom || settings.CustomResolution != kForcedResolution)
        return false;

    if (UsesQualityCodes(source.device))
        return settings.ResolutionValue == source.device.CodeResolutions[kForcedCode];
    return devMode.dmPrintQuality == kForcedResolution || devMode.dmYResolution == kForcedResolution;
}

void SetResolution(Settings& settings, uint32_t dotsPerInch, bool fine) {
    settings.Resolution = dotsPerInch;
    settings.ResolutionFlags = WithBits(settings.ResolutionFlags, Settings::kResolutionFine, fine ? ~0U : 0U);
}

void SetResolution(DEVMODEW& devMode, uint32_t dotsPerInch) {
    devMode.dmPrintQuality = devMode.dmYResolution = static_cast<short>(dotsPerInch);
}

// Leaves a resolution, or the code of one, in `Resolution`.
void TakeDefaultMode(Settings& settings, DEVMODEW& devMode, const Settings& defaults, const ResolutionEntry& entry) {
    const uint32_t mode =
        defaults.ResolutionMode == Settings::kResolutionModeFromTable ? entry.DefaultMode : defaults.ResolutionMode;
    settings.ResolutionMode = mode;
    if (mode < std::size(entry.ModeCodes)) {
        settings.Resolution = entry.ModeCodes[mode];
    } else if (mode == Settings::kResolutionModeCustom) {
        SetResolution(settings, defaults.CustomResolution, HasAny(defaults.CustomFine, Bit(0)));
        SetResolution(devMode, defaults.CustomResolution);
        const uint32_t enhanced = HasAny(defaults.CustomEnhanced, Bit(0)) ? Settings::kFlagEnhancedResolution : 0;
        const uint32_t level = uint32_t{defaults.CustomEnhancementLevel} << Settings::kEnhancementLevelShift;
        settings.Flags = WithBits(settings.Flags, kEnhancementFlags, enhanced | level);
    }
}

void DecodeResolution(Settings& settings, DEVMODEW& devMode, const Settings& defaults) {
    if (settings.Resolution >= std::size(kCodedResolutions))
        return;
    const CodedResolution& coded = kCodedResolutions[settings.Resolution];
    SetResolution(settings, coded.dotsPerInch, coded.fine);
    settings.Flags = WithBits(settings.Flags, kEnhancementFlags, defaults.Flags);
    if (coded.reachesDevMode)
        SetResolution(devMode, coded.dotsPerInch);
}

void EncodeResolution(Settings& settings, const DeviceCapabilityRecord& device) {
    for (size_t code = 0; code < std::size(kCodedResolutions); ++code) {
        if (HasResolution(settings, kCodedResolutions[code])) {
            settings.ResolutionValue = static_cast<uint16_t>(device.CodeResolutions[code]);
            settings.ResolutionCode = static_cast<uint16_t>(code);
        }
    }
}

void SetQualityCode(DEVMODEW& devMode, uint16_t resolutionValue, const DeviceCapabilityRecord& device) {
    // Where qualities share a resolution, the first of these counts.
    for (const int quality : {DMRES_DRAFT, DMRES_HIGH, DMRES_MEDIUM, DMRES_LOW}) {
        if (resolutionValue == device.QualityResolutions[quality - DMRES_HIGH]) {
            devMode.dmPrintQuality = static_cast<short>(quality);
            return;
        }
    }
}

}  // namespace

void ResetResolution(Settings& settings, DEVMODEW& devMode, const Settings& defaults, const ResolutionSource& source) {
    if (!HoldsForcedResolution(settings, devMode, source))
        return;

    TakeDefaultMode(settings, devMode, defaults, source.entry);
    DecodeResolution(settings, devMode, defaults);
    EncodeResolution(settings, source.device);
    settings.CustomResolution = defaults.CustomResolution;
    settings.CustomFine = defaults.CustomFine;
    settings.CustomEnhanced = defaults.CustomEnhanced;
    settings.CustomEnhancementLevel = defaults.CustomEnhancementLevel;
    if (UsesQualityCodes(source.device))
        SetQualityCode(devMode, settings.ResolutionValue, source.device);
}

void ResetQualityValues(Settings& settings, const Settings& defaults) {
    // The host may hand out one record as both.
    std::memmove(settings.QualityLevels, defaults.QualityLevels, sizeof settings.QualityLevels);
    std::memmove(settings.QualityAdjustments, defaults.QualityAdjustments, sizeof settings.QualityAdjustments);
    std::memmove(settings.QualityValues, defaults.QualityValues, sizeof settings.QualityValues);
    settings.QualityPreset = defaults.QualityPreset;
    settings.QualityProfile = defaults.QualityProfile;
    settings.QualityMode = defaults.QualityMode;
    settings.QualityFlagsA = WithBits(settings.QualityFlagsA, Settings::kQualityBitsA, defaults.QualityFlagsA);
    settings.QualityFlagsB = WithBits(settings.QualityFlagsB, Settings::kQualityBitsB, defaults.QualityFlagsB);
    settings.QualityFlagsC = WithBits(settings.QualityFlagsC, Settings::kQualityBitsC, defaults.QualityFlagsC);
    settings.QualityFlagsD = WithBits(settings.QualityFlagsD, Settings::kQualityBitsD, defaults.QualityFlagsD);
    settings.QualityFlagsE = WithBits(settings.QualityFlagsE, Settings::kQualityBitsE, defaults.QualityFlagsE);
    settings.QualityFlagsF = WithBits(settings.QualityFlagsF, Settings::kQualityBitsF, defaults.QualityFlagsF);
}
