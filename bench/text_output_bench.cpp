/*
 * Compares printing a page of text watermarks with a bare loop that transforms as many points. The
 * outline has 20 polygons of 100 points, so a copy has 2,000 points and a page of 20 copies has
 * 40,000. The two works take turns, and the shortest time of each enters the ratio.
 */
#include <cmath>
#include <stdexcept>

#include "bench/benchmark.h"
#include "standin/host/glyph_outline.h"
#include "standin/host/loaded_module.h"
#include "standin/host/print_host.h"

namespace {

constexpr int kCopies = 20;
constexpr int kPolygons = 20;
constexpr int kPointsInPolygon = 100;

std::vector<standin::Polygon> Circles() {
    std::vector<standin::Polygon> circles(kPolygons);
    for (int circle = 0; circle < kPolygons; ++circle) {
        // The index is used as an angle in radians, so the points go round the circle about 16
        // times without meeting. Centres 300 apart with a radius of 140 leave a gap of about 20
        // between neighbours.
        for (int i = 0; i < kPointsInPolygon; ++i)
            circles[circle].push_back({circle * 300 + std::lround(140 * std::cos(i)), std::lround(140 * std::sin(i))});
    }
    return circles;
}

// The attribute keeps the compiler from inlining the loop or fitting it to its constant arguments,
// which would make the baseline faster than a real transform.
[[gnu::noipa]] void TransformPoints(const std::vector<POINT>& in, std::vector<POINT>& out, double cosine, double sine,
                                    double x, double y) {
    for (size_t i = 0; i < in.size(); ++i) {
        out[i] = {static_cast<LONG>(cosine * in[i].x + sine * in[i].y + x),
                  static_cast<LONG>(cosine * in[i].y - sine * in[i].x + y)};
    }
}

void Run() {
    standin::DriverHost driver;
    WatermarkPrivateData& block = driver.ResetWatermark();
    block.WatermarkOn = 1;
    block.TextSize = 48;
    block.Angle = 30;
    block.Copies = kCopies;
    block.Spacing = 12;

    const standin::LoadedModule module;
    const auto watermark = module.Create<CApiWatermark>(kFeatureSetClass);
    standin::PrintHost printer{driver};
    printer.outline = standin::MakeOutlineBlob(Circles());
    // Checked before the timing, since a page without its copies would look fast.
    if (printer.PrintPage(*watermark).items.size() != kCopies)
        throw std::runtime_error("the module did not draw the copies");
    // The host skips its heavy work. What is left of it counts against the module.
    printer.onCall = [](std::string_view slot) { return slot == "SetPathData" || slot == "DrawPath"; };

    std::vector<POINT> points;
    for (const standin::Polygon& circle : Circles())
        points.insert(points.end(), circle.begin(), circle.end());
    // Sized in advance, because TransformPoints writes by index and never grows its output.
    std::vector<POINT> placed(points.size());
    const auto bareLoop = [&] {
        for (int copy = 0; copy < kCopies; ++copy)
            TransformPoints(points, placed, 0.35, 0.2, 1240, 100.0 * copy);
    };

    const std::vector<double> times = BestTimes(3000, {[&] { printer.PrintPage(*watermark); }, bareLoop});
    ReportRatio("20 copies of 2,000 points / bare transform", times[0], times[1], 3);
}

const Benchmark kBenchmark{"text output", Run};

}  // namespace
