/*
 * Checks BaseDlg's text conversion, string loading, measuring and flag tests against fixed
 * expectations. A DialogOwner holds the host's records and is passed to Init, so a test changes
 * the records and then asks the dialog what it makes of them. Dialogs that never saw Init show the
 * answers without records, and the sizing test works on controls of an IDD_PAGE window.
 */
#include "ui/base_dialog.h"

#include "tests/support/guarded_buffer.h"
#include "tests/ui/dialog_owner.h"
#include "ui/dialog_items.h"

namespace {

struct Dialog : BaseDlg {
    Dialog() = default;
    explicit Dialog(DialogOwner& owner) { Init(nullptr, &owner.host.Settings(), &owner); }
};

TEST(BaseDialog, CopiesBytesUntilItHasACodePage) {
    Dialog dialog;
    char narrow[8];
    wchar_t wide[8];
    // Without a code page the low byte is taken: 0x0416 becomes 0x16. The Russian one maps the
    // same letter to 0xC6.
    EXPECT_STREQ(dialog.CopyString(narrow, L"\u0416", false), "\x16");

    DialogOwner owner;
    owner.Override(LANG_RUSSIAN);
    dialog.Init(nullptr, nullptr, &owner);
    EXPECT_STREQ(dialog.CopyString(narrow, L"\u0416", false), "\xC6");
    EXPECT_STREQ(dialog.CopyString(wide, "\xC6", false), L"\u0416");
    EXPECT_NE(owner.host.info.LanguageOverrideOn, 0) << "only the page switches such an override off";
}

TEST(BaseDialog, ALongStringIsCutToBothBuffers) {
    DialogOwner owner;
    owner.host.language = LANG_JAPANESE;
    owner.host.strings[1] = std::wstring(400, L'\u660E');
    Dialog dialog{owner};
    const GuardedBuffer wide{260 * sizeof(wchar_t)};
    const GuardedBuffer narrow{260};
    EXPECT_EQ(dialog.LoadString(1, wide.As<wchar_t>(), nullptr), 0U);
    EXPECT_EQ(dialog.LoadString(1, wide.As<wchar_t>(), narrow.As<char>()), 1U);
    EXPECT_EQ(wcslen(wide.As<wchar_t>()), 259U);
    // Each character takes two bytes in the Japanese code page: 129 of them fill 258 of the 260
    // bytes, and one more would leave no room for the null.
    EXPECT_EQ(strlen(narrow.As<char>()), 258U);
}

TEST(BaseDialog, MeasuresAndFitsTexts) {
    DialogOwner owner;
    // One term for each of the twelve characters, in their order, 72 in all.
    EXPECT_EQ(Dialog{owner}.EstimateTextWidth("IMWAilmwrta?"), 3 + 10 + 10 + 8 + 3 + 3 + 8 + 8 + 4 + 4 + 5 + 6);
    owner.environment.hostKind = kHostKindAnsi;
    EXPECT_EQ(Dialog{owner}.EstimateTextWidth(""), 5);

    const BareDialog page{IDD_PAGE};
    SetItemText(page, IDC_NEW, L"Some words");
    SIZE extent{};
    GetTextExtentPoint32A(WindowDC{page}.get(), "Some words", 10, &extent);
    BaseDlg::FitControlToText(page, IDC_NEW, 9);
    // The product comes before the division: an extent of 60 gives 45 + 9 = 54.
    EXPECT_EQ(SizeOf(ItemRect(page, IDC_NEW)).cx, extent.cx * 3 / 4 + 9);

    SendDlgItemMessageW(page, IDC_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(700, L'x').c_str()));
    BaseDlg::FitComboDropWidth(page, IDC_FONT);
    EXPECT_EQ(SendDlgItemMessageW(page, IDC_FONT, CB_GETDROPPEDWIDTH, 0, 0), 702 + GetSystemMetrics(SM_CXVSCROLL));
}

