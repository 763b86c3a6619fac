// The module lives for days in the spooler and in applications, so nothing may pile up.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/leak_counts.h"

// Windows keeps caches whose size wavers. A leak of one block in each round is far above this.
inline constexpr size_t kHeapWaver = 20;

inline void ExpectNoLeak(int rounds, const std::function<void()>& round) {
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        round();
    const int gdiObjects = CountGdiObjects();
    const int windows = CountWindows();
    const size_t heapBlocks = CountHeapBlocks();
    for (int done = 0; done < rounds && !testing::Test::HasFailure(); ++done)
        round();
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    EXPECT_EQ(CountWindows(), windows);
    EXPECT_LE(CountHeapBlocks(), heapBlocks + kHeapWaver);
}
