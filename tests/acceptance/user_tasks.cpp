/*
 * Carries out the steps the acceptance tests share: it drives the settings page to make
 * watermarks, fills the host's watermark block directly, and reads or writes the list of records
 * in a store. That list is kept as two values, a count and one run of binary records, so the
 * reader and the writer here must agree on both.
 */
#include "tests/acceptance/user_tasks.h"

#include <cstdlib>

#include "base/bounded_string.h"

std::wstring WritePicture(const TemporaryFolder& folder, const std::wstring& name, COLORREF color) {
#pragma pack(push, 2)
    // Packed to two bytes, the info header follows the 14-byte file header at once. With its usual
    // alignment it would begin at 16, and the offset 14 + 40 = 54 in `bfOffBits` would miss the
    // pixels. A row is 32 * 3 = 96 bytes, a multiple of four, so the rows need no padding.
    struct {
        BITMAPFILEHEADER file;
        BITMAPINFOHEADER info;
        RGBTRIPLE pixels[24][32];
    } picture{};
#pragma pack(pop)
    picture.file.bfType = MAKEWORD('B', 'M');
    picture.file.bfSize = sizeof picture;
    picture.file.bfOffBits = sizeof picture.file + sizeof picture.info;
    picture.info.biSize = sizeof picture.info;
    picture.info.biWidth = std::size(picture.pixels[0]);
    picture.info.biHeight = std::size(picture.pixels);
    picture.info.biPlanes = 1;
    picture.info.biBitCount = 24;
    for (auto& row : picture.pixels)
        std::ranges::fill(row, RGBTRIPLE{GetBValue(color), GetGValue(color), GetRValue(color)});
    return folder.Write(name, {reinterpret_cast<const uint8_t*>(&picture), sizeof picture});
}

void CreateTextWatermark(PageDriver& page, std::wstring_view name, std::wstring_view text) {
    page.Click(IDC_NEW);
    page.Type(IDC_NAME, name);
    page.Type(IDC_TEXT, text);
    page.Click(IDC_SAVE);
}

void CreateImageWatermark(PageDriver& page, std::wstring_view name, const std::wstring& path) {
    page.Click(IDC_NEW);
    page.Type(IDC_NAME, name);
    page.Paste(IDC_IMAGE_PATH, path);
    page.Click(IDC_SAVE);
}

WatermarkPrivateData& SwitchWatermarkOn(standin::DriverHost& host, const TemporaryFolder& folder) {
    // The block is the host's own, returned by reference, so a test can go on changing it in
    // place.
    WatermarkPrivateData& block = host.ResetWatermark();
    block.WatermarkOn = 1;
    CopyToField(block.Text, L"DRAFT");
    CopyToField(block.FontFace, "Arial");
    CopyToField(block.ImagePath, WritePicture(folder, L"logo.bmp", RGB(0, 0, 255)));
    block.TextSize = 72;
    block.Angle = 30;
    block.Copies = 3;
    block.ImageScale = 100;
    block.ImageIntensity = 50;
    return block;
}

std::vector<WMSettingsRecord> StoredWatermarks(const standin::DriverHost& host) {
    return StoredWatermarks(host.userStore);
}

std::vector<WMSettingsRecord> StoredWatermarks(const standin::ValueStore& store) {
    uint32_t count = 0;
    uint32_t size = sizeof count;
    store.Get(kWatermarkCountValue, &count, &size);
    std::vector<WMSettingsRecord> records(count);
    size = count * sizeof(WMSettingsRecord);
    // The records were created zeroed to give the read its room. After a failed read they would
    // pass for `count` blank watermarks, so the list is emptied.
    if (!store.Get(kWatermarkDataValue, records.data(), &size))
        records.clear();
    return records;
}

void StoreWatermarks(standin::ValueStore& store, const std::vector<WMSettingsRecord>& records) {
    store.SetNumber(kWatermarkCountValue, static_cast<uint32_t>(records.size()));
    store.Set(kWatermarkDataValue, REG_BINARY, records.data(), records.size() * sizeof(WMSettingsRecord));
}

std::wstring ResourceString(uint32_t id) {
    wchar_t text[MAX_PATH];
    return {text, static_cast<size_t>(LoadStringW(standin::ResourceModule(), id, text, std::size(text)))};
}

int NumberFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // `otherwise` stands in only for an unset variable; a value that is not a number gives 0.
    return value != nullptr ? std::atoi(value) : otherwise;
}
