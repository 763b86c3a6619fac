// What the module exports, besides DllMain.
#pragma once

#include "host/installer.h"

inline constexpr uint32_t kInterfaceVersion = 14;

inline constexpr char kFeatureSetClass[] = "CWatermark";
inline constexpr char kControlSetClass[] = "CControlSetWatermark";
inline constexpr char kPlugInModuleClass[] = "CApiPlugInModule";

enum ModuleCommand : uint32_t {
    kCommandInstall = 601,
    kCommandUninstall = 602,
    kCommandStatus = 604,     // followed by a ModuleStatusInfo*
    kCommandBlockSize = 605,  // followed by a uint32_t*
};

enum CommandResult : uint32_t {
    kCommandDone = 0,
    kCommandNotAllowed = 1,
    kCommandWriteFailed = 5,
    kCommandUnknown = 10,
    kCommandNotInstalled = 11,
    kCommandBadArgument = 0xFFFF,
};

extern "C" {
// A new object, which the caller owns and ends through its `Destroy` slot, or null.
void* GetClass(const char* className, uint32_t interfaceVersion) noexcept;
uint32_t InstallModule(CApiModuleInstaller* installer, uint32_t argument) noexcept;
uint32_t RunPZModuleCmd(uint32_t command, CApiModuleInstaller* installer, uint32_t argument, ...) noexcept;
}
