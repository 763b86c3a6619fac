# Builds for ARM64 Windows with an LLVM MinGW toolchain whose programs are on the PATH. Name the folder that holds
# ARM64 builds of zlib, libpng, libjpeg-turbo and giflib in CMAKE_PREFIX_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)

set(CMAKE_C_COMPILER aarch64-w64-mingw32-clang)
set(CMAKE_CXX_COMPILER aarch64-w64-mingw32-clang++)
set(CMAKE_RC_COMPILER aarch64-w64-mingw32-windres)

include(${CMAKE_CURRENT_LIST_DIR}/search_target_only.cmake)
