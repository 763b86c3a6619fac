/*
 * Reads the host's outline block, which holds a header, then all points, then one flag byte for
 * each point, and writes it out again as path records. `Parse` checks the block once and cuts it
 * into subpaths; `ToSubpathRecords` can then run for each copy with its own transform and relies
 * on those counts without further checks. The parsed points stay in outline units throughout.
 */
#include "output/text_outline.h"

#include <algorithm>
#include <cstring>

#include "base/angles.h"
#include "base/rounding.h"

namespace {

// Whether every point within `reach` of both axes lands well inside the range of a coordinate. NaN does not.
bool StaysInRange(const Matrix3& transform, double reach) {
    constexpr double kSafeLimit = 1e9;
    // A comparison with NaN is false, so such a transform fails the test and takes the slower
    // path.
    return std::ranges::all_of(transform.Rows, [reach](const auto& row) {
        return (std::abs(row[0]) + std::abs(row[1])) * reach + std::abs(row[2]) < kSafeLimit;
    });
}

template <class ToCoordinate>
void Place(std::span<POINT> points, const Matrix3& transform, ToCoordinate toCoordinate) {
    for (POINT& point : points) {
        const auto [x, y] = transform.Transform(point.x, point.y);
        point = {toCoordinate(x), toCoordinate(y)};
    }
}

}  // namespace

std::optional<TextOutline> TextOutline::Parse(std::span<const uint8_t> blob) {
    TextOutlineBlob header;
    if (blob.size() < sizeof header)
        return std::nullopt;
    // Copied out because a byte block need not be aligned for the header.
    std::memcpy(&header, blob.data(), sizeof header);
    blob = blob.subspan(sizeof header);
    const auto count = static_cast<size_t>(header.PointCount);
    // Each point takes 8 bytes and a flag, so 90 bytes hold at most 10 points. Dividing the size
    // avoids an overflow that multiplying the count could cause.
    if (header.PointCount < 0 || count > blob.size() / (sizeof(POINT) + 1))
        return std::nullopt;

    TextOutline outline;
    outline.m_Points.resize(count);
    std::copy_n(blob.data(), count * sizeof(POINT), reinterpret_cast<uint8_t*>(outline.m_Points.data()));
    for (const POINT point : outline.m_Points)
        outline.m_Reach = std::max({outline.m_Reach, std::fabs(point.x), std::fabs(point.y)});

    const std::span<const uint8_t> flags = blob.subspan(count * sizeof(POINT), count);
    size_t start = 0;
    // `end` is one past the point under test. With seven points and end flags on the third and
    // seventh, the subpaths get 3 and 4 points, and the second is marked as the last.
    for (size_t end = 1; end <= count; ++end) {
        if (!HasAny(flags[end - 1], TextOutlineBlob::kEndsSubpath))
            continue;
        const uint32_t kind = SubpathHeader::kPolygon | (end == count ? SubpathHeader::kLast : 0);
        outline.m_Subpaths.push_back({kind, static_cast<uint32_t>(end - start)});
        start = end;
    }
    if (outline.m_Subpaths.empty())
        return std::nullopt;
    return outline;
}

ChunkList TextOutline::ToSubpathRecords(const Matrix3& transform) const {
    // One test of the outline's extent spares each coordinate its own.
    std::vector<POINT> placed = m_Points;
    // A plain cast is defined only for values that fit the integer, which the test guarantees
    // here. Otherwise `TruncateToInt` handles each coordinate.
    if (StaysInRange(transform, m_Reach))
        Place(placed, transform, [](double value) { return static_cast<int32_t>(value); });
    else
        Place(placed, transform, TruncateToInt);

    ChunkList records;
    records.Reserve(m_Subpaths.size() * sizeof(SubpathHeader) + placed.size() * sizeof(POINT));
    // The counts never add up to more than the points, so `first` and `subspan` stay within
    // `rest`.
    std::span<const POINT> rest = placed;
    for (const SubpathHeader& subpath : m_Subpaths) {
        records.Append(std::as_bytes(std::span{&subpath, 1}));
        records.Append(std::as_bytes(rest.first(subpath.PointCount)));
        rest = rest.subspan(subpath.PointCount);
    }
    return records;
}

Matrix3 OutlineTransform(POINT centre, int32_t angle, int16_t points, int16_t resolution, float pageScale) {
    constexpr int kPointsPerInch = 72;
    // Integer division drops the fraction: 48 points at 600 dpi are 400 pixels, 10 points are 83.
    const int32_t pixelsPerEm = points * resolution / kPointsPerInch;
    // The device's y axis points down, so a negative rotation turns the text counter-clockwise.
    return Matrix3::Scale(static_cast<double>(pixelsPerEm) / TextOutlineBlob::kUnitsPerEm * pageScale)
        .Then(Matrix3::Rotation(ToRadians(-angle)))
        .Then(Matrix3::Translation(centre.x, centre.y));
}
