// The questions that a dialog asks of the host's flag words.
#include "ui/base_dialog.h"
#include "ui/host_access.h"

namespace {

using Device = DeviceCapabilityRecord;
using Settings = DriverSettingsRecord;

constexpr uint32_t kFirstFamilyCode = 3;
constexpr uint32_t kSecondFamilyCode = 4;

template <class Record>
const Record& OrBlank(const Record* record) {
    static const Record blank{};
    return record != nullptr ? *record : blank;
}

bool UsesBasicFeature(const Settings& settings, bool featureBCounts) {
    return HasAny(settings.FeatureA, Settings::kFeatureAOn) ||
           (featureBCounts && HasAny(settings.FeatureB, Settings::kFeatureBOn));
}

// `featureDBits` must all be set for feature D to count.
bool UsesFurtherFeature(const Settings& settings, uint32_t featureDBits) {
    return settings.OffersFirstPage() || HasAny(settings.FeatureC, Settings::kFeatureCOn) ||
           HasAll(settings.FeatureD, featureDBits);
}

bool DeviceKeepsSense(const Device& device, const HostInfoRecord& info) {
    return !HasAny(device.Features, Device::kInvertsSense) && HasAny(info.Options, HostInfoRecord::kOptionKeepsSense);
}

}  // namespace

uint32_t BaseDlg::GetLegacyModelCode() const {
    const Device& device = OrBlank(m_pDeviceRecord);
    // A device without a model family would be known by its name, but no name has a code.
    if (!HasAny(device.Capabilities, Device::kHasModelFamily))
        return 0;
    switch ((device.ModelFlags & Device::kModelFamily) >> Device::kModelFamilyShift) {
        case 1:
            return kFirstFamilyCode;
        case 2:
            return kSecondFamilyCode;
        default:
            return 0;
    }
}

bool BaseDlg::HasDeviceBits17To18() const {
    return HasAny(OrBlank(m_pDeviceRecord).Capabilities, Device::kBits17To18);
}

bool BaseDlg::TestOptionOrSettings() const {
    const Settings& settings = OrBlank(m_pSettings);
    if (HasAny(settings.Flags, Settings::kFlagOptionTest) &&
        !HasAny(OrBlank(m_pHostInfo).Options, HostInfoRecord::kOptionsSkipOptionTest) && !HasDeviceBits17To18()) {
        const OptionRecord* option = AskHost(m_pOwner, &CApiDriverHost::GetOptionRecord);
        if (HasAny(settings.OptionFlags, Settings::kOptionForced) ||
            (option != nullptr && option->Kind != OptionRecord::kNeutralKind))
            return true;
    }
    return TestSettingsFlags();
}

bool BaseDlg::TestSettingsFlags() const {
    const Device& device = OrBlank(m_pDeviceRecord);
    const Settings& settings = OrBlank(m_pSettings);
    if (HasAny(device.Capabilities, Device::kSkipsLayoutTests))
        return false;
    if (UsesBasicFeature(settings, HasAny(device.Features, Device::kHasFeatureB)) ||
        UsesFurtherFeature(settings, Settings::kFeatureDOn | Settings::kFeatureDExtended) || settings.PagesPerSheet > 1)
        return true;
    if (HasAny(settings.Flags, Settings::kFlagSkipsLayoutTests))
        return false;
    const bool inverted =
        HasAny(settings.Flags, Settings::kFlagSenseByDevice) && !DeviceKeepsSense(device, OrBlank(m_pHostInfo));
    return HasAny(settings.Flags, Settings::kFlagSense) != inverted;
}

uint32_t BaseDlg::ClassifySettingsFlags() const {
    const Device& device = OrBlank(m_pDeviceRecord);
    const Settings& settings = OrBlank(m_pSettings);
    const HostInfoRecord& info = OrBlank(m_pHostInfo);
    if (HasAny(device.Capabilities, Device::kSkipsLayoutTests) ||
        HasAny(settings.Flags, Settings::kFlagSkipsLayoutTests))
        return 0;
    const bool usesFeature = UsesBasicFeature(settings, true) ||
                             (!info.HasOnlyBasicFeatures() && UsesFurtherFeature(settings, Settings::kFeatureDOn));
    if (!usesFeature)
        return 1;
    return HasAny(settings.Flags, Settings::kFlagSenseByDevice) && DeviceKeepsSense(device, info) ? 2 : 0;
}

bool BaseDlg::TestDeviceBit20OrJapanese() {
    if (m_pDeviceRecord == nullptr || m_pHostInfo == nullptr)
        return false;
    m_UILanguage = HostLanguageOf(m_pOwner);
    return !HasAny(m_pDeviceRecord->ModelFlags, Device::kJapaneseOnly) ||
           PrimaryLanguage(m_UILanguage) == LANG_JAPANESE;
}

void BaseDlg::SetSettingsBit16() {
    if (m_pSettings != nullptr)
        m_pSettings->Flags |= Settings::kFlagBit16;
}

void BaseDlg::ClearSettingsBit16() {
    if (m_pSettings != nullptr)
        m_pSettings->Flags &= ~Settings::kFlagBit16;
}
