/*
 * Checks how a stored watermark colour is fitted to the output when a list is loaded, and when
 * output counts as colour at all. The load test writes a record into the host's user store, loads
 * it through the list and compares the colour, the name id and the name. The other tests call the
 * rules directly, with hand-made device, host and settings records or with bare colour values.
 */
#include "store/color_table.h"
#include "store/output_rules.h"
#include "tests/store/list_fixture.h"

namespace {

// Gray chosen on a colour device and a device without colour are separate cases, as black becomes
// dark gray on the first and stays black on the second.
enum Output { kInColor, kColorDeviceInGray, kMonochromeDevice };

struct Paint {
    COLORREF color;
    uint32_t nameId;
    std::wstring name;
};

struct ColorCase {
    Output output;
    Paint stored;
    Paint loaded;
};

TEST(Colors, ALoadFitsThemToTheOutput) {
    const Paint lightGray{0xC8C8C8, 1871, L"Light gray"};
    const Paint darkGray{0x4D4D4D, 1906, L"Gray 70%"};
    // With a known id the name is taken from the id, even if the stored name or colour disagrees:
    // id 1871 with red stays red but is called Light gray. An id that does not fit the output
    // falls back to light gray in colour and to dark gray otherwise. In the last case the unknown
    // id becomes 1902, which bears the stored name.
    const ColorCase cases[] = {
        {kInColor, {0x0000FF, 1872, L"Rot"}, {0x0000FF, 1872, L"Red"}},
        {kInColor, {0x0000FF, 1871, L"Red"}, {0x0000FF, 1871, L"Light gray"}},
        {kInColor, {0x123456, 1878, L""}, {0x123456, 1878, L"Custom..."}},
        {kInColor, {0x808080, 1904, L""}, lightGray},
        {kInColor, {0x0000FF, 7777, L"Rot"}, lightGray},
        {kColorDeviceInGray, {0x0000FF, 1872, L""}, darkGray},
        {kColorDeviceInGray, {0x000000, 1870, L""}, darkGray},
        {kColorDeviceInGray, {0x808080, 1904, L""}, {0x808080, 1904, L"Gray 50%"}},
        {kMonochromeDevice, {0x000000, 1870, L""}, {0x000000, 1870, L"Black"}},
        {kMonochromeDevice, lightGray, lightGray},
        {kMonochromeDevice, {0x0000FF, 1872, L""}, darkGray},
        {kMonochromeDevice, {0xFF00FF, 1877, L""}, darkGray},
        {kMonochromeDevice, {0x123456, 1900, L""}, darkGray},
        {kMonochromeDevice, {0x333333, 7777, L"Gray 30%"}, {0x333333, 1902, L"Gray 30%"}},
    };
    for (const ColorCase& test : cases) {
        SCOPED_TRACE(&test - cases);
        // A new host for each case keeps the settings and the stored record of the previous one
        // out.
        standin::DriverHost host;
        if (test.output == kMonochromeDevice)
            host.SetMonochrome();
        if (test.output == kColorDeviceInGray)
            host.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome;
        WMSettingsRecord record = Mark(L"Mark");
        record.Color = test.stored.color;
        record.ColorNameId = test.stored.nameId;
        CopyToField(record.ColorName, test.stored.name);
        Put(host.userStore, {record});

        CWMarkLinkFromToReg list{&host.Settings(), nullptr, &host};
        ASSERT_TRUE(list.LoadFromRegistry());
        // The loaded record replaces the stored one in the same variable, so the checks below
        // cannot read the input by mistake.
        record = *list.FindRecordByName(L"Mark");
        EXPECT_EQ(record.Color, test.loaded.color);
        EXPECT_EQ(record.ColorNameId, test.loaded.nameId);
        EXPECT_EQ(record.ColorName, test.loaded.name);
    }
}

TEST(Colors, EachRestrictionTakesTheColorAwayOnlyWhenAllOfItHolds) {
    // A row gives colour unless a whole condition is met: state 0x80 takes it away with colour
    // mode 0 but not with 1, and 0x400000 and 0x400 do so only together.
    const struct {
        uint32_t state;
        uint8_t colorMode;
        uint32_t features;
        uint32_t options;
        uint16_t setting;
        uint16_t colorOptions;
        bool inColor;
    } cases[] = {
        {0x80, 0, 0, 0, 0, 0, false},    {0x80, 1, 0, 0, 0, 0, true},  {0, 0, 0x400000, 0x400, 0, 0, false},
        {0, 0, 0x400000, 0, 0, 0, true}, {0, 0, 0, 0x400, 0, 0, true}, {0, 0, 0, 0, 0xA, 0, false},
        {0, 0, 0, 0, 6, 0x40, true},     {0, 0, 0, 0, 3, 0x40, false}, {0, 0, 0, 0, 3, 0, true},
    };
    DeviceCapabilityRecord device{};
    HostInfoRecord info{};
    DriverSettingsRecord settings{};
    // An empty device record reports no colour, and neither does a missing one.
    EXPECT_FALSE(IsColorOutput(&device, &info, &settings));
    EXPECT_FALSE(IsColorOutput(nullptr, &info, &settings));
    device.Capabilities = 1;
    // Missing host information or settings cannot take the colour away.
    EXPECT_TRUE(IsColorOutput(&device, nullptr, nullptr));

    for (const auto& test : cases) {
        // All six inputs are set for each row, so nothing carries over from the row before. The
        // capability set above stays.
        device.Features = test.features;
        info.State = test.state;
        info.Options = test.options;
        settings.ColorMode = test.colorMode;
        settings.ColorSetting = test.setting;
        settings.ColorOptions = test.colorOptions;
        EXPECT_EQ(IsColorOutput(&device, &info, &settings), test.inColor) << &test - cases;
    }
}

TEST(Colors, BlackHasOneNameAndAnUnknownColorIsCustom) {
    EXPECT_EQ(NameIdOfColor(0x000000), 1870U);
    EXPECT_EQ(NameIdOfColor(0xFF0000), 1876U);
    EXPECT_EQ(NameIdOfColor(0x123456), 1878U);
    // An unknown id gives 0, the same value as black, so the result alone does not tell the two
    // apart.
    EXPECT_EQ(ColorOfNameId(7777), 0U);
}

}  // namespace
