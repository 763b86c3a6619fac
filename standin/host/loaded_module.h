#pragma once

#include <string>

#include "base/handles.h"
#include "host/exports.h"
#include "host/lifetime.h"

namespace standin {

// The folder of the running program, with its closing backslash.
std::wstring ProgramDirectory();

// VRWM60_EN.dll from the program's folder, loaded for the life of the process. Throws when it is missing.
HMODULE ResourceModule();

// VlWMark.dll, reached only through its exports. It must outlive the objects that it creates.
class LoadedModule {
public:
    // Throws std::runtime_error when the file or one of its exports is missing.
    explicit LoadedModule(const std::wstring& directory = ProgramDirectory());

    template <class Interface>
    UniqueApiObject<Interface> Create(const char* className) const {
        return UniqueApiObject<Interface>{static_cast<Interface*>(getClass(className, kInterfaceVersion))};
    }

    HMODULE Handle() const { return m_Module.get(); }

private:
    UniqueModule m_Module;

public:
    decltype(&GetClass) const getClass;
    decltype(&InstallModule) const installModule;
    decltype(&RunPZModuleCmd) const runCommand;
};

}  // namespace standin
