/*
 * Checks when the print resolution is reset to the printer's defaults and what the reset then
 * writes. A fixture starts in a state where the reset goes ahead; each test bends it, calls the
 * reset and reads the changed settings and device mode. The last test leaves the fixture aside and
 * compares the copied quality values byte by byte.
 */
#include "ui/rules/print_quality.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

namespace {

// Settings that hold the forced 600 dpi, and defaults that ask for mode 0.
struct Printer {
    Printer() {
        settings.Resolution = settings.CustomResolution = 600;
        settings.ResolutionMode = DriverSettingsRecord::kResolutionModeCustom;
        settings.ResolutionValue = 12;
        devMode.dmPrintQuality = devMode.dmYResolution = 600;
        // Codes 0 to 3 map to 10 to 13, so a result reveals the code it came from. The
        // ResolutionValue of 12 above is therefore the one for code 2.
        for (int16_t code = 0; code < 4; ++code)
            device.CodeResolutions[code] = static_cast<int16_t>(10 + code);
    }

    void Reset() { ResetResolution(settings, devMode, defaults, {device, entry, modelClass}); }

    // Both values are set together. On its own this does not stop the reset; it does so once
    // modelClass is 11.
    void Restrict() {
        device.ResolutionFeatures = Bit(15);
        entry.Restrictable = 1;
    }

