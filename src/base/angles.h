// Angles, which the module keeps in degrees.
#pragma once

#include <numbers>

constexpr double ToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The order of the operations matters: callers truncate the result.
constexpr double ToDegrees(double radians) {
    return radians * 360 / 2 / std::numbers::pi;
}

// The copies of a mostly horizontal text are stacked; those of a steep one stand side by side.
constexpr bool IsMostlyHorizontal(double degrees) {
    return (degrees >= 0 && degrees < 45) || (degrees >= 135 && degrees < 225) || (degrees >= 315 && degrees <= 360);
}
