#include "imaging/exif_density.h"

#include <algorithm>

namespace {

constexpr uint8_t kSignature[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr uint32_t kTagXResolution = 0x11A;
constexpr uint32_t kTagYResolution = 0x11B;
constexpr uint32_t kTagResolutionUnit = 0x128;
constexpr uint32_t kTypeShort = 3;
constexpr uint32_t kTypeRational = 5;  // two unsigned longs
constexpr uint32_t kUnitInch = 2;
constexpr uint32_t kUnitCentimeter = 3;

// Reads numbers one after another in the block's byte order. Beyond the block there are only zeros.
class TiffCursor {
public:
    TiffCursor(std::span<const uint8_t> tiff, uint64_t position) : m_Tiff{tiff}, m_Position{position} {}

    uint32_t Short() { return Number(2); }
    uint32_t Long() { return Number(4); }
    double Rational() {
        const double numerator = Long();
        const uint32_t denominator = Long();
        return denominator != 0 ? numerator / denominator : 0;
    }

private:
    uint32_t Number(size_t size) {
        const uint64_t start = m_Position;
        m_Position += size;
        if (m_Position > m_Tiff.size())
            return 0;
        const bool bigEndian = m_Tiff.front() == 'M';
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i)
            value = value << 8 | m_Tiff[start + (bigEndian ? i : size - 1 - i)];
        return value;
    }

    std::span<const uint8_t> m_Tiff;
    uint64_t m_Position;
};

}  // namespace

Density ReadExifDensity(std::span<const uint8_t> segment) {
    if (segment.size() < sizeof kSignature || !std::ranges::equal(segment.first(sizeof kSignature), kSignature))
        return {};
    const auto tiff = segment.subspan(sizeof kSignature);
    TiffCursor header{tiff, 0};
    header.Long();  // byte order and version
    TiffCursor directory{tiff, header.Long()};

    Density density;
    uint32_t unit = kUnitInch;
    for (uint32_t entries = directory.Short(); entries > 0; --entries) {
        const uint32_t tag = directory.Short();
        const uint32_t type = directory.Short();
        const uint32_t count = directory.Long();
        TiffCursor inlineValue = directory;
        TiffCursor distantValue{tiff, directory.Long()};
        // Some writers store the resolution as text, whose bytes make no sense as a number.
        const auto resolution = [&] { return type == kTypeRational && count >= 1 ? distantValue.Rational() : 0; };
        if (tag == kTagXResolution)
            density.X = resolution();
        else if (tag == kTagYResolution)
            density.Y = resolution();
        else if (tag == kTagResolutionUnit && type == kTypeShort && count >= 1)
            unit = inlineValue.Short();
    }
    if (unit == kUnitCentimeter)
        return {density.X * kCentimetersPerInch, density.Y * kCentimetersPerInch};
    return unit == kUnitInch ? density : Density{};
}
