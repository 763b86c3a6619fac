#include "imaging/rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <numbers>

namespace {

// Positions in the source are fixed-point numbers. Where a row enters and leaves the source is then known exactly,
// and the inner loop needs no test.
constexpr int kFractionBits = 28;
constexpr int64_t kOne = int64_t{1} << kFractionBits;

// A slanted row touches another cache line with every pixel; its neighbours in a tile find those lines still there.
constexpr int64_t kTileWidth = 512;
constexpr int64_t kTileHeight = 16;
// Near 45 degrees a diagonal of the turned picture keeps to one row of the source, which is then read in sequence, as
// the processor's prefetching likes. Such a tile is gathered into a small buffer and copied out by rows.
constexpr int64_t kDiagonalTile = 128;
constexpr int64_t kScratchPitch = kDiagonalTile + 1;
constexpr size_t kScratchSamples = kDiagonalTile * kScratchPitch;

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

bool ChangesNothing(double degrees) {
    return std::fmod(degrees, 360) == 0;
}

PlaneSize TurnedSize(PlaneSize size, Turn turn) {
    const auto extent = [turn](int64_t along, int64_t across) {
        constexpr double kRoundingNoise = 1e-6;
        return std::llround(std::ceil(std::abs(static_cast<double>(along) * turn.Cos) +
                                      std::abs(static_cast<double>(across) * turn.Sin) - kRoundingNoise));
    };
    return {extent(size.Width, size.Height), extent(size.Height, size.Width)};
}

// A range of the columns of one row.
struct Columns {
    int64_t Begin, End;

    size_t Count() const { return End - Begin; }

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
    Axis(int64_t size, double perColumn, double perRow, PlaneSize turned)
        : m_Limit{size * kOne},
          m_PerColumn{std::llround(perColumn * kOne)},
          m_PerRow{std::llround(perRow * kOne)},
          m_Origin{(m_Limit - (turned.Width - 1) * m_PerColumn - (turned.Height - 1) * m_PerRow) / 2} {}

    int64_t At(int64_t column, int64_t row) const { return m_Origin + column * m_PerColumn + row * m_PerRow; }
    int64_t Step() const { return m_PerColumn; }
    int64_t RowStep() const { return m_PerRow; }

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

// Works in two steps, so that the result can take the place of the source. First the part of each new row that shows
// the source is packed at the end of the storage; then the rows are spread out from its front.
template <class Sample>
class Rotation {
public:
    Rotation(PlaneSize source, Turn turn)
        : m_Source{source},
          m_Turned{TurnedSize(source, turn)},
          m_X{source.Width, turn.Cos, turn.Sin, m_Turned},
          m_Y{source.Height, -turn.Sin, turn.Cos, m_Turned} {
        for (int64_t row = 0; TurnedBytes() != 0 && row < m_Turned.Height; ++row)
            m_PackedBytes += Inside(row).Count() * sizeof(Sample);
    }

    size_t RoomNeeded() const {
        return std::max(TurnedBytes(), Plane<Sample>::BytesFor(m_Source.Width, m_Source.Height) + m_PackedBytes);
    }

    // Empty when it cannot be had.
    Plane<Sample> TurnedCopy(const Plane<Sample>& source, Sample fill) const {
        Plane<Sample> target{m_Turned.Width, m_Turned.Height};
        if (target) {
            Pack(source, PackedRows(target));
            Spread(target, fill);
        }
        return target;
    }

    bool Apply(Plane<Sample>& plane, Sample fill) const {
        if (TurnedBytes() != 0 && plane.Storage().size() >= RoomNeeded()) {
            Pack(plane, PackedRows(plane));
            plane.Reshape(m_Turned.Width, m_Turned.Height);
            Spread(plane, fill);
            return true;
        }
        Plane<Sample> turned = TurnedCopy(plane, fill);
        if (!turned)
            return false;
        plane = std::move(turned);
        return true;
    }

private:
    size_t TurnedBytes() const { return Plane<Sample>::BytesFor(m_Turned.Width, m_Turned.Height); }
    Columns Inside(int64_t row) const { return m_X.Inside(row).Within(m_Y.Inside(row).Within({0, m_Turned.Width})); }
    Sample* PackedRows(Plane<Sample>& plane) const {
        return reinterpret_cast<Sample*>(plane.Storage().last(m_PackedBytes).data());
    }

