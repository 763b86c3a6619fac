/*
 * Loads libraries from a folder and looks up exports by name, turning a missing library or export
 * into an exception, so a constructed LoadedModule has all its function pointers.
 */
#include "standin/host/loaded_module.h"

#include <stdexcept>

#include "base/code_page.h"

namespace standin {
namespace {

HMODULE Load(const std::wstring& path) {
    HMODULE module = LoadLibraryW(path.c_str());
    if (module == nullptr)
        throw std::runtime_error("cannot load " + NarrowText(path, CP_UTF8).value_or("a library"));
    return module;
}

template <class Function>
Function* FindExport(HMODULE module, const std::string& name) {
    const FARPROC address = GetProcAddress(module, name.c_str());
    if (address == nullptr)
        throw std::runtime_error("the module does not export " + name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

}  // namespace

std::wstring ProgramDirectory() {
    wchar_t buffer[1024];
    const std::wstring path{buffer, GetModuleFileNameW(nullptr, buffer, std::size(buffer))};
    // Keeps the backslash, so a file name can be appended directly.
    return path.substr(0, path.rfind(L'\\') + 1);
}

HMODULE ResourceModule() {
    // If Load throws, the static stays unset and the next call tries again.
    static HMODULE module = Load(ProgramDirectory() + L"VRWM60_EN.dll");
    return module;
}

// m_Module is declared before the function pointers and thus initialised first, which Handle()
// relies on here.
LoadedModule::LoadedModule(const std::wstring& directory)
    : m_Module{Load(directory + L"VlWMark.dll")},
      getClass{FindExport<decltype(GetClass)>(Handle(), "GetClass")},
      installModule{FindExport<decltype(InstallModule)>(Handle(), "InstallModule")},
      runCommand{FindExport<decltype(RunPZModuleCmd)>(Handle(), "RunPZModuleCmd")} {}

}  // namespace standin
