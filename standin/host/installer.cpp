/*
 * Answers the installer's calls: registry entries live in an in-memory ValueStore, while file
 * versions come from the real files. Each override asks Refuses first, and a refused call returns
 * the failure value or leaves its output alone.
 */
#include "standin/host/installer.h"

#include "base/code_page.h"
#include "host/win32.h"

namespace standin {

Installer::Installer() {
    Signature = kResolvingSignature;
    InterfaceVersion = 1;
}

uint64_t Installer::GetFileVersion(const wchar_t* path) {
    std::vector<uint8_t> resource(Refuses(__func__) ? 0 : GetFileVersionInfoSizeW(path, nullptr));
    void* found = nullptr;
    UINT size = 0;
    if (resource.empty() || !GetFileVersionInfoW(path, 0, static_cast<DWORD>(resource.size()), resource.data()) ||
        !VerQueryValueW(resource.data(), L"\\", &found, &size))
        return 0;
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(found);
    return uint64_t{info.dwFileVersionMS} << 32 | info.dwFileVersionLS;
}

bool Installer::GetModuleRegistryEntry(const char* name, FeatureSetEntry* entry) {
    uint32_t size = sizeof *entry;
    return !Refuses(__func__) && entries.Get(name, entry, &size);
}

bool Installer::SetModuleRegistryEntry(const char* name, const FeatureSetEntry* entry) {
    if (Refuses(__func__))
        return false;
    entries.Set(name, REG_BINARY, entry, sizeof *entry);
    return true;
}

void Installer::DeleteModuleRegistryEntry(const char* list, uint32_t index) {
    if (Refuses(__func__))
        return;
    // Deleting index 0 of three copies 1 over 0 and 2 over 1, then erases 2, so the last index is
    // the one that goes.
    const auto nameOf = [list](uint32_t number) { return list + std::to_string(number); };
    for (; entries.values.contains(nameOf(index + 1)); ++index)
        entries.values[nameOf(index)] = entries.values[nameOf(index + 1)];
    entries.values.erase(nameOf(index));
}

// The caller's buffer must hold MAX_PATH characters.
void Installer::AnsiToWide(wchar_t* wide260, const char* narrow, uintptr_t) {
    if (!Refuses(__func__))
        WidenInto({wide260, MAX_PATH}, narrow, CP_ACP);
}

const char* Installer::ResolveModuleFileName(const char* pattern) {
    if (Refuses(__func__))
        return nullptr;
    // Kept in a member so that the returned pointer stays valid until a later call changes it.
    // With "EN", "A_%s.dll" becomes "A_EN.dll"; just the first %s is replaced.
    m_ResolvedName = pattern;
    if (const size_t place = m_ResolvedName.find("%s"); place != std::string::npos)
        m_ResolvedName.replace(place, 2, languageCode);
    return m_ResolvedName.c_str();
}

}  // namespace standin
