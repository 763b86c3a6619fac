// The sizes of a device-independent bitmap. They are nothing where they are negative or do not fit 32 bits.
#pragma once

#include <cstdint>
#include <optional>

#include "host/win32.h"

// The bytes of a row, which is a whole number of 32-bit words.
std::optional<uint32_t> DibStride(int64_t width, uint16_t bitCount);

std::optional<uint32_t> DibImageSize(int64_t width, int64_t rows, uint16_t bitCount);
std::optional<uint32_t> DibImageSize(const BITMAPINFOHEADER& header);

// The colour table's entries, or its three masks. `colorsUsed` 0 stands for all that the bit count allows.
uint32_t DibColorCount(uint32_t bitCount, uint32_t compression, uint32_t colorsUsed);