TEST(BaseDialog, FlagTests) {
    struct Case {
        const char* name;
        // Bits for the settings, device and host records. In these rows feature B counts only with
        // the device's Bit(7), and D only with both low bits set: 1 gives false, 3 gives true.
        uint32_t flags, featureB, featureD, capabilities, features, options;
        uint8_t modelClass;
        // Bit(12) alone gives true, Bit(9) in the host's options turns that to false, and Bit(10)
        // in the device's features turns it back.
        bool settingsTest, optionTest;
        uint32_t flagClass;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing",              0,                0, 0, 0,       0,       0,      0, false, false, 1},
        {"sense",                Bit(3),           0, 0, 0,       0,       0,      0, true,  true,  1},
        {"sense skipped",        Bit(3) | Bit(19), 0, 0, 0,       0,       0,      0, false, false, 0},
        {"inverted by default",  Bit(12),          0, 0, 0,       0,       0,      0, true,  true,  1},
        {"kept by the host",     Bit(12),          0, 0, 0,       0,       Bit(9), 0, false, false, 1},
        {"inverted by device",   Bit(12),          0, 0, 0,       Bit(10), Bit(9), 0, true,  true,  1},
        {"B, not on the device", 0,                1, 0, 0,       0,       0,      0, false, false, 0},
        {"B",                    Bit(12),          1, 0, 0,       Bit(7),  Bit(9), 0, true,  true,  2},
        {"B, device skips",      0,                1, 0, Bit(19), Bit(7),  0,      0, false, false, 0},
        {"half of D",            0,                0, 1, 0,       0,       0,      0, false, false, 0},
        {"D on a basic model",   0,                0, 3, 0,       0,       0,      2, true,  true,  1},
        {"option",               Bit(7),           0, 0, 0,       0,       0,      0, false, true,  1},
        {"option, host skips",   Bit(7),           0, 0, 0,       0,       Bit(21),0, false, false, 1},
        {"option, device skips", Bit(7),           0, 0, Bit(18), 0,       0,      0, false, false, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new owner for each case keeps one row's values out of the next.
        DialogOwner owner;
        DriverSettingsRecord& settings = owner.host.Settings();
        settings.FirstPageOptions = 0;
        settings.Flags = c.flags;
        settings.FeatureB = static_cast<uint16_t>(c.featureB);
        settings.FeatureD = c.featureD;
        owner.host.device.Capabilities = c.capabilities;
        owner.host.device.Features = c.features;
        owner.host.info.Options = c.options;
        owner.host.info.ModelClass = c.modelClass;
        owner.host.option.Kind = 0;
        const Dialog dialog{owner};
        EXPECT_EQ(dialog.TestSettingsFlags(), c.settingsTest);
        EXPECT_EQ(dialog.TestOptionOrSettings(), c.optionTest);
        EXPECT_EQ(dialog.ClassifySettingsFlags(), c.flagClass);
    }
}

TEST(BaseDialog, ModelFlags) {
    DialogOwner owner;
    Dialog dialog{owner};
    // 2 << 5 is 64, and the code 4 is expected from it only once Bit(27) is among the
    // capabilities.
    owner.host.device.ModelFlags = 2 << 5 | Bit(20);
    owner.host.device.Capabilities = 0;
    EXPECT_EQ(dialog.GetLegacyModelCode(), 0U);
    owner.host.device.Capabilities = Bit(27);
    EXPECT_EQ(dialog.GetLegacyModelCode(), 4U);
    // Bit(20) is set throughout, yet the answer is true only after the language becomes 0x0411.
    EXPECT_FALSE(dialog.TestDeviceBit20OrJapanese());
    owner.host.language = 0x0411;
    EXPECT_TRUE(dialog.TestDeviceBit20OrJapanese());

    Dialog withoutRecords;
    // Init was never called, so this must get by without a settings record.
    withoutRecords.SetSettingsBit16();
    EXPECT_FALSE(withoutRecords.TestOptionOrSettings());
    EXPECT_FALSE(withoutRecords.TestDeviceBit20OrJapanese());
}

}  // namespace
