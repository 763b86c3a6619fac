// The resolution in a JPEG file's Exif block, which is all that cameras and CMYK files give.
#pragma once

#include <cstdint>
#include <span>

// In dots per inch; 0 for unknown.
struct Density {
    double X = 0;
    double Y = 0;
};

inline constexpr double kCentimetersPerInch = 2.54;

// `segment` is the whole content of an APP1 segment of any kind.
Density ReadExifDensity(std::span<const uint8_t> segment);
