// The host's own settings in a device mode (private block 1), read and written where they lie. The real record is
// longer than what is named here. Where the host documents no meaning, a field is named for the rule that reads it.
#pragma once

#include "host/bits.h"
#include "host/private_blocks.h"

// Values of `DriverSettingsRecord::PageOrder`: how the pages are read on a sheet of several.
enum PageOrderCode : uint16_t {
    // Zero has no name here, so a zeroed record matches none of these codes.
    kOrderLeftward = 1,
    kOrderDownward = 2,
    kOrderUpward = 3,
    kOrderDownThenRight = 4,
    kOrderDownThenLeft = 5,
    kOrderUpThenRight = 6,
    kOrderUpThenLeft = 7,
    kOrderRightThenDown = 8,
    kOrderRightThenUp = 9,
    kOrderLeftThenDown = 10,
    kOrderLeftThenUp = 11,
    kOrderUnnumbered = 12,
};

#pragma pack(push, 2)

// The layout is the host's, so the order, width and packing of the fields must stay as they are.
// The packing of 2 lets the compiler assume no more than an even address for the record and its
// fields, and brings the record's size to 4636 bytes.
struct DriverSettingsRecord {
    // Flags
    static constexpr uint32_t kFlagSense = Bit(3);
    static constexpr uint32_t kFlagEnhancedResolution = Bit(4);
    static constexpr uint32_t kFlagOptionTest = Bit(7);
    static constexpr uint32_t kFlagSenseByDevice = Bit(12);
    static constexpr uint32_t kFlagBit16 = Bit(16);
    static constexpr uint32_t kFlagShiftKeepsSize = Bit(17);
    static constexpr uint32_t kFlagSkipsLayoutTests = Bit(19);
    // Moves the level down from bits 20 to 23 after masking, or up before storing. It holds 0 to
    // 15: level 5 is 0x500000 in Flags.
    static constexpr int kEnhancementLevelShift = 20;
    static constexpr uint32_t kFlagsEnhancementLevel = Bits(20, 23);
    static constexpr uint32_t kFlagClearedByWatermark = Bit(28);

    // The switches of the host's layout features
    static constexpr uint32_t kFeatureAOn = Bit(1);
    // Each letter has a word of its own, so the same bit can serve B, C and D, while A is switched
    // by bit 1.
    static constexpr uint32_t kFeatureBOn = Bit(0);
    static constexpr uint32_t kFeatureCOn = Bit(0);
    static constexpr uint32_t kFeatureDOn = Bit(0);
    static constexpr uint32_t kFeatureDExtended = Bit(1);

    static constexpr uint32_t kFirstPageOffered = Bit(0);      // FirstPageOptions
    static constexpr uint32_t kFirstPageMediaSet = Bit(0);     // FirstPageMedia; the other bits hold a media code
    static constexpr uint32_t kFirstPageAutomatic = Bit(2);    // FirstPageContent
    static constexpr uint32_t kOptionForced = Bit(12);         // OptionFlags
    static constexpr uint32_t kColorSettingMask = Bits(0, 2);  // ColorSetting
    static constexpr uint32_t kColorSettingMonochrome = 2;
    static constexpr uint32_t kColorSettingByOption = 3;
    static constexpr uint32_t kColorOptionMonochrome = Bit(6);  // ColorOptions
    static constexpr uint32_t kLayoutCellBorders = Bit(0);      // LayoutFlags
    static constexpr uint32_t kLayoutSwapsExtent = Bit(3);
    static constexpr uint32_t kResolutionFine = Bit(0);  // ResolutionFlags

    // ResolutionMode: 0 to 2 choose a code of the resolution table.
    static constexpr uint32_t kResolutionModeCustom = 3;
    // All 32 bits are set, so as an unsigned value it lies above the custom mode and a range test
    // for 0 to 2 leaves it out.
    static constexpr uint32_t kResolutionModeFromTable = 0xFFFFFFFF;

    // The bits of each word that belong to the print-quality group
    static constexpr uint32_t kQualityBitsA = Bits(0, 3);
    // The letter tells which QualityFlags word the mask applies to. Bits outside the mask are not
    // part of the group, so a change to the group has to merge under the mask instead of storing
    // the whole word.
    static constexpr uint32_t kQualityBitsB = Bits(0, 2);
    static constexpr uint32_t kQualityBitsC = Bit(0);
    static constexpr uint32_t kQualityBitsD = Bits(0, 3);
    static constexpr uint32_t kQualityBitsE = Bits(0, 4);
    static constexpr uint32_t kQualityBitsF = Bits(4, 7);

    // ShiftDirection: a binding code in the low byte, then two-bit fields.
    static constexpr uint32_t kShiftDirectionOn = Bit(9);

