/*
 * Declares a module installer that keeps its registry entries in memory and can refuse calls by
 * name through CallHook.
 */
#pragma once

#include <string>

#include "host/installer.h"
#include "standin/host/call_hook.h"
#include "standin/host/value_store.h"

namespace standin {

class Installer final : public CApiModuleInstaller, public CallHook {
public:
    Installer();

    uint64_t GetFileVersion(const wchar_t* path) override;
    bool IsAnsiHost() override { return !Refuses(__func__) && ansiHost; }
    bool GetModuleRegistryEntry(const char* name, FeatureSetEntry* entry) override;
    bool SetModuleRegistryEntry(const char* name, const FeatureSetEntry* entry) override;
    // Closes the gap, because readers stop at the first missing index.
    void DeleteModuleRegistryEntry(const char* list, uint32_t index) override;
    bool CanInstall() override { return !Refuses(__func__); }
    void AnsiToWide(wchar_t* wide260, const char* narrow, uintptr_t) override;
    const char* ResolveModuleFileName(const char* pattern) override;

    ValueStore entries;
    // Takes the place of %s in ResolveModuleFileName.
    std::string languageCode = "EN";
    // What IsAnsiHost reports unless the call is refused; a refusal reads as false.
    bool ansiHost = false;

private:
    // Backs the pointer that ResolveModuleFileName returns, so this object must outlive its use.
    std::string m_ResolvedName;
};

}  // namespace standin
