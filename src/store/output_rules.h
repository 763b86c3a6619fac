// What the printer can show. Print, preview and the settings page must agree on these rules. A null record counts as
// one with no bit set.
#pragma once

#include <utility>

#include "host/driver_host.h"

// The copies of a text on each side of the middle one, in print and preview. The settings page allows 20 copies; this
// keeps a damaged count in a device mode from stalling a page.
inline constexpr int32_t kMostCopiesEachWay = 50;

// The first entry of the host's device table, or null.
const DeviceCapabilityRecord* GetDeviceCapabilities(CApiDriverHost& host);

// Whether the printer has colour at all, whatever the settings say.
bool IsColorDevice(CApiDriverHost& host);

// The colour-output test: the device has colour and no setting takes it away.
bool IsColorOutput(const DeviceCapabilityRecord* device, const HostInfoRecord* hostInfo,
                   const DriverSettingsRecord* settings);
bool IsColorOutput(CApiDriverHost& host, const DriverSettingsRecord* settings);

// Whether a text of this colour comes out in a fixed grey instead.
bool IsReplacedByGray(COLORREF color, const HostInfoRecord* hostInfo, const DriverSettingsRecord* settings);

// Dots per inch for images and for the preview; 0 when the device mode names none. dmPrintQuality may hold a
// negative DMRES_ code instead of a resolution.
int32_t DeviceResolution(const DEVMODEW& devMode);

// A watermark's offsets are in percent of the page, from its middle. This is how far from the middle an offset lies
// along a side of `length`.
double OffsetDistance(double percent, double length);
// The same as a place on the side, in whole pixels from its start, rounded half away from zero.
int32_t OffsetPosition(double percent, double length);

// The factor by which a watermark fits the page, from the ratios of the page's sides to the watermark's: the smaller
// of the two, and no less than a hundredth or more than ten.
float FitToPage(float widthRatio, float heightRatio);

// The upright box around a box turned by `degrees`: its width and height.
std::pair<double, double> TurnedSides(double width, double height, double degrees);

// An image whose pixels are not square, brought to square ones without changing its shape.
struct SquarePixels {
    SIZE size;  // no side below one pixel
    double dotsPerInch;
};

// At `wanted` dots per inch, though at no more than the finer of the two resolutions and no less than the coarser; at
// the coarser where the image, turned by `degrees`, would have more than `mostPixels` pixels.
SquarePixels WithSquarePixels(SIZE pixels, SIZE dotsPerInch, double wanted, double degrees, int64_t mostPixels);

inline bool IsPortrait(const DEVMODEW& devMode) {
    return devMode.dmOrientation == DMORIENT_PORTRAIT;
}
