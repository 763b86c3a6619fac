// The state of the module's bitmap object. A caller that places a bitmap in its own memory block counts on these
// sizes: the object comes first, then the state with its colour table, then the pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/bitmap_context.h"
#include "host/bits.h"
#include "host/win32.h"

inline constexpr uint32_t kMaxBitmapColors = 256;

struct CObjBitmapState {
    // Flags
    static constexpr uint32_t kColorTableBytes = ::Bits(0, 11);
    static constexpr uint32_t kOwnsJpegBits = Bit(12);
    static constexpr uint32_t kInline = Bit(13);  // the state lies in the caller's block
    static constexpr uint32_t kStateFlag = Bit(14);

    CApiBitmapContext* Context;
    HBITMAP BitmapHandle;
    uint32_t FallbackMode;
    uint32_t InlineBitsSize;  // the pixel bytes that the caller's block was laid out for
    HPALETTE Palette;
    HPALETTE PreviousPalette;
    HDC SelectedDC;  // the bitmap's; the module keeps the palette's DC apart
    HGDIOBJ PreviousBitmap;
    uint32_t ReservedValue;
    uint32_t ColorUsage;
    HANDLE Section;
    uint32_t BitsOffset;
    uint32_t BitsSize;  // the bytes held at Bits, whatever the host writes into Header afterwards
    uint8_t* Bits;
    uint32_t Flags;
    BITMAPINFOHEADER Header;
    RGBQUAD ColorTable[1];  // goes on behind the record, as in BITMAPINFO

    bool IsInline() const { return HasAny(Flags, kInline); }
    uint32_t ColorCapacity() const { return (Flags & kColorTableBytes) / sizeof(RGBQUAD); }
};

struct HeapBitmapState {
    CObjBitmapState State;
    RGBQUAD MoreColors[kMaxBitmapColors - 1];
};

// An inline bitmap's object and state, before the size of its colour table is added.
inline constexpr uint32_t kInlineBitmapSize = 160;

static_assert(offsetof(CObjBitmapState, ColorTable) == offsetof(CObjBitmapState, Header) + sizeof(BITMAPINFOHEADER));
static_assert(offsetof(CObjBitmapState, ColorTable) == 132);
static_assert(sizeof(CObjBitmapState) == 136);
static_assert(sizeof(HeapBitmapState) == 1160);
