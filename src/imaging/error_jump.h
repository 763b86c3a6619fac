// libpng and libjpeg leave a failed call through longjmp.
#pragma once

#include <csetjmp>

// False when `calls` was left by a jump to `target`. A jump may skip destructors, so neither `calls` nor anything
// below it may own a thing: owners live in the caller's frame.
template <class Calls>
bool CatchJump(std::jmp_buf& target, const Calls& calls) {
    if (setjmp(target) != 0)
        return false;
    calls();
    return true;
}
