// Where a watermark lies on one previewed page. Text and image share these rules.
#pragma once

#include <optional>

#include "preview/page_cells.h"

struct PageBox {
    RECT clip;     // the zoomed page, cut at the sheet's right and bottom
    POINT center;  // of the zoomed page, uncut
    SizeF size;    // of the page before the zoom; positive
};

// `documentPaper`, in its orientation, is given when the output paper is another one. Nothing when no part of the
// page shows.
std::optional<PageBox> PageBoxOf(const PageCellRecord& cell, const RECT& sheet, double zoom,
                                 const std::optional<SizeF>& documentPaper);

// The upright box around a turned one.
SizeF TurnedSize(SizeF size, double degrees);

// From a watermark's centre to its starting corner, which is the top-left one before the turn.
PointF StartingCorner(SizeF size, double degrees);

struct WatermarkPose {
    SizeF size;                    // pixels, before the turn
    double angle = 0;              // degrees, counter-clockwise
    POINT offset{};                // percent of the page, from its centre
    bool turnsAboutCenter = true;  // otherwise about its starting corner
};

// What one drawing leaves for the next.
struct LastPosition {
    bool stale = true;
    double angle = 0;
    PointF corner;  // unzoomed pixels from the page's centre
    POINT offset{};
};

struct WatermarkPosition {
    POINT shift;        // of the watermark's centre from the page's, in unzoomed pixels
    LastPosition next;  // its offset is the one that the watermark has from now on
};

// A watermark that turns about its starting corner gets the offset that keeps this corner where it was.
WatermarkPosition PositionOnPage(const WatermarkPose& pose, SizeF page, const LastPosition& last);

// The pivot of the rotate tool.
POINT AnchorPoint(const PageBox& box, const WatermarkPose& pose, POINT shift, bool severalPages);
