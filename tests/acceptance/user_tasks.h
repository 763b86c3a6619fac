// What the acceptance tests have their user do, and what they look up in the host afterwards.
#pragma once

#include "host/stored_values.h"
#include "tests/support/page_driver.h"
#include "tests/support/temporary_folder.h"

// Writes a small BMP file of one colour and gives its path.
std::wstring WritePicture(const TemporaryFolder& folder, const std::wstring& name, COLORREF color);

// Both leave the new watermark saved and selected, but not applied.
void CreateTextWatermark(PageDriver& page, std::wstring_view name, std::wstring_view text);
void CreateImageWatermark(PageDriver& page, std::wstring_view name, const std::wstring& path);

// A block with both a text and an image, for `IsImage` to choose from.
WatermarkPrivateData& SwitchWatermarkOn(standin::DriverHost& host, const TemporaryFolder& folder);

// The user store's list, in its order.
std::vector<WMSettingsRecord> StoredWatermarks(const standin::DriverHost& host);
// That store's list, and a list written into it as another writer of the store would.
std::vector<WMSettingsRecord> StoredWatermarks(const standin::ValueStore& store);
void StoreWatermarks(standin::ValueStore& store, const std::vector<WMSettingsRecord>& records);

std::wstring ResourceString(uint32_t id);

// The value of an environment variable that widens a test beyond what every run can afford.
int NumberFromEnvironment(const char* name, int otherwise);