    // The header is the record's first member, so a pointer to the block is also a pointer to the
    // record, and the offsets below count the header's 16 bytes.
    PrivateBlockHeader Header;
    uint32_t Flags;
    // The number in a filler's name is its byte offset: 20 + 44 = 64, where FeatureA begins. A new
    // named field must be cut out of a filler without changing the total, or everything after it
    // moves.
    uint8_t Unread20[44];
    uint16_t FeatureA;
    uint8_t Unread66[2];
    uint16_t FeatureB;
    uint8_t Unread70[46];
    uint32_t FirstPageOptions;
    uint8_t Unread120[2];
    // Bit 0 is the flag and the code sits above it, so code 279 with the flag set is stored as 279
    // * 2 + 1 = 559.
    uint16_t FirstPageMedia;
    uint32_t FirstPageContent;
    uint32_t FeatureC;
    uint8_t Unread132[16];
    uint32_t FeatureD;
    uint8_t Unread152[220];
    uint16_t DocumentPaperIndex;
    uint8_t Unread374[2];
    uint16_t OutputPaperIndex;
    uint8_t Unread378[6];
    uint16_t FontScalePercent;
    uint16_t ZoomPercent;
    uint8_t Unread388[14];
    uint16_t OptionFlags;
    uint8_t Unread404[2];
    uint16_t ResolutionValue;
    uint16_t ColorSetting;
    uint8_t Unread410[2];
    uint32_t QualityFlagsA;
    uint16_t QualityFlagsB;
    uint8_t Unread418[2];
    uint32_t QualityFlagsC;
    uint16_t QualityFlagsD;
    uint8_t Unread426[2];
    uint16_t ColorOptions;
    uint8_t Unread430[56];
    int16_t QualityLevels[2];
    uint8_t Unread490[10];
    uint16_t PagesPerSheet;
    uint8_t Unread502[2];
    uint32_t LayoutFlags;
    uint16_t PageOrder;
    uint8_t Unread510[14];
    uint16_t ResolutionCode;
    uint8_t Unread526[2];
    uint32_t ResolutionFlags;
    uint32_t Resolution;  // dots per inch
    uint32_t CustomResolution;
    uint32_t ResolutionMode;
    uint8_t Unread544[4];
    uint8_t CustomFine;
    uint8_t CustomEnhanced;
    uint8_t CustomEnhancementLevel;
    uint8_t Unread551;
    uint32_t QualityFlagsE;
    uint8_t Unread556[4];
    uint32_t QualityPreset;
    float QualityAdjustments[12];
    uint32_t QualityProfile;
    uint16_t QualityFlagsF;
    uint8_t Unread618[2];
    uint32_t QualityValues[7];
    uint8_t Unread648[30];
    uint16_t QualityMode;
    uint8_t Unread680[144];
    // The shift is in whole inches with a fraction, unlike the watermark text's extent below: half
    // an inch is 0.5 here and 480 there.
    double ImageShiftX;  // inches
    double ImageShiftY;
    uint8_t Unread840[60];
    uint8_t KeepsResolution[2];
    uint16_t ShiftDirection;
    uint8_t Unread904[40];
    uint32_t WatermarkTextWidth;  // 1/960 inch
    uint32_t WatermarkTextHeight;
    uint8_t Unread952[48];
    uint8_t ColorMode;  // 0: a device without colour replaces colours by a grey
    uint8_t Unread1001[3633];
    // kLeastDriverSettingsSize is computed from this field, so a field named after it must take
    // its place in that sum.
    uint8_t SharedCustomPapers;

    // This test and the next read different words and neither looks at the other, so an automatic
    // first page does not imply an offered one.
    bool OffersFirstPage() const { return HasAny(FirstPageOptions, kFirstPageOffered); }
    bool IsFirstPageAutomatic() const { return HasAny(FirstPageContent, kFirstPageAutomatic); }
    // Media 279 and 280 never carry a watermark.
    bool FirstPageMediaTakesNoWatermark() const {
        // The shift drops the flag bit. 559 gives media 279 and passes, while 558 also gives 279
        // but fails because its flag is clear.
        const int media = FirstPageMedia >> 1;
        return HasAny(FirstPageMedia, kFirstPageMediaSet) && (media == 279 || media == 280);
    }

    // Setting 2 decides alone; setting 3 leaves it to bit 6 of ColorOptions, which is ignored
    // otherwise. For example, a ColorSetting of 11 masks to 3, so ColorOptions 0x40 makes it true
    // and 0 makes it false.
    bool IsSetToMonochrome() const {
        const uint32_t setting = ColorSetting & kColorSettingMask;
        return setting == kColorSettingMonochrome ||
               (setting == kColorSettingByOption && HasAny(ColorOptions, kColorOptionMonochrome));
    }

    // Whether the image shift runs toward the top left, on a device that supports the direction rule.
    bool ShiftsBackward() const {
        // Without this bit the rest of the word is not consulted: 0x0203 shifts backward by
        // binding 3, but 0x0003 does not.
        if (!HasAny(ShiftDirection, kShiftDirectionOn))
            return false;
        const int binding = ShiftDirection & 0xFF;
        // Bindings other than 4 have a fixed direction; binding 4 takes it from the upper fields.
        if (binding != 4)
            return binding == 1 || binding == 3;
        // The whole two-bit field must equal 1; 0, 2 and 3 select bit 14. So 0x1604 tests bit 12
        // and gives true, while 0x1204 tests bit 14 and gives false.
        const bool usesFirstEdge = (ShiftDirection & Bits(10, 11)) == Bit(10);
        return HasAny(ShiftDirection, usesFirstEdge ? Bit(12) : Bit(14));
    }
};

