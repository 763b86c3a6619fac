// The glyph outline that the host prepares, and its way into the host's path records.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/print_host.h"
#include "output/chunk_list.h"
#include "output/matrix3.h"

class TextOutline {
public:
    // Thirty-nine of the most intricate glyph to hand, flattened at 300 points on a device of 1200 dpi, take less than
    // a megabyte; no text's outline comes near this.
    static constexpr int32_t kMostBytes = 16 << 20;

    // Empty when the point count is negative or does not fit the block, and when no point ends a subpath: such an
    // outline does not hold together.
    static std::optional<TextOutline> Parse(std::span<const uint8_t> blob);

    // The records for `CApiObjPath::SetPathData`. Points behind the last subpath's end are left out.
    ChunkList ToSubpathRecords(const Matrix3& transform) const;

private:
    std::vector<POINT> m_Points;
    std::vector<SubpathHeader> m_Subpaths;
    double m_Reach = 0;  // the largest magnitude of a coordinate
};

// From the outline's units to a copy centred on `centre`.
Matrix3 OutlineTransform(POINT centre, int32_t angle, int16_t points, int16_t resolution, float pageScale);
