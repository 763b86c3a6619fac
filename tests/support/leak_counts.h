// Counts to compare before and after. Run the code once beforehand: Windows and the runtime fill caches on first use.
#pragma once

#include <cstddef>

int CountGdiObjects();
// Of this thread, children included.
int CountWindows();
// Blocks in use on every heap of the process.
size_t CountHeapBlocks();
