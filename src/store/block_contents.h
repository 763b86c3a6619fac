// Filling a watermark block.
#pragma once

#include <string>

#include "host/driver_host.h"
#include "host/stored_values.h"
#include "host/watermark_block.h"

// Makes the header that of the current version. Its reserved bytes stay.
void SetCurrentHeader(WatermarkPrivateData& block);

// The name of the first predefined watermark, which goes with a `SelectedIndex` of 0.
std::wstring DefaultBlockName(CApiDriverHost* host);

// The block of a new device mode: the watermark is off.
WatermarkPrivateData MakeDefaultBlock(CApiDriverHost* host);

// Copies what the print path needs of a watermark. The selection and the pages stay as they are.
void CopyRecordToBlock(const WMSettingsRecord& record, WatermarkPrivateData& block);