    // The bottom row first, as the rows are stored.
    void Pack(const Plane<Sample>& source, Sample* packed) const {
        const int64_t rowStep = DiagonalRowStep();
        // Without a diagonal to walk, or the memory for its tile, the rows are walked.
        const std::unique_ptr<Sample[]> scratch{rowStep != 0 ? new (std::nothrow) Sample[kScratchSamples] : nullptr};
        const int64_t tileWidth = scratch ? kDiagonalTile : kTileWidth;
        const int64_t tileHeight = scratch ? kDiagonalTile : kTileHeight;
        std::array<Columns, std::max(kTileHeight, kDiagonalTile)> inside{};
        std::array<Sample*, std::max(kTileHeight, kDiagonalTile)> starts{};
        for (int64_t bottom = m_Turned.Height - 1; bottom >= 0; bottom -= tileHeight) {
            const int64_t rows = std::min(tileHeight, bottom + 1);
            Columns common{0, m_Turned.Width};
            for (int64_t i = 0; i < rows; ++i) {
                inside[i] = Inside(bottom - i);
                starts[i] = std::exchange(packed, packed + inside[i].Count());
                common = common.Within(inside[i]);
            }
            for (int64_t left = 0; left < m_Turned.Width; left += tileWidth) {
                if (scratch && rows == tileHeight && left >= common.Begin && left + tileWidth <= common.End) {
                    GatherDiagonally(source, left, bottom, rowStep, scratch.get());
                    for (int64_t i = 0; i < rows; ++i) {
                        std::memcpy(starts[i] + (left - inside[i].Begin), &scratch[i * kScratchPitch],
                                    kDiagonalTile * sizeof(Sample));
                    }
                    continue;
                }
                for (int64_t i = 0; i < rows; ++i) {
                    const Columns part = Columns{left, left + tileWidth}.Within(inside[i]);
                    Gather(source, part.Begin, bottom - i, {starts[i] + (part.Begin - inside[i].Begin), part.Count()});
                }
            }
        }
    }

    // The rows to step, 1 or -1, with each column along the diagonal that stays much closer to one row of the source
    // than a row does; 0 where neither does.
    int64_t DiagonalRowStep() const {
        const int64_t alongRow = std::abs(m_Y.Step());
        const int64_t withNextRow = std::abs(m_Y.Step() + m_Y.RowStep());
        const int64_t withRowBefore = std::abs(m_Y.Step() - m_Y.RowStep());
        if (std::min(withNextRow, withRowBefore) >= alongRow / 2)
            return 0;
        return withNextRow < withRowBefore ? 1 : -1;
    }

    // Fills the scratch tile whose left column is `left`; its row i shows row bottom - i. A step to the right on a
    // diagonal is `rowStep` rows in the picture and the opposite in the tile, so a diagonal holds the samples whose
    // column + rowStep x row is the same. The diagonals are taken from left to right, so that a sample's spare byte
    // falls on one still to come; one spare sample ends each row of the tile.
    void GatherDiagonally(const Plane<Sample>& source, int64_t left, int64_t bottom, int64_t rowStep,
                          Sample* scratch) const {
        constexpr size_t kWord = sizeof(Sample) == 3 ? 4 : sizeof(Sample);
        const auto* topRow = reinterpret_cast<const uint8_t*>(source.Row(0).data());
        const auto stride = static_cast<int64_t>(source.Stride());
        const int64_t stepX = m_X.Step() + rowStep * m_X.RowStep();
        const int64_t stepY = m_Y.Step() + rowStep * m_Y.RowStep();
        const int64_t first = rowStep > 0 ? 0 : 1 - kDiagonalTile;
        for (int64_t line = first; line < first + 2 * kDiagonalTile - 1; ++line) {
            int64_t column = rowStep > 0 ? std::max(int64_t{0}, line - kDiagonalTile + 1) : std::max(int64_t{0}, line);
            int64_t i = rowStep * (line - column);
            const int64_t count = std::min(kDiagonalTile - column, rowStep > 0 ? i + 1 : kDiagonalTile - i);
            int64_t x = m_X.At(left + column, bottom - i);
            int64_t y = m_Y.At(left + column, bottom - i);
            Sample* sample = &scratch[i * kScratchPitch + column];
            const int64_t sampleStep = 1 - rowStep * kScratchPitch;
            for (int64_t n = 0; n < count; ++n, sample += sampleStep, x += stepX, y += stepY) {
                std::memcpy(sample,
                            topRow + ((x >> kFractionBits) * int64_t{sizeof(Sample)} - (y >> kFractionBits) * stride),
                            kWord);
            }
        }
    }

