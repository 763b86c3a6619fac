// A logical font as the host describes it. The host and the font object write it; the font manager only reads it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/bits.h"
#include "host/win32.h"

struct FontDescription {
    // Flags
    static constexpr uint32_t kNoHandle = Bit(0);      // no GDI font is made for it
    static constexpr uint32_t kOutline = Bit(3);       // it has TrueType outlines
    static constexpr uint32_t kGlyphIndices = Bit(4);  // its character codes are glyph indices
    static constexpr uint32_t kWideFace = Bit(5);      // GDI is given the face name as wide text
    static constexpr uint32_t kItalic = Bit(6);
    static constexpr uint32_t kUnderline = Bit(7);
    static constexpr uint32_t kStrikeout = Bit(8);
    static constexpr uint32_t kSemibold = Bit(9);
    static constexpr uint32_t kOblique = Bit(10);
    static constexpr uint32_t kCellHeight = Bit(11);        // Height is that of the cell, not of the characters
    static constexpr uint32_t kTransformSkip = Bit(12);     // the next scaling does not activate the transform
    static constexpr uint32_t kTransformRequest = Bit(13);  // a scaling activates it
    static constexpr uint32_t kTransformDone = Bit(14);
    static constexpr uint32_t kTransformAlways = Bit(15);
    static constexpr uint32_t kTransformActive = Bit(16);  // size and angles follow from Transform

    uint8_t Unread0[8];
    XFORM Transform;
    int32_t NominalHeight;  // at scale 1
    uint8_t Unread36[4];
    int32_t Height;
    int32_t Width;
    uint8_t Unread48[4];
    float PointSize;
    int32_t Escapement;  // tenths of a degree
    int32_t Orientation;
    int32_t Weight;
    uint8_t CharSet;
    uint8_t PitchAndFamily;
    uint8_t Unread70[10];
    // Each name is null or comes from `new[]`; the font object frees it.
    wchar_t* FaceName;
    wchar_t* SecondName;
    wchar_t* ThirdName;
    wchar_t* AltFaceName;
    uint32_t Flags;
    uint8_t Unread116[4];

    bool Has(uint32_t anyOfFlags) const { return HasAny(Flags, anyOfFlags); }
};

static_assert(offsetof(FontDescription, Transform) == 8);
static_assert(offsetof(FontDescription, NominalHeight) == 32);
static_assert(offsetof(FontDescription, Height) == 40);
static_assert(offsetof(FontDescription, Width) == 44);
static_assert(offsetof(FontDescription, PointSize) == 52);
static_assert(offsetof(FontDescription, Escapement) == 56);
static_assert(offsetof(FontDescription, Orientation) == 60);
static_assert(offsetof(FontDescription, Weight) == 64);
static_assert(offsetof(FontDescription, CharSet) == 68);
static_assert(offsetof(FontDescription, PitchAndFamily) == 69);
static_assert(offsetof(FontDescription, FaceName) == 80);
static_assert(offsetof(FontDescription, SecondName) == 88);
static_assert(offsetof(FontDescription, ThirdName) == 96);
static_assert(offsetof(FontDescription, AltFaceName) == 104);
static_assert(offsetof(FontDescription, Flags) == 112);
static_assert(sizeof(FontDescription) == 120);
