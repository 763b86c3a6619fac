#include "imaging/rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Positions in the source are fixed-point numbers. Where a row enters and leaves the source is then known exactly,
// and the inner loop needs no test.
constexpr int kFractionBits = 28;
constexpr int64_t kOne = int64_t{1} << kFractionBits;

// A slanted row touches another cache line with every pixel; its neighbours in a tile find those lines still there.
constexpr int32_t kTileWidth = 128;
constexpr int32_t kTileHeight = 32;

struct Turn {
    double Cos, Sin;
};

Turn TurnOf(double degrees) {
    const double reduced = std::fmod(degrees, 360);
    const double radians = reduced / 180 * std::numbers::pi;
    if (std::fmod(reduced, 90) == 0)
        return {std::round(std::cos(radians)), std::round(std::sin(radians))};
    return {std::cos(radians), std::sin(radians)};
}

// A range of the columns of one row.
struct Columns {
    int64_t Begin, End;

    Columns Within(Columns other) const {
        const int64_t begin = std::clamp(Begin, other.Begin, other.End);
        return {begin, std::clamp(End, begin, other.End)};
    }
};

int64_t DivideUp(int64_t dividend, int64_t divisor) {
    return dividend / divisor + (dividend % divisor > 0 ? 1 : 0);
}

// One coordinate of the source, as a function of the turned picture's column and row.
class Axis {
public:
    // Centre maps to centre.
    Axis(int32_t size, double perColumn, double perRow, int32_t columns, int32_t rows)
        : m_Limit{size * kOne},
          m_PerColumn{std::llround(perColumn * kOne)},
          m_PerRow{std::llround(perRow * kOne)},
          m_Origin{(m_Limit - (columns - 1) * m_PerColumn - (rows - 1) * m_PerRow) / 2} {}

    int64_t At(int64_t column, int64_t row) const { return m_Origin + column * m_PerColumn + row * m_PerRow; }
    int64_t Step() const { return m_PerColumn; }

    // The columns at which the coordinate lies inside the source.
    Columns Inside(int64_t row) const {
        const int64_t start = At(0, row);
        if (m_PerColumn > 0)
            return {DivideUp(-start, m_PerColumn), DivideUp(m_Limit - start, m_PerColumn)};
        if (m_PerColumn < 0)
            return {DivideUp(start - m_Limit + 1, -m_PerColumn), DivideUp(start + 1, -m_PerColumn)};
        return {0, start >= 0 && start < m_Limit ? INT64_MAX : 0};
    }

private:
    int64_t m_Limit, m_PerColumn, m_PerRow, m_Origin;
};

template <class Sample>
class Rotation {
public:
    Rotation(const Plane<Sample>& source, Turn turn, Plane<Sample>& target)
        : m_Source{source},
          m_Target{target},
          m_X{source.Width(), turn.Cos, turn.Sin, target.Width(), target.Height()},
          m_Y{source.Height(), -turn.Sin, turn.Cos, target.Width(), target.Height()} {}

    void Paint(Sample fill) {
        m_Fill.fill(fill);
        for (int64_t top = 0; top < m_Target.Height(); top += kTileHeight)
            PaintBand(static_cast<int32_t>(top), std::min(kTileHeight, static_cast<int32_t>(m_Target.Height() - top)));
    }

private:
    void PaintBand(int32_t top, int32_t rows) {
        std::array<Columns, kTileHeight> inside{};
        for (int32_t i = 0; i < rows; ++i) {
            inside[i] = m_X.Inside(top + i).Within(m_Y.Inside(top + i).Within({0, m_Target.Width()}));
            Fill(m_Target.Row(top + i).first(inside[i].Begin));
            Fill(m_Target.Row(top + i).subspan(inside[i].End));
        }
        for (int64_t left = 0; left < m_Target.Width(); left += kTileWidth) {
            for (int32_t i = 0; i < rows; ++i)
                Copy(top + i, inside[i].Within({left, left + kTileWidth}));
        }
    }

    void Fill(std::span<Sample> samples) const {
        for (size_t done = 0; done < samples.size(); done += m_Fill.size())
            std::copy_n(m_Fill.data(), std::min(m_Fill.size(), samples.size() - done), &samples[done]);
    }

    // Three-byte samples move as words; the spare byte is overwritten by the next sample.
    void Copy(int32_t row, Columns columns) {
        constexpr size_t kWord = sizeof(Sample) == 3 ? 4 : sizeof(Sample);
        if (columns.Begin == columns.End)
            return;
        const auto* topRow = reinterpret_cast<const uint8_t*>(m_Source.Row(0).data());
        const auto stride = static_cast<int64_t>(m_Source.Stride());
        const int64_t stepX = m_X.Step();
        const int64_t stepY = m_Y.Step();
        int64_t x = m_X.At(columns.Begin, row);
        int64_t y = m_Y.At(columns.Begin, row);
        const auto nearest = [&] {
            return topRow + ((x >> kFractionBits) * int64_t{sizeof(Sample)} - (y >> kFractionBits) * stride);
        };

        Sample* sample = &m_Target.Row(row)[columns.Begin];
        for (const Sample* last = &m_Target.Row(row)[columns.End - 1]; sample < last; ++sample, x += stepX, y += stepY)
            std::memcpy(sample, nearest(), kWord);
        std::memcpy(sample, nearest(), sizeof(Sample));
    }

    const Plane<Sample>& m_Source;
    Plane<Sample>& m_Target;
    Axis m_X, m_Y;
    std::array<Sample, 512> m_Fill{};
};

template <class Sample>
Plane<Sample> RotatedPlane(const Plane<Sample>& source, Turn turn, Sample fill) {
    const auto extent = [turn](int32_t along, int32_t across) {
        constexpr double kRoundingNoise = 1e-6;
        return std::llround(std::ceil(along * std::abs(turn.Cos) + across * std::abs(turn.Sin) - kRoundingNoise));
    };
    Plane<Sample> target{extent(source.Width(), source.Height()), extent(source.Height(), source.Width())};
    if (target)
        Rotation<Sample>{source, turn, target}.Paint(fill);
    return target;
}

}  // namespace

Raster Rotated(const Raster& source, double degrees, PixelColor fill) {
    const Turn turn = TurnOf(degrees);
    Raster result{RotatedPlane(source.Color, turn, fill), {}, source.XPixelsPerMeter, source.YPixelsPerMeter};
    if (result.Color && source.Alpha) {
        result.Alpha = RotatedPlane(source.Alpha, turn, kAlphaClear);
        if (!result.Alpha)
            return {};
    }
    if (turn.Cos == 0)
        std::swap(result.XPixelsPerMeter, result.YPixelsPerMeter);
    return result;
}
