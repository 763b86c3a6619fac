#include "standin/host/driver_host.h"

#include <algorithm>
#include <utility>

#include "base/bounded_string.h"
#include "standin/host/loaded_module.h"

namespace standin {
namespace {

template <class Entry>
const Entry* EntryOrNull(const std::vector<Entry>& table, size_t index) {
    return index < table.size() ? &table[index] : nullptr;
}

}  // namespace

DriverHost::DriverHost() : uiModule{ResourceModule()}, driverDirectory{ProgramDirectory()} {
    DriverSettingsRecord& settings = *devMode.Create<DriverSettingsRecord>(kDriverSettingsBlockId);
    settings.FontScalePercent = 100;
    settings.ZoomPercent = 100;
    settings.PagesPerSheet = 1;
    settings.PageOrder = kOrderRightThenDown;
    settings.FirstPageOptions = DriverSettingsRecord::kFirstPageOffered;
    info.MetricUnits = 1;
    device.Capabilities = DeviceCapabilityRecord::kColorDevice;
    SetResolution(300);
    defaultDevMode = devMode;
}

WatermarkPrivateData& DriverHost::ResetWatermark() {
    devMode.Remove(kWatermarkBlockId);
    WatermarkPrivateData& block = *devMode.Create<WatermarkPrivateData>(kWatermarkBlockId);
    std::ranges::copy(kWatermarkSignature, block.Header.Signature);
    block.Header.Version = kWatermarkBlockVersion;
    return block;
}

void DriverHost::MoveDevMode(CApiCtrlSetCollection& collection) {
    DEVMODEW* old = devMode.Public();
    devMode.Move();
    collection.ConvertPrivateData(this, old, devMode.Public());
    devMode.SealOldBuffer();
    collection.SetHost(this);
    collection.InitPrivateData(this);
    collection.AttachHost(this);
}

void DriverHost::CopyPreset(CApiCtrlSetCollection& collection, DeviceMode preset) {
    collection.ConvertPrivateData(this, preset.Public(), devMode.Public());
    collection.SetHost(this);
    collection.InitPrivateData(this);
    collection.AttachHost(this);
}

void DriverHost::MoveHostInfo() {
    InfoStorage moved(1, m_MovedInfo.empty() ? info : m_MovedInfo.front());
    m_OldInfo = std::exchange(m_MovedInfo, std::move(moved));
    DWORD previous = 0;
    if (!m_OldInfo.empty())
        VirtualProtect(m_OldInfo.data(), sizeof(HostInfoRecord), PAGE_NOACCESS, &previous);
}

void DriverHost::SetResolution(int16_t dotsPerInch) {
    devMode.Public()->dmPrintQuality = dotsPerInch;
    devMode.Public()->dmYResolution = dotsPerInch;
    Settings().Resolution = static_cast<uint32_t>(dotsPerInch);

    const auto toDots = [dotsPerInch](int tenths) { return static_cast<uint16_t>(MulDiv(tenths, dotsPerInch, 254)); };
    papers.clear();
    for (const StandardPaper& standard : kStandardPapers) {
        PaperSizeRecord& paper = papers.emplace_back();
        paper.Width = standard.width;
        paper.Height = standard.height;
        paper.PortraitExtent = {toDots(standard.width), toDots(standard.height)};
        paper.LandscapeExtent = {toDots(standard.height), toDots(standard.width)};
    }
}

void DriverHost::SetPaper(uint16_t index) {
    Settings().DocumentPaperIndex = index;
    Settings().OutputPaperIndex = index;
}

void DriverHost::SetLandscape(bool landscape) {
    devMode.Public()->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

void DriverHost::SetMonochrome() {
    device.Capabilities &= ~DeviceCapabilityRecord::kColorDevice;
    info.State |= HostInfoRecord::kStateNoColor;
}

SIZE DriverHost::PageExtent() {
    const PaperSizeRecord* paper = EntryOrNull(papers, Settings().DocumentPaperIndex);
    if (paper == nullptr)
        return {};
    const bool portrait = devMode.Public()->dmOrientation == DMORIENT_PORTRAIT;
    const PaperExtent extent = portrait ? paper->PortraitExtent : paper->LandscapeExtent;
    return {extent.Width, extent.Height};
}

bool DriverHost::CanChangeSettings() {
    return !Refuses(__func__) && canChangeSettings;
}

const wchar_t* DriverHost::GetHelpFileName() {
    return Refuses(__func__) ? nullptr : helpFileName.c_str();
}

const wchar_t* DriverHost::GetDriverDirectory() {
    return Refuses(__func__) ? nullptr : driverDirectory.c_str();
}

const wchar_t* DriverHost::GetModelName() {
    return Refuses(__func__) ? nullptr : modelName.c_str();
}

const wchar_t* DriverHost::GetPrinterName() {
    return Refuses(__func__) ? nullptr : printerName.c_str();
}

uint32_t DriverHost::GetSaveMode() {
    return Refuses(__func__) ? 0 : saveMode;
}

DEVMODEW* DriverHost::GetDevMode() {
    return Refuses(__func__) ? nullptr : devMode.Public();
}

uint32_t DriverHost::GetDevModeSize() {
    return Refuses(__func__) ? 0 : static_cast<uint32_t>(devMode.Bytes().size());
}

DEVMODEW* DriverHost::GetDefaultDevModeW() {
    return Refuses(__func__) ? nullptr : defaultDevMode.Public();
}

bool DriverHost::IsUserStoreReadOnly() {
    return !Refuses(__func__) && userStoreReadOnly;
}

HostInfoRecord* DriverHost::GetHostInfo() {
    if (Refuses(__func__))
        return nullptr;
    return m_MovedInfo.empty() ? &info : m_MovedInfo.data();
}

DriverSettingsRecord* DriverHost::GetDriverSettings() {
    if (Refuses(__func__))
        return nullptr;
    return settingsElsewhere != nullptr ? settingsElsewhere
                                        : devMode.Find<DriverSettingsRecord>(kDriverSettingsBlockId);
}

const DeviceCapabilityRecord* DriverHost::GetDeviceRecord() {
    return Refuses(__func__) ? nullptr : &device;
}

const OptionRecord* DriverHost::GetOptionRecord() {
    return Refuses(__func__) ? nullptr : &option;
}

UiLanguageCode DriverHost::GetUILanguage() {
    return Refuses(__func__) ? 0 : language;
}

HMODULE DriverHost::GetUIModuleHandle() {
    return Refuses(__func__) ? nullptr : uiModule;
}

HANDLE DriverHost::GetUserStoreKey() {
    return Refuses(__func__) ? nullptr : &userStore;
}

bool DriverHost::IsLargeUIFont() {
    return !Refuses(__func__) && largeUiFont;
}

bool DriverHost::IsExtraLargeUIFont() {
    return !Refuses(__func__) && extraLargeUiFont;
}

const PaperSizeRecord* DriverHost::GetPaperRecord() {
    return Refuses(__func__) ? nullptr : EntryOrNull(papers, Settings().DocumentPaperIndex);
}

DEVMODEA* DriverHost::GetDefaultDevModeA() {
    if (Refuses(__func__))
        return nullptr;
    m_AnsiDefaultDevMode = defaultDevMode.ToAnsi();
    return reinterpret_cast<DEVMODEA*>(m_AnsiDefaultDevMode.data());
}

void* DriverHost::FindPrivateBlock(uint32_t id, uintptr_t) {
    return Refuses(__func__) ? nullptr : FindBlock(devMode.Public(), id);
}

void* DriverHost::FindPrivateBlockIn(DEVMODEW* mode, uint32_t id, uintptr_t) {
    return Refuses(__func__) ? nullptr : FindBlock(mode, id);
}

void* DriverHost::FindPrivateBlockInDevMode(DEVMODEW* mode, uint32_t id) {
    return Refuses(__func__) ? nullptr : FindBlock(mode, id);
}

void DriverHost::AddPrivateBlock(const void* block) {
    if (!Refuses(__func__))
        devMode.Add(block);
}

void DriverHost::RemovePrivateBlock(uint32_t id, uintptr_t) {
    if (!Refuses(__func__))
        devMode.Remove(id);
}

const void* DriverHost::GetTableEntry(uint32_t table, uint32_t index) {
    if (Refuses(__func__))
        return nullptr;
    if (table == kPaperTable)
        return EntryOrNull(papers, index);
    if (table == kResolutionTable)
        return EntryOrNull(resolutions, index);
    return table == kDeviceTable && index == 0 ? &device : nullptr;
}

uint32_t DriverHost::GetTableCount(uint32_t table) {
    if (Refuses(__func__))
        return 0;
    if (table == kPaperTable)
        return static_cast<uint32_t>(papers.size());
    if (table == kResolutionTable)
        return static_cast<uint32_t>(resolutions.size());
    return table == kDeviceTable ? 1 : 0;
}

bool DriverHost::GetUserStoreValue(const char* name, void* buffer, uint32_t* size) {
    return !Refuses(__func__) && userStore.Get(name, buffer, size);
}

void DriverHost::SetUserStoreValue(const char* name, uint32_t type, const void* data, uint32_t size) {
    if (!Refuses(__func__) && !userStoreReadOnly)
        userStore.Set(name, type, data, size);
}

void DriverHost::SetUserValueInKey(const char* name, uint32_t type, const void* data, uint32_t size, HANDLE key) {
    if (!Refuses(__func__) && !userStoreReadOnly && key == &userStore)
        userStore.Set(name, type, data, size);
}

bool DriverHost::GetSharedValue(const char* name, void* buffer, uint32_t* size) {
    return !Refuses(__func__) && sharedStore.Get(name, buffer, size);
}

void DriverHost::SetSharedValue(const char* name, const void* data, uint32_t type, uint32_t size) {
    if (!Refuses(__func__))
        sharedStore.Set(name, type, data, size);
}

bool DriverHost::CheckFilePath(const wchar_t* path, uintptr_t) {
    return !Refuses(__func__) && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

void DriverHost::GetDeviceExtent(SIZE* dots, uintptr_t, uintptr_t) {
    if (!Refuses(__func__))
        *dots = PageExtent();
}

void DriverHost::GetPageSize(SIZE* pixels, uintptr_t) {
    if (!Refuses(__func__))
        *pixels = PageExtent();
}

int32_t DriverHost::LoadString(uint32_t id, wchar_t* buffer, uint32_t capacity, uintptr_t, uintptr_t, uintptr_t) {
    if (Refuses(__func__) || capacity == 0)
        return 0;
    std::wstring_view text;
    if (const auto replaced = strings.find(id); replaced != strings.end()) {
        text = replaced->second;
    } else {
        // With a capacity of 0, Windows gives a pointer into the resource.
        const wchar_t* resource = nullptr;
        const int length = LoadStringW(ResourceModule(), id, reinterpret_cast<wchar_t*>(&resource), 0);
        text = {resource, static_cast<size_t>(length)};
    }
    // A missing string leaves the buffer as it was. A found one fills it, which shows up a false capacity.
    if (!text.empty())
        CopyToField({buffer, capacity}, text);
    return static_cast<int32_t>(std::min<size_t>(text.size(), capacity - 1));
}

}  // namespace standin
