#include "store/wm_settings.h"

#include "store/block_contents.h"
#include "store/default_face.h"
#include "store/host_strings.h"
#include "tests/store/list_fixture.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/leak_counts.h"

namespace {

TEST(Settings, EachItemWritesItsOwnFieldAndNoOther) {
    struct Item {
        uint32_t number;
        size_t offset;
        size_t bytesWritten;  // of a text, without its terminator
    };
    const Item items[] = {
        {0, 80, 78},  {1, 0, 78},   {2, 164, 39}, {3, 204, 4},  {4, 208, 74}, {5, 288, 4},    {6, 292, 4},
        {8, 296, 0},  {9, 300, 1},  {10, 304, 4}, {11, 308, 4}, {13, 312, 1}, {14, 316, 4},   {15, 320, 1},
        {16, 324, 4}, {17, 328, 4}, {18, 332, 2}, {19, 334, 1}, {20, 336, 4}, {21, 410, 518}, {22, 408, 1},
        {23, 932, 4}, {24, 936, 4}, {25, 940, 1}, {26, 944, 4},
    };
    const std::vector<uint8_t> value(520, 0x55);
    for (const Item& item : items) {
        CWMSettings settings;
        settings.SetItem(item.number, value.data());
        WMSettingsRecord expected{};
        std::memset(reinterpret_cast<uint8_t*>(&expected) + item.offset, 0x55, item.bytesWritten);
        EXPECT_EQ(*settings.GetRecord(), expected) << item.number;
        EXPECT_EQ(settings.GetItem(item.number), reinterpret_cast<uint8_t*>(settings.GetRecord()) + item.offset);
    }
    for (const uint32_t number : {7, 12, 27}) {
        CWMSettings settings;
        settings.SetItem(number, value.data());
        EXPECT_EQ(*settings.GetRecord(), WMSettingsRecord{});
        EXPECT_EQ(settings.GetItem(number), nullptr);
    }
}

TEST(Settings, ATextIsReadOnlyUpToItsTerminator) {
    CWMSettings settings;
    settings.SetText(kItemImagePath, L"A longer text");
    settings.SetFontFace("A longer face");
    const GuardedBuffer shortText{std::vector<uint8_t>{'A', 0, 0, 0}};
    settings.SetItem(kItemImagePath, shortText.Bytes().data());
    settings.SetItem(kItemFontFace, shortText.Bytes().data());

    WMSettingsRecord expected{};
    expected.ImagePath[0] = L'A';
    expected.FontFace[0] = 'A';
    EXPECT_EQ(*settings.GetRecord(), expected);
}

TEST(Settings, TypedAccessKeepsToTheItemsWidthAndType) {
    CWMSettings settings;
    settings.SetNumber(kItemOffsetX, -20);
    settings.SetNumber(kItemReserved334, 0x101);
    settings.SetNumber(kItemName, 'x');
    settings.SetText(kItemOffsetX, L"x");
    EXPECT_EQ(settings.GetNumber(kItemOffsetX), -20);
    EXPECT_EQ(settings.GetNumber(kItemDrawInFront), 0);
    EXPECT_EQ(settings.GetRecord()->IsPredefined, 0);
    EXPECT_EQ(settings.GetText(kItemName), L"");
    EXPECT_EQ(settings.GetText(kItemOffsetX), L"");
}

TEST(Settings, DefaultsFollowTheOutputAndTheLanguage) {
    standin::DriverHost host;
    WMSettingsRecord expected = Mark(L"Untitled", 150);
    CopyToField(expected.Text, L"Untitled");
    CopyToField(expected.FontFace, "ARIAL");
    CopyToField(expected.ColorName, L"Light gray");
    expected.Color = expected.CustomColor = 0xC8C8C8;
    expected.ColorNameId = 1871;
    expected.Reserved296 = 2;
    expected.Angle = 55;
    expected.AnchorAtCenter = expected.Reserved334 = expected.ImageFitToPage = 1;
    expected.Copies = 1;
    expected.ImageColor = 1;
    expected.ImageScale = 100;
    expected.ImageIntensity = 25;
    std::ranges::fill(expected.CustomColors, 0xFFFFFF);
    CWMSettings settings{&host};
    settings.SetDefaults(&host, &host.Settings());
    EXPECT_EQ(*settings.GetRecord(), expected);

    host.language = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
    host.info.State |= HostInfoRecord::kStateNoColor;
    host.papers[0].Width = 0;
    host.strings[IDS_MARK_UNTITLED] = std::wstring(100, L'x');
    settings.SetDefaults(&host, &host.Settings());
    EXPECT_EQ(settings.GetText(kItemName), std::wstring(39, L'x'));
    EXPECT_EQ(settings.GetNumber(kItemSize), 120);
    EXPECT_EQ(settings.GetNumber(kItemColor), 0x4D4D4D);
    EXPECT_EQ(settings.GetNumber(kItemImageColor), 0);
    EXPECT_EQ(settings.GetNumber(kItemAngle), 0);
}

TEST(Settings, TheDefaultFaceGoesByLanguageAndWindowsVersion) {
    standin::DriverHost host;
    host.strings = {{1885, L"ja"}, {1886, L"zh-Hans"}, {1887, std::wstring(300, L'x')}, {1888, L"ko"}};
    const std::tuple<UiLanguageCode, std::string, std::string> cases[] = {
        {0x411, "MS PGothic", "ja"},
        {18, "Gulim", "ko"},
        {192, "SimSun", "zh-Hans"},
        {193, "MingLiU", std::string(39, 'x')},
        {30, "Microsoft Sans Serif", "Microsoft Sans Serif"},
        {9, "Arial", "Arial"},
    };
    for (const auto& [language, face, oldFace] : cases) {
        host.language = language;
        EXPECT_EQ(DefaultFace(&host), face);
        EXPECT_EQ(DefaultFace(&host, "Arial", 4), oldFace);
    }
}

TEST(Settings, AMissingHostStringLeavesTheBuffersEmpty) {
    standin::DriverHost host;
    const CWMSettings settings{&host};
    wchar_t wide[260];
    char narrow[260];
    EXPECT_TRUE(settings.LoadString(IDS_MARK_DRAFT, wide, narrow));
    EXPECT_STREQ(narrow, "DRAFT");
    EXPECT_FALSE(settings.LoadString(IDS_MARK_COPY, wide, nullptr));
    EXPECT_STREQ(wide, L"DRAFT");
    EXPECT_TRUE(settings.LoadString(7777, wide, narrow));
    EXPECT_STREQ(wide, L"");
    EXPECT_STREQ(narrow, "");
    EXPECT_EQ(LoadHostString(nullptr, IDS_MARK_DRAFT), L"");
}

TEST(Settings, MeasuresTheTextIn960thsOfAnInch) {
    standin::DriverHost host;
    WMSettingsRecord record = Mark(L"Mark", 72);
    CopyToField(record.Text, L"iiii");
    const auto measure = [&](const DEVMODEW* devMode) {
        std::pair<uint32_t, uint32_t> extent{1, 1};
        CWMSettings::GetTextExtent(&host, &record, devMode, &host.Settings(), &extent.first, &extent.second);
        return extent;
    };
    // In this face an "i" is 0.222 em wide, a bold one 0.278 em, and a line is 1.12 to 1.15 em high.
    EXPECT_NEAR(measure(host.GetDevMode()).first, 4 * 0.222 * 960, 8);
    const int gdiObjects = CountGdiObjects();
    record.Style = kStyleBold | kStyleItalic;
    EXPECT_NEAR(measure(host.GetDevMode()).first, 4 * 0.278 * 960, 8);
    EXPECT_NEAR(measure(host.GetDevMode()).second, 1.135 * 960, 20);
    EXPECT_EQ(measure(nullptr), std::pair(1U, 1U));
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
}

TEST(Settings, TheBlockTakesEachFieldFromItsNamesakeInTheRecord) {
    CWMSettings settings;
    for (uint32_t item = kItemColor; item <= kItemImageIntensity; ++item)
        settings.SetNumber(static_cast<WMItem>(item), static_cast<int32_t>(0x10000 + item));
    settings.SetText(kItemText, L"Text");
    settings.SetText(kItemImagePath, L"Path");
    settings.SetFontFace("Face");
    WatermarkPrivateData block{};
    CopyRecordToBlock(*settings.GetRecord(), block);

    EXPECT_STREQ(block.Text, L"Text");
    EXPECT_STREQ(block.ImagePath, L"Path");
    EXPECT_STREQ(block.FontFace, "Face");
    EXPECT_THAT((std::vector<int>{block.TextSize, block.Centered, block.OffsetX, block.OffsetY, block.AngleFromDiagonal,
                                  block.Angle, block.Copies, block.Spacing, block.IsImage, block.ImageFitToPage}),
                testing::ElementsAre(5, 9, 10, 11, 13, 14, 16, 17, 22, 25));
    EXPECT_THAT((std::vector{block.Color, block.Style, block.ImageColor, block.ImageScale, block.ImageIntensity}),
                testing::ElementsAre(0x10003, 0x10006, 0x10017, 0x10018, 0x1001A));
}

}  // namespace
