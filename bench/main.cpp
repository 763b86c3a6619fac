/*
 * Runs the registered benchmarks and turns their reports into an exit code. Static Benchmark
 * objects fill one map before main starts, and main walks it in the order of the names. A
 * benchmark hands its figures to ReportRatio, which sets a flag that main reads at the end.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "bench/benchmark.h"

namespace {

bool g_OverLimit = false;

std::map<std::string, void (*)()>& Benchmarks() {
    // Built on first use, so that a static Benchmark can register itself whichever source file is
    // initialized first.
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

}  // namespace

Benchmark::Benchmark(const char* name, void (*run)()) noexcept {
    Benchmarks().emplace(name, run);
}

std::vector<double> BestTimes(int rounds, std::initializer_list<std::function<void()>> works) {
    using Clock = std::chrono::steady_clock;
    // Infinity lets the first round replace it; with no rounds it is what the caller gets.
    std::vector<double> best(works.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < works.size(); ++i) {
            const Clock::time_point start = Clock::now();
            works.begin()[i]();
            best[i] = std::min(best[i], std::chrono::duration<double, std::milli>{Clock::now() - start}.count());
        }
    }
    return best;
}

void ReportRatio(const char* what, double measured, double baseline, double limit, const char* unit) {
    const double ratio = measured / baseline;
    // A ratio that is not a number, as 0 / 0 gives, compares false and so counts as over the
    // limit.
    const bool met = ratio <= limit;
    g_OverLimit |= !met;
    std::printf("  %-58s %8.3f / %8.3f %s = %.2f (limit %.2f)%s\n", what, measured, baseline, unit, ratio, limit,
                met ? "" : "  OVER THE LIMIT");
}

void ReportTime(const char* what, double milliseconds) {
    std::printf("  %-58s %8.3f ms\n", what, milliseconds);
}

int main(int argc, char** argv) {
    bool found = false;
    for (const auto& [name, run] : Benchmarks()) {
        // Part of a name is enough: "preview" runs both preview benchmarks.
        if (argc > 1 && name.find(argv[1]) == std::string::npos)
            continue;
        found = true;
        std::printf("%s\n", name.c_str());
        run();
        std::fflush(stdout);
    }
    if (!found)
        std::fprintf(stderr, "wmbench: no benchmark has that name\n");
    return found && !g_OverLimit ? 0 : 1;
}
