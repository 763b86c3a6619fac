// The watermark as it travels with a print job: block 20000 of the device mode. This is stored data. The guide
// (docs/integration.md, "Block 20000") gives the meaning of each field.
#pragma once

#include "host/private_blocks.h"

inline constexpr char kWatermarkSignature[4] = {'d', 'P', 'l', 'V'};
inline constexpr uint16_t kWatermarkBlockVersion = 346;

// Values of `WatermarkPrivateData::PageSelection`.
enum PageSelectionMode : int32_t {
    kAllPages = 0,
    kFirstPageOnly = 1,
    kAllButFirstPage = 2,
    kListedPages = 3,
};

// Bits of a watermark's `Style`.
inline constexpr uint32_t kStyleItalic = 2;
inline constexpr uint32_t kStyleBold = 4;

struct WatermarkPrivateData {
    PrivateBlockHeader Header;
    int32_t PageSelection;
    int32_t WatermarkOn;  // 0: nothing is printed
    wchar_t WatermarkName[40];
    char PageList[40];  // may use all 40 bytes
    uint32_t PageListEnd;
    int32_t FirstPageCheck;
    uint32_t SelectedIndex;  // 0 to 3: a predefined watermark

    // From here on, a copy of the selected watermark's settings.
    wchar_t Text[40];
    char FontFace[40];
    uint32_t Color;  // COLORREF, 0x00BBGGRR
    uint32_t Style;
    int16_t TextSize;  // points
    int16_t OffsetX;   // percent of the page, from its centre
    int16_t OffsetY;
    int16_t Angle;  // degrees, counter-clockwise
    int16_t Copies;
    int16_t Spacing;   // millimetres
    uint8_t Centered;  // 1: the text ignores the offsets
    uint8_t AngleFromDiagonal;
    uint8_t IsImage;
    uint8_t Reserved299;
    wchar_t ImagePath[260];
    uint32_t ImageColor;  // 1: in colour; 0: in grey
    uint32_t ImageScale;  // percent
    uint8_t ImageFitToPage;
    uint8_t Reserved829[3];
    uint32_t ImageIntensity;  // percent
};
static_assert(offsetof(WatermarkPrivateData, PageSelection) == 16);
static_assert(offsetof(WatermarkPrivateData, WatermarkOn) == 20);
static_assert(offsetof(WatermarkPrivateData, WatermarkName) == 24);
static_assert(offsetof(WatermarkPrivateData, PageList) == 104);
static_assert(offsetof(WatermarkPrivateData, PageListEnd) == 144);
static_assert(offsetof(WatermarkPrivateData, FirstPageCheck) == 148);
static_assert(offsetof(WatermarkPrivateData, SelectedIndex) == 152);
static_assert(offsetof(WatermarkPrivateData, Text) == 156);
static_assert(offsetof(WatermarkPrivateData, FontFace) == 236);
static_assert(offsetof(WatermarkPrivateData, Color) == 276);
static_assert(offsetof(WatermarkPrivateData, Style) == 280);
static_assert(offsetof(WatermarkPrivateData, TextSize) == 284);
static_assert(offsetof(WatermarkPrivateData, OffsetX) == 286);
static_assert(offsetof(WatermarkPrivateData, OffsetY) == 288);
static_assert(offsetof(WatermarkPrivateData, Angle) == 290);
static_assert(offsetof(WatermarkPrivateData, Copies) == 292);
static_assert(offsetof(WatermarkPrivateData, Spacing) == 294);
static_assert(offsetof(WatermarkPrivateData, Centered) == 296);
static_assert(offsetof(WatermarkPrivateData, AngleFromDiagonal) == 297);
static_assert(offsetof(WatermarkPrivateData, IsImage) == 298);
static_assert(offsetof(WatermarkPrivateData, ImagePath) == 300);
static_assert(offsetof(WatermarkPrivateData, ImageColor) == 820);
static_assert(offsetof(WatermarkPrivateData, ImageScale) == 824);
static_assert(offsetof(WatermarkPrivateData, ImageFitToPage) == 828);
static_assert(offsetof(WatermarkPrivateData, ImageIntensity) == 832);
static_assert(sizeof(WatermarkPrivateData) == 836);

// The oldest layout of the block, as far as conversion reads it.
struct OldestWatermarkBlock {
    PrivateBlockHeader Header;
    uint8_t Unread16[172];
    int32_t FirstPageCheck;
    uint32_t SelectedIndex;
};
static_assert(offsetof(OldestWatermarkBlock, FirstPageCheck) == 188);
static_assert(offsetof(OldestWatermarkBlock, SelectedIndex) == 192);
static_assert(sizeof(OldestWatermarkBlock) == 196);
