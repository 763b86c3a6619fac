// The four functions that the module exports.

#include "host/exports.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "base/exception_barrier.h"
#include "host/resource_ids.h"
#include "host/watermark_block.h"
#include "module/control_set_collection.h"
#include "module/installation.h"
#include "module/plugin_module.h"
#include "output/watermark.h"

namespace {

// Written once, before the host can call anything else.
HINSTANCE g_hModule = nullptr;

// Each class answers to two names. `Create` hands back an untyped pointer, null when memory runs
// out, because every creator uses the non-throwing `new`.
struct ClassEntry {
    const char* Name;
    const char* OtherName;
    void* (*Create)();
};

// Reads `g_hModule` when called, not when the table is built, so the object gets the handle that
// `DllMain` stored.
void* CreatePlugInModule() {
    return new (std::nothrow) CPlugInModuleV3{g_hModule, "Watermark", IDS_TITLE, IDS_DESCRIPTION, IDB_MODULE};
}

constexpr ClassEntry kClasses[] = {
    {kFeatureSetClass, "CApiCommonFeatureSet", []() -> void* { return new (std::nothrow) CWatermark; }},
    {kControlSetClass, "CApiCtrlSetCollection",
     []() -> void* { return new (std::nothrow) CControlSetWatermark{g_hModule}; }},
    {kPlugInModuleClass, "CPlugInModuleV3(Watermark)", CreatePlugInModule},
};

// Versions are hundredths: a host version of 650 is shown as 6.50. The size passed to `snprintf`
// keeps the text within the buffer.
void ReportVersionMismatch(uint32_t hostVersion) {
    char text[96];
    std::snprintf(text, sizeof text, "Driver Version:\t%.2f\nModule Version:\t%.2f",
                  static_cast<double>(static_cast<float>(hostVersion) / 100), kInterfaceVersion / 100.0);
    MessageBoxA(nullptr, text, "Driver version mismatch!", MB_ICONHAND);
}

// `className` must not be null, which `GetClass` checks first. Case is ignored, and a name that
// matches neither column yields null.
void* CreateObject(const char* className) {
    for (const ClassEntry& entry : kClasses) {
        if (_stricmp(className, entry.Name) == 0 || _stricmp(className, entry.OtherName) == 0)
            return entry.Create();
    }
    return nullptr;
}

template <class Command>
uint32_t RunWithInstaller(CApiModuleInstaller* installer, Command command) noexcept {
    // A null installer gives the same result as an exception in the command, so a command passed
    // here can take its installer by reference.
    return CatchAll(kCommandBadArgument,
                    [&] { return installer != nullptr ? command(*installer) : kCommandBadArgument; });
}

// `result` has a different type for each command: a `ModuleStatusInfo` for the status, a
// `uint32_t` for the block size. The casts below rely on the caller having passed the matching
// one.
uint32_t RunCommand(uint32_t command, CApiModuleInstaller* installer, uint32_t argument, void* result) noexcept {
    return CatchAll(uint32_t{kCommandUnknown}, [&]() -> uint32_t {
        switch (command) {
            case kCommandInstall:
                return InstallModule(installer, argument);
            case kCommandUninstall:
                return RunWithInstaller(installer, UninstallModule);
            case kCommandStatus:
                return RunWithInstaller(installer, [result](CApiModuleInstaller& host) {
                    return QueryModuleStatus(host, g_hModule, static_cast<ModuleStatusInfo*>(result));
                });
            case kCommandBlockSize:
                // The size needs no installer. A null `result` is skipped, and the command still
                // counts as done.
                if (result != nullptr)
                    *static_cast<uint32_t*>(result) = sizeof(WatermarkPrivateData);
                return kCommandDone;
            default:
                return kCommandUnknown;
        }
    });
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) noexcept {
    return CatchAll(TRUE, [&] {
        // Thread notifications and detaching leave the handle alone.
        if (reason == DLL_PROCESS_ATTACH)
            g_hModule = module;
        return TRUE;
    });
}

void* GetClass(const char* className, uint32_t interfaceVersion) noexcept {
    // This one line goes to the debugger whatever the trace switch says.
    return CatchAllAndReport([]() noexcept { OutputDebugStringA("VlWMark.dll Caught any exception!"); }, nullptr,
                             [&]() -> void* {
                                 // Only an exact match will do. The version is tested before the
                                 // name, so a mismatch shows its message box even when the class
                                 // name is null or unknown.
                                 if (interfaceVersion != kInterfaceVersion) {
                                     ReportVersionMismatch(interfaceVersion);
                                     return nullptr;
                                 }
                                 return className != nullptr ? CreateObject(className) : nullptr;
                             });
}

uint32_t InstallModule(CApiModuleInstaller* installer, uint32_t /*argument*/) noexcept {
    return RunWithInstaller(installer, [](CApiModuleInstaller& host) { return RegisterModule(host, g_hModule); });
}

uint32_t RunPZModuleCmd(uint32_t command, CApiModuleInstaller* installer, uint32_t argument, ...) noexcept {
    va_list rest;
    va_start(rest, argument);
    // Only these two commands come with a fourth argument. Reading one that the caller did not
    // pass would be undefined behaviour, so every other command gets null.
    void* const result = command == kCommandStatus || command == kCommandBlockSize ? va_arg(rest, void*) : nullptr;
    va_end(rest);
    return RunCommand(command, installer, argument, result);
}
