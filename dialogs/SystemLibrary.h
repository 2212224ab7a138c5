// A DLL of the system's that is not one of its known DLLs, loaded at run time
// from the system folder only (LOAD_LIBRARY_SEARCH_SYSTEM32) and freed when
// the holder goes: Windows would look for such a DLL in the program's own
// folder first if the executable imported it, and a download folder may hold
// a planted copy. A missing DLL or function is a system without that
// feature: the caller goes on without it.
#pragma once

#include "Platform.h"

class SystemLibrary {
public:
    explicit SystemLibrary(LPCWSTR fileName) : module(LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    ~SystemLibrary() {
        if (module != nullptr) FreeLibrary(module);
    }
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // The function by name as the type of its declaration, say
    // decltype(&GetDpiForMonitor) (decltype names it without importing it);
    // null when the DLL or the function is missing.
    template <typename Function>
    Function Get(LPCSTR name) const {
        if (module == nullptr) return nullptr;
        // Through a plain function pointer: FARPROC's own signature is none.
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

private:
    HMODULE module;
};
