// The two passes that fit the colours of stored watermarks to the current printer and language.
#pragma once

#include <span>

#include "host/driver_host.h"
#include "host/stored_values.h"

// Takes away the colours that the output cannot show, and makes each colour name agree with its id.
void NormalizeRecordColors(std::span<WMSettingsRecord* const> records, CApiDriverHost& host,
                           const DriverSettingsRecord* settings);

// On a colour device, gives the default colour to each record whose name id is of the list that is not on offer.
void ApplyPaletteToRecords(std::span<WMSettingsRecord* const> records, CApiDriverHost& host,
                           const DriverSettingsRecord* settings);