    DriverSettingsRecord settings{};
    DriverSettingsRecord defaults{};
    DEVMODEW devMode{};
    DeviceCapabilityRecord device{};
    ResolutionEntry entry{};
    uint8_t modelClass = 0;
};

TEST(PrintQuality, OnlyTheForcedResolutionIsReset) {
    using Change = std::function<void(Printer&)>;
    // Most cases change one condition of the starting state. 600 in dmYResolution alone is enough,
    // so both device mode values must differ to stop the reset. With feature bit 21 the device
    // mode no longer counts and ResolutionValue decides: 12 passes, 11 does not.
    const std::pair<Change, bool> cases[] = {
        {[](Printer&) {}, true},
        {[](Printer& p) { p.settings.Resolution = 300; }, false},
        {[](Printer& p) { p.settings.Flags = Bit(4); }, false},
        {[](Printer& p) { p.settings.Flags = Bit(23); }, false},
        {[](Printer& p) { p.settings.ResolutionFlags = 1; }, false},
        {[](Printer& p) { p.settings.KeepsResolution[1] = 1; }, false},
        {[](Printer& p) { p.settings.CustomResolution = 300; }, false},
        {[](Printer& p) { p.settings.ResolutionMode = 1; }, false},
        {[](Printer& p) { p.Restrict(); }, true},
        {[](Printer& p) { p.Restrict(), p.modelClass = 11; }, false},
        {[](Printer& p) { p.Restrict(), p.device.ModelFlags = Bit(31), p.settings.ResolutionMode = 1; }, true},
        {[](Printer& p) { p.devMode.dmPrintQuality = 300; }, true},
        {[](Printer& p) { p.devMode.dmPrintQuality = p.devMode.dmYResolution = 300; }, false},
        {[](Printer& p) { p.device.Features = Bit(21), p.devMode = {}; }, true},
        {[](Printer& p) { p.device.Features = Bit(21), p.settings.ResolutionValue = 11; }, false},
    };
    for (const auto& c : cases) {
        Printer printer;
        c.first(printer);
        printer.Reset();
        // Zeroed defaults lead to 1200, a value that no case sets itself, so it marks a reset that
        // took place.
        EXPECT_EQ(printer.settings.Resolution == 1200, c.second) << "case " << &c - cases;
    }
}

TEST(PrintQuality, TheTablesCodeBecomesAResolution) {
    const struct {
        uint32_t resolution, fine;
        short quality;
    } byCode[] = {{1200, 0, 1200}, {600, 1, 600}, {600, 0, 600}, {300, 0, 77}};
    // Codes 1 and 2 both give 600 and differ only in the fine flag. Code 3 leaves dmPrintQuality
    // alone, which the 77 planted beforehand shows.
    for (uint16_t code = 0; code < 4; ++code) {
        Printer p;
        p.devMode.dmPrintQuality = 77;
        p.defaults.ResolutionMode = DriverSettingsRecord::kResolutionModeFromTable;
        p.defaults.Flags = ~0U;
        p.entry.DefaultMode = 2;
        // The other mode codes stay 0, so reading the wrong entry would give 1200 for every code.
        p.entry.ModeCodes[2] = code;
        p.Reset();
        const DriverSettingsRecord s = p.settings;
        EXPECT_EQ(std::make_tuple(s.Resolution, s.ResolutionFlags, p.devMode.dmPrintQuality),
                  std::make_tuple(byCode[code].resolution, byCode[code].fine, byCode[code].quality));
        // The defaults have every flag set, yet only bits 4 and 20 to 23 arrive, which make up
        // 0xF00010.
        EXPECT_EQ(std::make_tuple(s.ResolutionMode, s.ResolutionCode, s.ResolutionValue, s.Flags),
                  std::make_tuple(2U, code, 10 + code, 0xF00010U));
    }
}

TEST(PrintQuality, ACustomDefaultIsTakenOverAndGetsItsQualityCode) {
    Printer p;
    p.defaults.ResolutionMode = DriverSettingsRecord::kResolutionModeCustom;
    p.defaults.CustomResolution = 600;
    p.defaults.CustomFine = p.defaults.CustomEnhanced = 1;
    p.defaults.CustomEnhancementLevel = 0x15;
    p.device.Features = Bit(21);
    // 600 with the fine flag is code 1, whose value is 11. That value is looked up among the
    // quality resolutions: a match at 1 and 2 gives medium, and a further match at 3 takes
    // precedence and gives draft.
    p.device.QualityResolutions[1] = p.device.QualityResolutions[2] = 11;
    // The copy has to be made before p.Reset(), which overwrites the settings that allow a reset.
    Printer draft = p;
    draft.device.QualityResolutions[3] = 11;

    p.Reset();
    const DriverSettingsRecord s = p.settings;
    EXPECT_EQ(std::make_tuple(s.Flags, s.ResolutionCode, s.CustomEnhancementLevel),
              std::make_tuple(0x500010U, 1, 0x15));
    EXPECT_EQ(p.devMode.dmPrintQuality, DMRES_MEDIUM);
    draft.Reset();
    EXPECT_EQ(draft.devMode.dmPrintQuality, DMRES_DRAFT);
}

TEST(PrintQuality, ExactlyTheQualityGroupIsCopied) {
    DriverSettingsRecord settings{};
    DriverSettingsRecord defaults;
    // Against zeroed settings, each bit that is set afterwards must have come from the defaults.
    std::memset(&defaults, 0xFF, sizeof defaults);
    ResetQualityValues(settings, defaults);

    // The host's byte offsets.
    std::vector<uint8_t> expected(sizeof settings);
    // The end offsets are exclusive: 486 to 490 covers four bytes.
    for (const auto& [first, end] : {std::pair{486, 490}, {560, 616}, {620, 648}, {678, 680}})
        std::fill(expected.begin() + first, expected.begin() + end, 0xFF);
    // These bytes are copied only in part. At 412 the low four bits arrive and the high four keep
    // the old zero.
    for (const auto& [offset, bits] :
         {std::pair{412, 0x0F}, {416, 0x07}, {420, 0x01}, {424, 0x0F}, {552, 0x1F}, {616, 0xF0}})
        expected[offset] = static_cast<uint8_t>(bits);
    EXPECT_THAT(expected, testing::ElementsAreArray(reinterpret_cast<const uint8_t*>(&settings), sizeof settings));
}

}  // namespace
