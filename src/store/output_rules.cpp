#include "store/output_rules.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/rounding.h"

namespace {

bool ReplacesColors(const HostInfoRecord* hostInfo, const DriverSettingsRecord* settings) {
    return hostInfo != nullptr && hostInfo->HasNoColor() && (settings == nullptr || settings->ColorMode == 0);
}

}  // namespace

const DeviceCapabilityRecord* GetDeviceCapabilities(CApiDriverHost& host) {
    return static_cast<const DeviceCapabilityRecord*>(host.GetTableEntry(kDeviceTable, 0));
}

bool IsColorDevice(CApiDriverHost& host) {
    const DeviceCapabilityRecord* device = GetDeviceCapabilities(host);
    return device != nullptr && device->IsColorDevice();
}

bool IsColorOutput(const DeviceCapabilityRecord* device, const HostInfoRecord* hostInfo,
                   const DriverSettingsRecord* settings) {
    if (device == nullptr || !device->IsColorDevice() || ReplacesColors(hostInfo, settings))
        return false;
    const bool restricted = HasAny(device->Features, DeviceCapabilityRecord::kColorRestrictable) &&
                            hostInfo != nullptr && HasAny(hostInfo->Options, HostInfoRecord::kOptionRestrictsColor);
    return !restricted && (settings == nullptr || !settings->IsSetToMonochrome());
}

bool IsColorOutput(CApiDriverHost& host, const DriverSettingsRecord* settings) {
    const DeviceCapabilityRecord* device = GetDeviceCapabilities(host);
    return IsColorOutput(device, host.GetHostInfo(), settings);
}

bool IsReplacedByGray(COLORREF color, const HostInfoRecord* hostInfo, const DriverSettingsRecord* settings) {
    const bool isGray = GetRValue(color) == GetGValue(color) && GetGValue(color) == GetBValue(color);
    return !isGray && ReplacesColors(hostInfo, settings);
}

int32_t DeviceResolution(const DEVMODEW& devMode) {
    return devMode.dmPrintQuality > 0 ? devMode.dmPrintQuality : std::max<int32_t>(devMode.dmYResolution, 0);
}

double OffsetDistance(double percent, double length) {
    return percent * length / 100;
}

int32_t OffsetPosition(double percent, double length) {
    return RoundToInt(OffsetDistance(percent + 50, length));
}

float FitToPage(float widthRatio, float heightRatio) {
    constexpr float kLeastFit = 0.01F;
    constexpr float kMostFit = 10;
    return std::clamp(std::min(widthRatio, heightRatio), kLeastFit, kMostFit);
}

std::pair<double, double> TurnedSides(double width, double height, double degrees) {
    const double cosine = std::cos(ToRadians(degrees));
    const double sine = std::sin(ToRadians(degrees));
    return {std::abs(width * cosine) + std::abs(height * sine), std::abs(width * sine) + std::abs(height * cosine)};
}

SquarePixels WithSquarePixels(SIZE pixels, SIZE dotsPerInch, double wanted, double degrees, int64_t mostPixels) {
    if (dotsPerInch.cx == dotsPerInch.cy || dotsPerInch.cx <= 0 || dotsPerInch.cy <= 0)
        return {pixels, static_cast<double>(dotsPerInch.cx)};
    const double coarser = std::min(dotsPerInch.cx, dotsPerInch.cy);
    const double finer = std::max(dotsPerInch.cx, dotsPerInch.cy);
    const auto at = [pixels, dotsPerInch](double resolution) {
        const auto length = [resolution](LONG length, LONG from) {
            return std::max(SaturateToInt(std::llround(length * resolution / from)), 1);
        };
        return SquarePixels{{length(pixels.cx, dotsPerInch.cx), length(pixels.cy, dotsPerInch.cy)}, resolution};
    };
    const SquarePixels square = at(std::clamp(std::isfinite(wanted) ? wanted : coarser, coarser, finer));
    const auto [width, height] = TurnedSides(square.size.cx, square.size.cy, degrees);
    // The turn adds at most a pixel on each side.
    return (width + 2) * (height + 2) <= static_cast<double>(mostPixels) ? square : at(coarser);
}
