#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/control_set.h"
#include "host/driver_host.h"
#include "host/watermark_block.h"
#include "standin/host/call_hook.h"
#include "standin/host/device_mode.h"
#include "standin/host/value_store.h"

namespace standin {

struct StandardPaper {
    const wchar_t* name;
    uint16_t width;  // tenths of a millimetre
    uint16_t height;
};

// In the order of the host's paper table.
inline constexpr StandardPaper kStandardPapers[] = {
    {L"a4", 2100, 2970}, {L"letter", 2159, 2794}, {L"legal", 2159, 3556}, {L"a3", 2970, 4200}, {L"a5", 1480, 2100},
};

// A driver for a colour printer of 300 dpi with A4 paper, in English and metric, whose device mode holds no watermark
// block yet. Its state is public, for a test or a command line to change.
class DriverHost : public CApiDriverHost, public CallHook {
public:
    DriverHost();
    virtual ~DriverHost() = default;

    DriverSettingsRecord& Settings() { return *devMode.Find<DriverSettingsRecord>(kDriverSettingsBlockId); }
    // When set, what `GetDriverSettings` hands out in place of the device mode's block, as a host of shorter records.
    DriverSettingsRecord* settingsElsewhere = nullptr;
    WatermarkPrivateData* Watermark() { return devMode.Find<WatermarkPrivateData>(kWatermarkBlockId); }
    // Replaces the watermark block by a zero-filled one of the current version.
    WatermarkPrivateData& ResetWatermark();
    // Puts the device mode into a new buffer and tells the collection, as a host does after it has converted or
    // replaced its device mode. The old buffer faults until the next move, so that a module still reading it crashes.
    void MoveDevMode(CApiCtrlSetCollection& collection);
    // Copies the settings of a saved device mode into the current one, as another page of the host does with a preset.
    void CopyPreset(CApiCtrlSetCollection& collection, DeviceMode preset);
    // From now on hands out the info record from a buffer of its own, and puts it into a new one at each call: any
    // access to the buffer of the call before faults, as with a host that replaces its records.
    void MoveHostInfo();

    void SetResolution(int16_t dotsPerInch);
    void SetPaper(uint16_t index);
    void SetLandscape(bool landscape);
    void SetMonochrome();
    // The document's paper in dots, as the reader holds it.
    SIZE PageExtent();

    bool CanChangeSettings() override;
    const wchar_t* GetHelpFileName() override;
    const wchar_t* GetDriverDirectory() override;
    const wchar_t* GetModelName() override;
    const wchar_t* GetPrinterName() override;
    uint32_t GetSaveMode() override;
    DEVMODEW* GetDevMode() override;
    uint32_t GetDevModeSize() override;
    void* FindPrivateBlock(uint32_t id, uintptr_t) override;
    void AddPrivateBlock(const void* block) override;
    const void* GetTableEntry(uint32_t table, uint32_t index) override;
    uint32_t GetTableCount(uint32_t table) override;
    void RemovePrivateBlock(uint32_t id, uintptr_t) override;
    DEVMODEW* GetDefaultDevModeW() override;
    DEVMODEA* GetDefaultDevModeA() override;
    void* FindPrivateBlockIn(DEVMODEW* mode, uint32_t id, uintptr_t) override;
    bool GetUserStoreValue(const char* name, void* buffer, uint32_t* size) override;
    void SetUserStoreValue(const char* name, uint32_t type, const void* data, uint32_t size) override;
    bool IsUserStoreReadOnly() override;
    bool CheckFilePath(const wchar_t* path, uintptr_t) override;
    HostInfoRecord* GetHostInfo() override;
    void GetDeviceExtent(SIZE* dots, uintptr_t, uintptr_t) override;
    void GetPageSize(SIZE* pixels, uintptr_t) override;
    DriverSettingsRecord* GetDriverSettings() override;
    const DeviceCapabilityRecord* GetDeviceRecord() override;
    const PaperSizeRecord* GetPaperRecord() override;
    const OptionRecord* GetOptionRecord() override;
    UiLanguageCode GetUILanguage() override;
    int32_t LoadString(uint32_t id, wchar_t* buffer, uint32_t capacity, uintptr_t, uintptr_t, uintptr_t) override;
    void* FindPrivateBlockInDevMode(DEVMODEW* mode, uint32_t id) override;
    void SetSharedValue(const char* name, const void* data, uint32_t type, uint32_t size) override;
    bool GetSharedValue(const char* name, void* buffer, uint32_t* size) override;
    HMODULE GetUIModuleHandle() override;
    HANDLE GetUserStoreKey() override;
    void SetUserValueInKey(const char* name, uint32_t type, const void* data, uint32_t size, HANDLE key) override;
    bool IsLargeUIFont() override;
    bool IsExtraLargeUIFont() override;

    DeviceMode devMode;
    DeviceMode defaultDevMode;
    alignas(8) HostInfoRecord info{};
    DeviceCapabilityRecord device{};
    OptionRecord option{};
    std::vector<PaperSizeRecord> papers;
    std::vector<ResolutionEntry> resolutions;
    ValueStore userStore;
    ValueStore sharedStore;

    // These take the place of the resource module's strings; an empty one stands for a missing string.
    std::map<uint32_t, std::wstring> strings;
    UiLanguageCode language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    HMODULE uiModule;
    std::wstring driverDirectory;
    std::wstring helpFileName = L"standin.chm";
    std::wstring modelName = L"Stand-in";
    std::wstring printerName = L"Stand-in Printer";
    uint32_t saveMode = 0;
    bool canChangeSettings = true;
    bool userStoreReadOnly = false;
    bool largeUiFont = false;
    bool extraLargeUiFont = false;

private:
    using InfoStorage = std::vector<HostInfoRecord, PageAllocator<HostInfoRecord>>;

    std::vector<uint8_t> m_AnsiDefaultDevMode;
    InfoStorage m_MovedInfo;
    InfoStorage m_OldInfo;
};

class HostEnvironment final : public CApiHostEnvironment, public CallHook {
public:
    uint32_t GetUIMode() override { return Refuses(__func__) ? 0 : uiMode; }
    uint32_t GetHostKind() override { return Refuses(__func__) ? 0 : hostKind; }

    uint32_t uiMode = 0;
    uint32_t hostKind = 0;
};

}  // namespace standin
