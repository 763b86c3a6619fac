# Compiles for ARM64 Windows with Debian's clang and the headers of its x86 MinGW-w64. That checks the code and every
# layout assertion there, but nothing can be linked: Debian has no ARM64 Windows runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET aarch64-w64-mingw32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(mingw /usr/x86_64-w64-mingw32)
file(GLOB libstdcxx /usr/lib/gcc/x86_64-w64-mingw32/*-posix/include/c++)
set(CMAKE_CXX_FLAGS_INIT
    "-nostdlibinc -isystem ${libstdcxx} -isystem ${libstdcxx}/x86_64-w64-mingw32 -idirafter ${mingw}/include")

list(APPEND CMAKE_FIND_ROOT_PATH ${mingw})
include(${CMAKE_CURRENT_LIST_DIR}/search_target_only.cmake)
