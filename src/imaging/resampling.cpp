#include "imaging/resampling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The old pixels of one axis that a new pixel covers. Lengths are in units that make an old pixel `newSize` long.
struct Coverage {
    Coverage(int64_t index, int64_t oldSize, int64_t newSize)
        : First{static_cast<int32_t>(index * oldSize / newSize)},
          Last{static_cast<int32_t>(((index + 1) * oldSize - 1) / newSize)},
          FirstShare{static_cast<uint32_t>(std::min((First + 1) * newSize - index * oldSize, oldSize))},
          LastShare{static_cast<uint32_t>((index + 1) * oldSize - Last * newSize)},
          WholeShare{static_cast<uint32_t>(newSize)} {}

    uint64_t ShareOf(int32_t index) const {
        return index == First ? FirstShare : index == Last ? LastShare : WholeShare;
    }

    int32_t First, Last;
    uint32_t FirstShare, LastShare, WholeShare;
};

// The shares of one new pixel add up to the old picture's area, so 64 bits are ample.
struct Sum {
    uint64_t Blue = 0, Green = 0, Red = 0, Weight = 0;

    void Add(PixelColor pixel, uint64_t weight) {
        Blue += pixel.Blue * weight;
        Green += pixel.Green * weight;
        Red += pixel.Red * weight;
        Weight += weight;
    }

    void Add(const Sum& other, uint64_t share) {
        Blue += other.Blue * share;
        Green += other.Green * share;
        Red += other.Red * share;
        Weight += other.Weight * share;
    }
};

uint8_t Average(uint64_t sum, uint64_t weight) {
    return weight != 0 ? static_cast<uint8_t>((sum + weight / 2) / weight) : 0;
}

template <class AlphaAt>
void AddRow(std::span<const PixelColor> row, AlphaAt alphaAt, std::span<const Coverage> columns, uint64_t rowShare,
            std::span<Sum> sums) {
    for (size_t i = 0; i < columns.size(); ++i) {
        const Coverage& column = columns[i];
        Sum inner;
        for (int32_t x = column.First + 1; x < column.Last; ++x)
            inner.Add(row[x], alphaAt(x));
        sums[i].Add(inner, column.WholeShare * rowShare);
        sums[i].Add(row[column.First], column.FirstShare * rowShare * alphaAt(column.First));
        if (column.Last != column.First)
            sums[i].Add(row[column.Last], column.LastShare * rowShare * alphaAt(column.Last));
    }
}

void AddRows(const Raster& source, const Coverage& rows, std::span<const Coverage> columns, std::span<Sum> sums) {
    for (int32_t y = rows.First; y <= rows.Last; ++y) {
        if (source.Alpha) {
            const auto alphaAt = [alpha = source.Alpha.Row(y)](int32_t x) { return uint64_t{alpha[x]}; };
            AddRow(source.Color.Row(y), alphaAt, columns, rows.ShareOf(y), sums);
        } else {
            const auto alphaAt = [](int32_t) { return uint64_t{1}; };
            AddRow(source.Color.Row(y), alphaAt, columns, rows.ShareOf(y), sums);
        }
    }
}

}  // namespace

Raster Resampled(const Raster& source, int32_t width, int32_t height, int32_t pixelsPerMeter) {
    const auto perMeter = [pixelsPerMeter](int32_t old, int64_t newLength, int64_t oldLength) {
        const double scaled =
            std::round(static_cast<double>(old) * static_cast<double>(newLength) / static_cast<double>(oldLength));
        return pixelsPerMeter != 0 ? pixelsPerMeter : static_cast<int32_t>(std::clamp(scaled, -0x1p31, 0x1p31 - 1));
    };
    Raster result{ColorPlane{width, height}, source.Alpha ? AlphaPlane{width, height} : AlphaPlane{},
                  perMeter(source.XPixelsPerMeter, width, source.Color.Width()),
                  perMeter(source.YPixelsPerMeter, height, source.Color.Height())};
    if (!result.Color || (source.Alpha && !result.Alpha))
        return {};

    std::vector<Coverage> columns;
    columns.reserve(width);
    for (int32_t x = 0; x < width; ++x)
        columns.emplace_back(x, source.Color.Width(), width);

    const uint64_t area = static_cast<uint64_t>(source.Color.Width()) * source.Color.Height();
    std::vector<Sum> sums;
    for (int32_t y = 0; y < height; ++y) {
        sums.assign(width, {});
        AddRows(source, Coverage{y, source.Color.Height(), height}, columns, sums);
        std::ranges::transform(sums, result.Color.Row(y).begin(), [](const Sum& sum) {
            return RgbColor(Average(sum.Red, sum.Weight), Average(sum.Green, sum.Weight),
                            Average(sum.Blue, sum.Weight));
        });
        if (result.Alpha) {
            std::ranges::transform(sums, result.Alpha.Row(y).begin(),
                                   [area](const Sum& sum) { return Average(sum.Weight, area); });
        }
    }
    return result;
}
