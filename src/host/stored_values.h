// What the module reads from and writes to the host's two value stores. This is stored data.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr char kWatermarkCountValue[] = "VlWMarkCount";
inline constexpr char kWatermarkDataValue[] = "VlWMarkData";
inline constexpr char kPredefinedReverseValue[] = "VlPredefWMarkReverse";
inline constexpr char kCustomPaperCountValue[] = "VlCPSCount";
inline constexpr char kCustomPaperDataValue[] = "VlCPSData";
inline constexpr char kPluginChangedValue[] = "Pz_IsPluginChanged";
inline constexpr char kPasswordValue[] = "IDTPassword";

// One watermark of the list; "VlWMarkData" holds these back to back.
struct WMSettingsRecord {
    wchar_t Name[40];
    wchar_t Text[40];
    uint32_t TextStringId;
    char FontFace[40];
    uint32_t Color;
    wchar_t ColorName[38];
    uint32_t ColorNameId;
    uint32_t Size;  // points
    uint32_t Style;
    uint32_t Reserved296;
    uint8_t Centered;
    uint8_t Reserved301[3];
    int32_t OffsetX;  // percent of the page, from its centre
    int32_t OffsetY;
    uint8_t AngleFromDiagonal;
    uint8_t Reserved313[3];
    int32_t Angle;  // degrees, counter-clockwise
    uint8_t AnchorAtCenter;
    uint8_t Reserved321[3];
    int32_t Copies;
    int32_t Spacing;  // millimetres
    uint16_t DrawInFront;
    uint8_t Reserved334;
    uint8_t IsPredefined;
    uint32_t RecalcSpacing;
    uint32_t CustomColor;
    uint32_t CustomColors[16];
    uint8_t IsImage;
    uint8_t Reserved409;
    wchar_t ImagePath[260];
    uint8_t Reserved930[2];
    uint32_t ImageColor;
    uint32_t ImageScale;  // percent
    uint8_t ImageFitToPage;
    uint8_t Reserved941[3];
    uint32_t ImageIntensity;  // percent
};
static_assert(offsetof(WMSettingsRecord, Text) == 80);
static_assert(offsetof(WMSettingsRecord, TextStringId) == 160);
static_assert(offsetof(WMSettingsRecord, FontFace) == 164);
static_assert(offsetof(WMSettingsRecord, Color) == 204);
static_assert(offsetof(WMSettingsRecord, ColorName) == 208);
static_assert(offsetof(WMSettingsRecord, ColorNameId) == 284);
static_assert(offsetof(WMSettingsRecord, Size) == 288);
static_assert(offsetof(WMSettingsRecord, Style) == 292);
static_assert(offsetof(WMSettingsRecord, Reserved296) == 296);
static_assert(offsetof(WMSettingsRecord, Centered) == 300);
static_assert(offsetof(WMSettingsRecord, OffsetX) == 304);
static_assert(offsetof(WMSettingsRecord, OffsetY) == 308);
static_assert(offsetof(WMSettingsRecord, AngleFromDiagonal) == 312);
static_assert(offsetof(WMSettingsRecord, Angle) == 316);
static_assert(offsetof(WMSettingsRecord, AnchorAtCenter) == 320);
static_assert(offsetof(WMSettingsRecord, Copies) == 324);
static_assert(offsetof(WMSettingsRecord, Spacing) == 328);
static_assert(offsetof(WMSettingsRecord, DrawInFront) == 332);
static_assert(offsetof(WMSettingsRecord, Reserved334) == 334);
static_assert(offsetof(WMSettingsRecord, IsPredefined) == 335);
static_assert(offsetof(WMSettingsRecord, RecalcSpacing) == 336);
static_assert(offsetof(WMSettingsRecord, CustomColor) == 340);
static_assert(offsetof(WMSettingsRecord, CustomColors) == 344);
static_assert(offsetof(WMSettingsRecord, IsImage) == 408);
static_assert(offsetof(WMSettingsRecord, ImagePath) == 410);
static_assert(offsetof(WMSettingsRecord, ImageColor) == 932);
static_assert(offsetof(WMSettingsRecord, ImageScale) == 936);
static_assert(offsetof(WMSettingsRecord, ImageFitToPage) == 940);
static_assert(offsetof(WMSettingsRecord, ImageIntensity) == 944);
static_assert(sizeof(WMSettingsRecord) == 948);

// One custom paper; "VlCPSData" holds these back to back.
template <size_t NameBytes>
struct BasicCustomPaperSizeRecord {
    uint8_t Name[NameBytes];
    uint32_t Width;
    uint32_t Height;
    uint32_t IsMetric;  // 0: thousandths of an inch; otherwise tenths of a millimetre
    uint8_t Unread[4];
};

using CustomPaperSizeRecord = BasicCustomPaperSizeRecord<32>;
static_assert(offsetof(CustomPaperSizeRecord, Width) == 32);
static_assert(offsetof(CustomPaperSizeRecord, Height) == 36);
static_assert(offsetof(CustomPaperSizeRecord, IsMetric) == 40);
static_assert(sizeof(CustomPaperSizeRecord) == 48);

// The layout under a Vietnamese user interface.
using LongCustomPaperSizeRecord = BasicCustomPaperSizeRecord<64>;
static_assert(offsetof(LongCustomPaperSizeRecord, Width) == 64);
static_assert(offsetof(LongCustomPaperSizeRecord, Height) == 68);
static_assert(offsetof(LongCustomPaperSizeRecord, IsMetric) == 72);
static_assert(sizeof(LongCustomPaperSizeRecord) == 80);
