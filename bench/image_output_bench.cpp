/*
 * Prints one photograph through the watermark module, unturned and at 45 degrees, and compares the
 * time with a bare decode and the growth of memory with the size of the bitmaps drawn. The
 * measurements share one driver block, one watermark object and one printer, so each print first
 * sets the angle in that block. The size of the latest drawn bitmap is also shared, which makes
 * the order of the memory measurements matter.
 */
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/bounded_string.h"
#include "bench/benchmark.h"
#include "bench/photograph_file.h"
#include "standin/host/loaded_module.h"
#include "standin/host/print_host.h"

namespace {

constexpr double kMegabyte = 1024 * 1024;

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    // A working set of zero counts as a failure too, since a growth worked out from zeros would
    // pass its limit.
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) || counters.WorkingSetSize == 0)
        throw std::runtime_error("the system does not tell the memory in use");
    return counters;
}

// How far `work` raises the memory in use, in megabytes. The system keeps one peak for the life of the process, so
// ballast first fills the memory up to the peak of earlier work.
double PeakGrowth(const std::function<void()>& work) {
    const PROCESS_MEMORY_COUNTERS start = MemoryCounters();
    // Writing ones touches the ballast's pages and so brings them into the working set. With 80 MB
    // in use and a peak of 200 MB it takes 120 MB and one byte; that byte keeps it from being
    // empty when the two are equal.
    std::vector<uint8_t> ballast(start.PeakWorkingSetSize - start.WorkingSetSize + 1, 1);
    [[maybe_unused]] void* volatile keptAlive = ballast.data();
    // Read only after the ballast is filled, so that the ballast does not count as growth.
    const size_t before = MemoryCounters().WorkingSetSize;
    work();
    return static_cast<double>(MemoryCounters().PeakWorkingSetSize - before) / kMegabyte;
}

void Run() {
    const PhotographFile file;
    standin::DriverHost driver;
    WatermarkPrivateData& block = driver.ResetWatermark();
    block.WatermarkOn = block.IsImage = block.ImageFitToPage = block.ImageColor = 1;
    block.ImageIntensity = 25;
    CopyToField(block.ImagePath, file.Path());

    const standin::LoadedModule module;
    const auto watermark = module.Create<CApiWatermark>(kFeatureSetClass);
    standin::PrintHost printer{driver};
    printer.keepsPixels = false;
    double drawnMegabytes = 0;
    const auto print = [&](int16_t angle) {
        block.Angle = angle;
        drawnMegabytes =
            printer.PrintPage(*watermark).All<standin::DrawnBitmap>().at(0).info.header.biSizeImage / kMegabyte;
    };

    const std::vector<double> times =
        BestTimes(25, {[&] { standin::BareJpegDecode(file.Bytes()); }, [&] { print(0); }, [&] { print(45); }});
    ReportRatio("12-megapixel JPEG, unturned / bare decode", times[1], times[0], 1.2);
    ReportRatio("12-megapixel JPEG at 45 degrees / bare decode", times[2], times[0], 2.2);

    const double unturnedPeak = PeakGrowth([&] { print(0); });
    // Copied now, because the turned print below overwrites drawnMegabytes with its own, larger
    // bitmap.
    const double decodedMegabytes = drawnMegabytes;
    ReportRatio("peak memory, unturned / decoded image", unturnedPeak, decodedMegabytes, 1.1, "MB");
    const double turnedPeak = PeakGrowth([&] { print(45); });
    ReportRatio("peak memory at 45 degrees / decoded and turned image", turnedPeak, decodedMegabytes + drawnMegabytes,
                1.1, "MB");

    // Pixels ten times as fine down as across are made square, but no finer than the dots that they cover.
    const PhotographFile oblong{PhotographBmp(72, 720), "oblong.bmp"};
    CopyToField(block.ImagePath, oblong.Path());
    double coveredMegabytes = 0;
    const double oblongPeak = PeakGrowth([&] {
        block.Angle = 45;
        const BitmapDrawParams params = printer.PrintPage(*watermark).All<standin::DrawnBitmap>().at(0).params;
        // The leading 3.0, for three bytes a pixel, makes the whole product floating point, so it
        // cannot overflow an integer. 2000 by 3000 dots give about 17.2 MB.
        coveredMegabytes = 3.0 * params.Size.cx * params.Size.cy / kMegabyte;
    });
    ReportRatio("peak memory, oblong pixels at 45 degrees / decoded, dots", oblongPeak,
                decodedMegabytes + coveredMegabytes, 1.5, "MB");
}

const Benchmark kBenchmark{"image output", Run};

}  // namespace
