/*
 * Runs one install, uninstall or status command against the module and prints the outcome. The
 * three commands share a helper that loads the profile into an installer, passes it to the
 * module's runCommand and saves the profile only after the module reports success. Every other
 * result is thrown as an exception, so the success line is not printed.
 */
#include <cstdio>

#include "standin/host/loaded_module.h"
#include "standin/wmhost/commands.h"

namespace {

void RunCommand(CommandLine& options, const standin::Profile& profile, ModuleCommand command,
                ModuleStatusInfo* status = nullptr) {
    options.RejectTheRest();
    standin::Installer installer;
    profile.Load(installer);
    const standin::LoadedModule module;
    const uint32_t result = module.runCommand(command, &installer, 0, status);
    if (result == kCommandNotInstalled)
        throw std::runtime_error("the module is not installed");
    if (result != kCommandDone)
        throw std::runtime_error("the module refused with code " + std::to_string(result));
    profile.Save(installer);
}

// Four 16-bit parts, highest first: 0x0001000200030004 gives 1.2.3.4.
std::string VersionText(uint64_t version) {
    std::string text;
    for (int shift = 48; shift >= 0; shift -= 16)
        text += std::to_string(version >> shift & 0xFFFF) + (shift != 0 ? "." : "");
    return text;
}

}  // namespace

void RunInstall(CommandLine& options, const standin::Profile& profile) {
    RunCommand(options, profile, kCommandInstall);
    std::puts("installed");
}

void RunUninstall(CommandLine& options, const standin::Profile& profile) {
    RunCommand(options, profile, kCommandUninstall);
    std::puts("uninstalled");
}

void RunStatus(CommandLine& options, const standin::Profile& profile) {
    ModuleStatusInfo status{};
    RunCommand(options, profile, kCommandStatus, &status);
    std::printf("%s, version %s\n", ToUtf8(status.ModulePath).c_str(), VersionText(status.FileVersion).c_str());
    // The module can report this state in a call that succeeds; the result kCommandNotInstalled
    // throws in RunCommand and does not get here.
    if (status.State == kModuleNotInstalled)
        std::puts("not installed");
    else
        std::printf("version %s is installed and %s\n", VersionText(status.InstalledVersion).c_str(),
                    status.State == kModuleActive ? "active" : "not active");
}
