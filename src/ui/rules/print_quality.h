// A watermark switches some of the host's features off. The print quality that such a feature had set then goes back
// to that of the default device mode.
#pragma once

#include "host/device_records.h"
#include "host/driver_settings.h"
#include "host/win32.h"

// What the printer says about its resolutions.
struct ResolutionSource {
    const DeviceCapabilityRecord& device;
    const ResolutionEntry& entry;
    uint8_t modelClass;
};

// Does nothing unless the settings hold the plain 600 dpi that those features force.
void ResetResolution(DriverSettingsRecord& settings, DEVMODEW& devMode, const DriverSettingsRecord& defaults,
                     const ResolutionSource& source);

void ResetQualityValues(DriverSettingsRecord& settings, const DriverSettingsRecord& defaults);
