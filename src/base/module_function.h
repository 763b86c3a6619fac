// Typed access to the exports of a loaded module.
#pragma once

#include <windows.h>

// Null when the module is null or lacks the function.
template <class Function>
Function* FindModuleFunction(HMODULE module, const char* name) {
    if (module == nullptr)
        return nullptr;
    // The detour through a function without parameters tells the compiler that the cast is meant.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
