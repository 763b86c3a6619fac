/*
 * Scales and turns a font's world transform, and derives sizes and angles from it.
 * ScaleFontTransform rewrites the matrix and updates the flags; DeriveFontSize reads those flags
 * to choose between measuring the matrix and using the plain height. The description is all they
 * share, so the scaling has to come first if the derived sizes are to reflect it.
 */
#include "fontobj/font_transform.h"

#include <cmath>

#include "base/angles.h"
#include "base/rounding.h"
#include "host/font_object.h"

namespace {

constexpr int kPointsPerInch = 72;

// The offsets are not turned. An identity matrix turned clockwise becomes (0, 1, -1, 0), which
// DeriveTransformedSize reads as -900 tenths of a degree.
XFORM Turned(const XFORM& from, uint32_t mode) {
    if (mode == kTurnFontClockwise)
        return {-from.eM12, from.eM11, -from.eM22, from.eM21, from.eDx, from.eDy};
    if (mode == kTurnFontCounterclockwise)
        return {from.eM12, -from.eM11, from.eM22, -from.eM21, from.eDx, from.eDy};
    return from;
}

double Length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

void DerivePlainSize(FontDescription& font, int32_t resolution) {
    // Only a missing height brings in the nominal one, and the width and angles are dropped with
    // it.
    if (font.Height == 0) {
        font.Height = font.NominalHeight;
        font.Width = 0;
        font.Orientation = 0;
        font.Escapement = 0;
    }
    // A height of 300 at a resolution of 600 gives 36 points. The casts keep the division from
    // being done in integers.
    font.PointSize =
        resolution != 0 ? static_cast<float>(font.Height) / static_cast<float>(resolution) * kPointsPerInch : 0;
}

bool DeriveTransformedSize(FontDescription& font, int32_t resolution) {
    const XFORM& transform = font.Transform;
    const double scaleX = Length(transform.eM11, transform.eM12);
    const double scaleY = Length(transform.eM21, transform.eM22);
    // Height starts from NominalHeight, but the width and the angles build on their present
    // values, so a second call applies the transform to those again.
    const double height = scaleY * font.NominalHeight;
    font.Height = TruncateToInt(height + 0.5);
    font.Width = TruncateToInt(scaleX * font.Width + 0.5);
    font.PointSize = resolution != 0 ? static_cast<float>(height * kPointsPerInch / resolution) : 0;
    // The sizes are already written here. A zero row has no direction, and the division by scaleY
    // below relies on this exit.
    if (scaleX == 0 || scaleY == 0)
        return false;

    const int64_t tenths = RoundToInt(ToDegrees(std::atan2(transform.eM21 / scaleY, transform.eM22 / scaleY)) * 10);
    font.Orientation = SaturateToInt(font.Orientation + tenths);
    font.Escapement = SaturateToInt(font.Escapement + tenths);
    return true;
}

}  // namespace

void ScaleFontTransform(FontDescription& font, float scale, uint32_t mode) {
    XFORM& transform = font.Transform;
    for (FLOAT* value :
         {&transform.eM11, &transform.eM12, &transform.eM21, &transform.eM22, &transform.eDx, &transform.eDy})
        *value *= scale;
    transform = Turned(transform, mode);

    // The skip flag lasts for one call: it is used up here, and kTransformActive is not raised.
    if (font.Has(FontDescription::kTransformSkip))
        font.Flags &= ~FontDescription::kTransformSkip;
    else if (font.Has(FontDescription::kTransformRequest | FontDescription::kTransformAlways))
        font.Flags |= FontDescription::kTransformActive;
    font.Flags |= FontDescription::kTransformDone;
}

bool DeriveFontSize(FontDescription& font, int32_t resolution) {
    if (font.Has(FontDescription::kTransformActive | FontDescription::kTransformAlways))
        return DeriveTransformedSize(font, resolution);
    DerivePlainSize(font, resolution);
    return true;
}
