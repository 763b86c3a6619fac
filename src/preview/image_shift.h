// The driver's image shift: where it puts the pages on the sheet, and the arrows that show it.
#pragma once

#include "preview/shapes.h"

// A shift as a fraction of the paper's length, which is in tenths of a millimetre. 0 when it makes no sense.
double ShiftRatio(double inches, double paperLength);

struct ImageShift {
    PointF ratio;
    bool backward = false;   // toward the top left
    bool keepsSize = false;  // the pages run off the sheet instead of shrinking

    bool IsZero() const { return ratio.x == 0 && ratio.y == 0; }
};

// Empty when the shift leaves the pages no room.
RECT ShiftedPageArea(const RECT& sheet, const ImageShift& shift, bool severalPages);

// The two strips of the sheet that the shift uncovers, each at least two pixels across.
struct ShiftStrips {
    RECT side;
    RECT end;  // at the top or the bottom
};

ShiftStrips UncoveredStrips(const RECT& sheet, const RECT& pageArea, bool backward);

Strokes ArrowsRight(const RECT& strip);
Strokes ArrowsDown(const RECT& strip);
Strokes ArrowsLeft(const RECT& strip);
Strokes ArrowsUp(const RECT& strip);
