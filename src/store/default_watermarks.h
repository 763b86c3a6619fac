// The watermarks that the module makes up itself: the four predefined ones, and the one that New starts from.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/driver_host.h"
#include "host/stored_values.h"

// They take the first positions of the list.
inline constexpr uint32_t kPredefinedCount = 4;

using PredefinedWatermarks = std::array<WMSettingsRecord, kPredefinedCount>;

// Neither text is cut to a record's field yet.
struct PredefinedTitle {
    std::wstring Name;
    std::wstring Text;
    uint32_t TextStringId = 0;
};

// In the effective UI language. Empty for a position that is not a predefined one.
PredefinedTitle LoadPredefinedTitle(CApiDriverHost* host, uint32_t position);

// Writes that name and text into the record, and nothing else.
void RetitlePredefined(WMSettingsRecord& record, CApiDriverHost* host, uint32_t position);

// The slope of the current paper's diagonal, in degrees. Nothing when the host has no device mode or no paper.
std::optional<int32_t> PaperDiagonalAngle(CApiDriverHost& host);

// Nothing when the paper is not known.
std::optional<PredefinedWatermarks> MakePredefinedWatermarks(CApiDriverHost& host);

WMSettingsRecord MakeNewWatermark(CApiDriverHost& host, const DriverSettingsRecord* settings);
