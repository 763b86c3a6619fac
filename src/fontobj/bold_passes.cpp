#include "fontobj/bold_passes.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace {

struct Shift {
    double x;
    double y;
};

// In pixels.
int32_t BoldStrength(int32_t fontHeight) {
    if (fontHeight < 112)
        return 1;
    if (fontHeight < 336)
        return 2;
    return fontHeight < 672 ? 3 : fontHeight / 224 + 1;
}

// One by one: at -O3, GCC 12 sees an overrun in a range insertion here that is none.
void Add(std::vector<Shift>& shifts, std::initializer_list<Shift> more) {
    for (const Shift shift : more)
        shifts.push_back(shift);
}

void AddMirrored(std::vector<Shift>& shifts, double x, double y) {
    Add(shifts, {{x, y}, {x, -y}, {-x, y}, {-x, -y}});
}

// The wider the circle, the more points it takes to close it: every 45 degrees, every 22.5, then every 180 / radius
// whole degrees, and never more than one a degree.
void AddCircle(std::vector<Shift>& shifts, int32_t radius) {
    constexpr double kRadiansPerDegree = 0.01745329;
    if (radius >= 4) {
        const double diagonal = RoundToInt(radius * 0.707);
        AddMirrored(shifts, diagonal, diagonal);
    }
    if (radius >= 7) {
        const double a = RoundToInt(radius * 0.923);
        const double b = RoundToInt(radius * 0.382);
        Add(shifts, {{a, b}, {b, a}, {a, -b}, {b, -a}, {-a, b}, {-b, a}, {-a, -b}, {-b, -a}});
    }
    if (radius > 20) {
        constexpr int32_t kWidestStep = 45;
        const int32_t step = std::clamp(static_cast<int32_t>(180.0 / radius), 1, kWidestStep);
        for (int32_t degrees = 0; degrees < 90; degrees += step) {
            const double angle = degrees * kRadiansPerDegree;
            AddMirrored(shifts, radius * std::cos(angle), radius * std::sin(angle));
        }
    }
}

}  // namespace

std::vector<POINT> BoldPasses(POINT place, int32_t fontHeight, int32_t verticalFromHeight) {
    const int32_t strength = BoldStrength(fontHeight);
    const double reach = strength;
    std::vector<Shift> shifts{{1, 0}, {-1, 0}};
    if (strength >= 2) {
        Add(shifts, {{reach, 0}, {-reach, 0}});
        if (fontHeight >= verticalFromHeight)
            Add(shifts, {{0, reach}, {0, -reach}});
    }
    AddCircle(shifts, strength);

    std::vector<POINT> passes;
    passes.reserve(shifts.size());
    for (const Shift shift : shifts)
        passes.push_back({TruncateToInt(place.x + shift.x), TruncateToInt(place.y + shift.y)});
    return passes;
}