    // Three-byte samples move as words; the spare byte is overwritten by the next sample.
    void Gather(const Plane<Sample>& source, int64_t column, int64_t row, std::span<Sample> samples) const {
        constexpr size_t kWord = sizeof(Sample) == 3 ? 4 : sizeof(Sample);
        if (samples.empty())
            return;
        const auto* topRow = reinterpret_cast<const uint8_t*>(source.Row(0).data());
        const auto stride = static_cast<int64_t>(source.Stride());
        const int64_t stepX = m_X.Step();
        const int64_t stepY = m_Y.Step();
        int64_t x = m_X.At(column, row);
        int64_t y = m_Y.At(column, row);
        const auto nearest = [&] {
            return topRow + ((x >> kFractionBits) * int64_t{sizeof(Sample)} - (y >> kFractionBits) * stride);
        };

        Sample* const last = &samples.back();
        for (Sample* sample = samples.data(); sample < last; ++sample, x += stepX, y += stepY)
            std::memcpy(sample, nearest(), kWord);
        std::memcpy(last, nearest(), sizeof(Sample));
    }

    // No packed row is longer than its place, so a finished row never reaches those that still wait.
    void Spread(Plane<Sample>& plane, Sample fill) const {
        std::array<Sample, 512> fills{};
        fills.fill(fill);
        const auto fillIn = [&fills](std::span<Sample> samples) {
            for (size_t done = 0; done < samples.size(); done += fills.size())
                std::copy_n(fills.data(), std::min(fills.size(), samples.size() - done), &samples[done]);
        };

        const Sample* packed = PackedRows(plane);
        for (int32_t y = plane.Height() - 1; y >= 0; --y) {
            const Columns inside = Inside(y);
            const std::span<Sample> row = plane.Row(y);
            std::memmove(row.data() + inside.Begin, packed, inside.Count() * sizeof(Sample));
            packed += inside.Count();
            fillIn(row.first(inside.Begin));
            fillIn(row.subspan(inside.End));
            std::memset(static_cast<void*>(row.data() + row.size()), 0, plane.Stride() - row.size_bytes());
        }
    }

    PlaneSize m_Source, m_Turned;
    Axis m_X, m_Y;
    size_t m_PackedBytes = 0;
};

}  // namespace

bool Rotate(Raster& raster, double degrees, PixelColor fill) {
    if (!raster.Color || !std::isfinite(degrees))
        return false;
    if (ChangesNothing(degrees))
        return true;

    const Turn turn = TurnOf(degrees);
    const PlaneSize size{raster.Color.Width(), raster.Color.Height()};
    AlphaPlane alpha =
        raster.Alpha ? Rotation<uint8_t>{size, turn}.TurnedCopy(raster.Alpha, kAlphaClear) : AlphaPlane{};
    if ((raster.Alpha && !alpha) || !Rotation<PixelColor>{size, turn}.Apply(raster.Color, fill))
        return false;
    raster.Alpha = std::move(alpha);
    if (turn.Cos == 0)
        std::swap(raster.XPixelsPerMeter, raster.YPixelsPerMeter);
    return true;
}

size_t RoomToRotate(PlaneSize size, double degrees) {
    if (!std::isfinite(degrees) || ChangesNothing(degrees))
        return 0;
    return Rotation<PixelColor>{size, TurnOf(degrees)}.RoomNeeded();
}
