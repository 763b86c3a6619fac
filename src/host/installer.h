// The host's installer and the records of its list of feature modules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/unused_slots.h"

// One module's entry in the host's registry. This is stored data.
struct FeatureSetEntry {
    static constexpr uint32_t kActive = 0x100;  // Flags
    static constexpr uint32_t kRegistered = 0x200;

    uint32_t EntrySize;
    char FeatureSetModule[32];
    char FeatureSetClass[32];
    char ControlSetModule[32];
    char ControlSetClass[32];
    uint32_t ModuleId;
    uint32_t Flags;
    uint32_t Reserved140;
    uint64_t FileVersion;
    uint16_t PrivateBlockId;
    uint8_t Reserved154[6];
};
static_assert(offsetof(FeatureSetEntry, FeatureSetModule) == 4);
static_assert(offsetof(FeatureSetEntry, FeatureSetClass) == 36);
static_assert(offsetof(FeatureSetEntry, ControlSetModule) == 68);
static_assert(offsetof(FeatureSetEntry, ControlSetClass) == 100);
static_assert(offsetof(FeatureSetEntry, ModuleId) == 132);
static_assert(offsetof(FeatureSetEntry, Flags) == 136);
static_assert(offsetof(FeatureSetEntry, FileVersion) == 144);
static_assert(offsetof(FeatureSetEntry, PrivateBlockId) == 152);
static_assert(sizeof(FeatureSetEntry) == 160);

enum ModuleState : uint32_t {
    kModuleActive = 901,
    kModuleInactive = 902,
    kModuleNotInstalled = 903,
};

struct ModuleStatusInfo {
    wchar_t ModulePath[260];
    uint8_t Filled;
    uint8_t Reserved521[7];
    uint64_t FileVersion;
    uint32_t State;
    uint8_t Reserved540[4];
    uint64_t InstalledVersion;
};
static_assert(offsetof(ModuleStatusInfo, Filled) == 520);
static_assert(offsetof(ModuleStatusInfo, FileVersion) == 528);
static_assert(offsetof(ModuleStatusInfo, State) == 536);
static_assert(offsetof(ModuleStatusInfo, InstalledVersion) == 544);
static_assert(sizeof(ModuleStatusInfo) == 552);

// `GetModuleRegistryEntry` answers false for a name that holds no entry. `DeleteModuleRegistryEntry` removes entry
// `index` of the list ("FeatureSet"); the stand-in moves the later entries down.
class CApiModuleInstaller {
public:
    static constexpr uint32_t kResolvingSignature = 0x566C4D4D;  // 'VlMM'

    WM_UNUSED_SLOTS(0, 1, 2, 3, 4)
    virtual uint64_t GetFileVersion(const wchar_t* path) = 0;                                 // 5
    virtual bool IsAnsiHost() = 0;                                                            // 6
    virtual bool GetModuleRegistryEntry(const char* name, FeatureSetEntry* entry) = 0;        // 7
    virtual bool SetModuleRegistryEntry(const char* name, const FeatureSetEntry* entry) = 0;  // 8
    virtual void DeleteModuleRegistryEntry(const char* list, uint32_t index) = 0;             // 9
    WM_UNUSED_SLOTS(10, 11, 12, 13)
    virtual bool CanInstall() = 0;  // 14
    WM_UNUSED_SLOTS(15, 16, 17)
    virtual void AnsiToWide(wchar_t* wide260, const char* narrow, uintptr_t zero) = 0;  // 18
    WM_UNUSED_SLOTS(19, 20)
    virtual const char* ResolveModuleFileName(const char* pattern) = 0;  // 21

    // Older installers end before slot 21.
    bool CanResolveNames() const { return Signature == kResolvingSignature && InterfaceVersion >= 1; }

    uint32_t Signature = 0;
    uint32_t InterfaceVersion = 0;

protected:
    ~CApiModuleInstaller() = default;
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // the words follow the table pointer in every Windows ABI
static_assert(offsetof(CApiModuleInstaller, Signature) == 8);
static_assert(offsetof(CApiModuleInstaller, InterfaceVersion) == 12);
#pragma GCC diagnostic pop
