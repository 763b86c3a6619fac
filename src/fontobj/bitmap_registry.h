// The module's own bitmap objects while they live, with the DC that holds each one's palette. A host's bitmap has
// the same interface, and the bitmap's fixed layout has no room for a second DC: this table serves both needs.
#pragma once

#include "host/bitmap_object.h"

// False when memory is short: the bitmap then passes for a host's, and its palette cannot be selected.
bool RegisterBitmap(const CApiObjBitmap* bitmap) noexcept;
void UnregisterBitmap(const CApiObjBitmap* bitmap) noexcept;
bool IsModuleBitmap(const CApiObjBitmap* bitmap) noexcept;

// Null while the palette is in no DC, and for a bitmap that is not the module's.
HDC PaletteDCOf(const CApiObjBitmap* bitmap) noexcept;
// False for a bitmap that is not the module's.
bool SetPaletteDCOf(const CApiObjBitmap* bitmap, HDC dc) noexcept;
