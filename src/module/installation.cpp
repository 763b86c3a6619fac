/*
 * Keeps the module's record in the host's numbered list, where each entry has a name made from its
 * index. Installing, removing and querying all go through one search, which yields either the
 * module's own entry or the first free index; whether `OwnEntry` is filled tells the two apart.
 * Nothing is cached between calls: each one reads the list again through the installer.
 */
#include "module/installation.h"

#include <array>
#include <cstdio>
#include <optional>

#include "base/bounded_string.h"
#include "base/trace.h"
#include "host/private_blocks.h"

namespace {

constexpr uint32_t kModuleId = 1231;
constexpr uint32_t kFirstModuleIndex = 2;
constexpr char kListName[] = "FeatureSet";
constexpr char kResourceModulePattern[] = "VRWM60_%s.dll";

using EntryName = std::array<char, 24>;
using ModulePath = std::array<wchar_t, MAX_PATH>;

// Index 2 gives "FeatureSet2". Ten letters, at most eleven characters of number and the terminator
// make 22 bytes, so the name is never cut.
EntryName NameOfEntry(uint32_t index) {
    EntryName name{};
    std::snprintf(name.data(), name.size(), "FeatureSet%d", static_cast<int>(index));
    return name;
}

std::optional<FeatureSetEntry> ReadEntry(CApiModuleInstaller& installer, uint32_t index) {
    FeatureSetEntry entry{};
    // A failed read means that the index is free.
    if (!installer.GetModuleRegistryEntry(NameOfEntry(index).data(), &entry))
        return std::nullopt;
    return entry;
}

// The module's own entry, or else the first free index.
struct ListPlace {
    uint32_t Index;
    std::optional<FeatureSetEntry> OwnEntry;
};

// The host's list is far shorter. An installer that answers for every name is not to keep a command forever.
constexpr uint32_t kMostNames = 10000;

// Nothing when neither comes within `count` names from `first`.
std::optional<ListPlace> FindPlace(CApiModuleInstaller& installer, uint32_t first = kFirstModuleIndex,
                                   uint32_t count = kMostNames) {
    // The unsigned difference counts the names tried, which avoids an overflow in `first + count`.
    // With the defaults the search covers the indexes 2 to 10001.
    for (uint32_t index = first; index - first < count; ++index) {
        // The list is read as one without gaps: the first missing name ends the search, and
        // `entry` is then empty, which marks the place as free.
        const std::optional<FeatureSetEntry> entry = ReadEntry(installer, index);
        if (!entry || entry->ModuleId == kModuleId)
            return ListPlace{index, entry};
    }
    return std::nullopt;
}

// An ANSI host gets its path through the narrow call and the installer's own conversion. The
// buffer starts zeroed and its last element is cleared at the end, so the result is terminated
// even if the path was cut, and empty if the call failed.
ModulePath OwnPath(CApiModuleInstaller& installer, HINSTANCE module) {
    ModulePath path{};
    if (installer.IsAnsiHost()) {
        char narrow[MAX_PATH] = {};
        GetModuleFileNameA(module, narrow, MAX_PATH);
        Terminate(narrow);
        installer.AnsiToWide(path.data(), narrow, 0);
    } else {
        GetModuleFileNameW(module, path.data(), MAX_PATH);
    }
    path.back() = L'\0';
    return path;
}

// Without a resolved name the pattern itself is returned, its `%s` still in place.
const char* ResourceModuleName(CApiModuleInstaller& installer) {
    const char* resolved =
        installer.CanResolveNames() ? installer.ResolveModuleFileName(kResourceModulePattern) : nullptr;
    return resolved != nullptr ? resolved : kResourceModulePattern;
}

}  // namespace

uint32_t RegisterModule(CApiModuleInstaller& installer, HINSTANCE module) {
    if (!installer.CanInstall())
        return kCommandNotAllowed;
    // If the module is already listed, this is its own index, so installing again overwrites the
    // entry instead of adding a second one.
    const std::optional<ListPlace> place = FindPlace(installer);
    if (!place)
        return kCommandWriteFailed;
    const uint32_t index = place->Index;

    // Zeroed first, so that fields not set below do not reach the host with stray contents.
    FeatureSetEntry entry{};
    entry.EntrySize = sizeof entry;
    entry.ModuleId = kModuleId;
    entry.Flags = FeatureSetEntry::kActive | FeatureSetEntry::kRegistered;
    entry.FileVersion = installer.GetFileVersion(OwnPath(installer, module).data());
    entry.PrivateBlockId = kWatermarkBlockId;
    CopyToField(entry.FeatureSetModule, ResourceModuleName(installer));
    CopyToField(entry.ControlSetModule, ResourceModuleName(installer));
    CopyToField(entry.FeatureSetClass, kFeatureSetClass);
    CopyToField(entry.ControlSetClass, kControlSetClass);

    if (!installer.SetModuleRegistryEntry(NameOfEntry(index).data(), &entry)) {
        DebugTrace("VlWMark, InstallModule(): SetModuleRegistryEntry() failed!\n");
        return kCommandWriteFailed;
    }
    DebugTrace("VlWMark, InstallModule(): SetModuleRegistryEntry() successful!\n");
    return kCommandDone;
}

uint32_t UninstallModule(CApiModuleInstaller& installer) {
    // The module never writes index 1, but it removes an entry of its own from there as well.
    std::optional<ListPlace> place = ListPlace{1, ReadEntry(installer, 1)};
    // The search from index 2 runs only when index 1 holds nothing or another module's entry.
    if (!place->OwnEntry || place->OwnEntry->ModuleId != kModuleId)
        place = FindPlace(installer, kFirstModuleIndex, kMostNames - 1);  // index 1 was one of the names
    // A place without an own entry is merely a free index, and there is nothing to delete.
    if (!place || !place->OwnEntry)
        return kCommandNotInstalled;
    installer.DeleteModuleRegistryEntry(kListName, place->Index);
    return kCommandDone;
}

uint32_t QueryModuleStatus(CApiModuleInstaller& installer, HINSTANCE module, ModuleStatusInfo* status) {
    if (status == nullptr)
        return kCommandBadArgument;

    // Path and file version describe the running module, so they are filled in whether or not it
    // is listed. The state starts as not installed and changes only if an own entry turns up; the
    // command succeeds in both cases.
    const ModulePath path = OwnPath(installer, module);
    CopyToField(status->ModulePath, path.data());
    status->Filled = 1;
    status->FileVersion = installer.GetFileVersion(path.data());
    status->State = kModuleNotInstalled;
    status->InstalledVersion = 0;

    if (const std::optional<ListPlace> place = FindPlace(installer); place && place->OwnEntry) {
        // `InstalledVersion` comes from the entry and can differ from `FileVersion`, which is read
        // from the file itself.
        status->State = (place->OwnEntry->Flags & FeatureSetEntry::kActive) != 0 ? kModuleActive : kModuleInactive;
        status->InstalledVersion = place->OwnEntry->FileVersion;
    }
    return kCommandDone;
}
