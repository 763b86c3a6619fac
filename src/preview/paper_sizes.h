// The papers that the driver's settings name: entries of the host's table, followed by the user's custom sizes.
#pragma once

#include "host/driver_host.h"
#include "preview/shapes.h"

// Papers are measured in tenths of a millimetre.
inline constexpr double kPaperUnitsPerInch = 254;
inline constexpr double kMillimetresPerPaperUnit = 0.1;

// A paper that cannot be had stays zero.
struct PaperPair {
    PaperSizeRecord document{};
    PaperSizeRecord output{};
};

PaperPair ReadPapers(CApiDriverHost& host, const DriverSettingsRecord& settings);

// The paper's extent in inches, as the reader holds it. A custom paper has no extent and gives its whole size.
SizeF ExtentInInches(const PaperSizeRecord& paper, bool portrait, int32_t deviceDpi);