#pragma pack(pop)

// These checks cover each named field after the header, so a wrong filler length stops the build
// instead of making the module read or write a neighbouring field.
static_assert(offsetof(DriverSettingsRecord, Flags) == 16);
static_assert(offsetof(DriverSettingsRecord, FeatureA) == 64);
static_assert(offsetof(DriverSettingsRecord, FeatureB) == 68);
static_assert(offsetof(DriverSettingsRecord, FirstPageOptions) == 116);
static_assert(offsetof(DriverSettingsRecord, FirstPageMedia) == 122);
static_assert(offsetof(DriverSettingsRecord, FirstPageContent) == 124);
static_assert(offsetof(DriverSettingsRecord, FeatureC) == 128);
static_assert(offsetof(DriverSettingsRecord, FeatureD) == 148);
static_assert(offsetof(DriverSettingsRecord, DocumentPaperIndex) == 372);
static_assert(offsetof(DriverSettingsRecord, OutputPaperIndex) == 376);
static_assert(offsetof(DriverSettingsRecord, FontScalePercent) == 384);
static_assert(offsetof(DriverSettingsRecord, ZoomPercent) == 386);
static_assert(offsetof(DriverSettingsRecord, OptionFlags) == 402);
static_assert(offsetof(DriverSettingsRecord, ResolutionValue) == 406);
static_assert(offsetof(DriverSettingsRecord, ColorSetting) == 408);
static_assert(offsetof(DriverSettingsRecord, QualityFlagsA) == 412);
static_assert(offsetof(DriverSettingsRecord, QualityFlagsB) == 416);
static_assert(offsetof(DriverSettingsRecord, QualityFlagsC) == 420);
static_assert(offsetof(DriverSettingsRecord, QualityFlagsD) == 424);
static_assert(offsetof(DriverSettingsRecord, ColorOptions) == 428);
static_assert(offsetof(DriverSettingsRecord, QualityLevels) == 486);
static_assert(offsetof(DriverSettingsRecord, PagesPerSheet) == 500);
static_assert(offsetof(DriverSettingsRecord, LayoutFlags) == 504);
static_assert(offsetof(DriverSettingsRecord, PageOrder) == 508);
static_assert(offsetof(DriverSettingsRecord, ResolutionCode) == 524);
static_assert(offsetof(DriverSettingsRecord, ResolutionFlags) == 528);
static_assert(offsetof(DriverSettingsRecord, Resolution) == 532);
static_assert(offsetof(DriverSettingsRecord, CustomResolution) == 536);
static_assert(offsetof(DriverSettingsRecord, ResolutionMode) == 540);
static_assert(offsetof(DriverSettingsRecord, CustomFine) == 548);
static_assert(offsetof(DriverSettingsRecord, CustomEnhanced) == 549);
static_assert(offsetof(DriverSettingsRecord, CustomEnhancementLevel) == 550);
static_assert(offsetof(DriverSettingsRecord, QualityFlagsE) == 552);
static_assert(offsetof(DriverSettingsRecord, QualityPreset) == 560);
static_assert(offsetof(DriverSettingsRecord, QualityAdjustments) == 564);
static_assert(offsetof(DriverSettingsRecord, QualityProfile) == 612);
static_assert(offsetof(DriverSettingsRecord, QualityFlagsF) == 616);
static_assert(offsetof(DriverSettingsRecord, QualityValues) == 620);
static_assert(offsetof(DriverSettingsRecord, QualityMode) == 678);
static_assert(offsetof(DriverSettingsRecord, ImageShiftX) == 824);
static_assert(offsetof(DriverSettingsRecord, ImageShiftY) == 832);
static_assert(offsetof(DriverSettingsRecord, KeepsResolution) == 900);
static_assert(offsetof(DriverSettingsRecord, ShiftDirection) == 902);
static_assert(offsetof(DriverSettingsRecord, WatermarkTextWidth) == 944);
static_assert(offsetof(DriverSettingsRecord, WatermarkTextHeight) == 948);
static_assert(offsetof(DriverSettingsRecord, ColorMode) == 1000);
// The long filler ends here: 1001 + 3633 = 4634.
static_assert(offsetof(DriverSettingsRecord, SharedCustomPapers) == 4634);
// The module touches no byte after the last named field, so the host's block, header included, is at least this long.
// The record's own size rounds it up to its packing.
inline constexpr size_t kLeastDriverSettingsSize =
    offsetof(DriverSettingsRecord, SharedCustomPapers) + sizeof(DriverSettingsRecord::SharedCustomPapers);
// sizeof gives 4636, so a length test against it would refuse a block of exactly 4635 bytes, which
// holds every named field.
static_assert(kLeastDriverSettingsSize == 4635);
