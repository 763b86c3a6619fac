// Speed is judged as a ratio between two pieces of work in one run, so that the machine does not matter.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

// A static object of this type adds a benchmark to the program.
struct Benchmark {
    Benchmark(const char* name, void (*run)()) noexcept;
};

// The shortest time of each piece of work, in milliseconds. They take turns, so that a busy spell hits all alike.
std::vector<double> BestTimes(int rounds, std::initializer_list<std::function<void()>> works);

// Prints the ratio of two figures. One above its limit makes the program fail.
void ReportRatio(const char* what, double measured, double baseline, double limit, const char* unit = "ms");
void ReportTime(const char* what, double milliseconds);
