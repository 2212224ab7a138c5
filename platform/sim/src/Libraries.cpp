// kernel32's run-time loader, for the system DLLs the program loads itself:
// version, uxtheme, shcore and wtsapi32, whose functions the simulated
// desktop has. A load is counted until FreeLibrary, and the flags of each
// load are recorded, with SetDefaultDllDirectories and whatever the process
// did before calling it (a window made, COM used, a DLL loaded).
#include "State.h"

#include "simdesk/Desktop.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

using namespace simdesk::detail;

namespace {

struct Export {
    const char* name;
    FARPROC function;
};

template <typename Function>
FARPROC AsFarProc(Function function) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

struct Library {
    const char16_t* fileName;
    std::vector<Export> exports;
};

// Names compare without regard to case, as file names do.
const std::vector<Library>& KnownLibraries() {
    static const std::vector<Library> libraries = {
        {u"version.dll",
         {{"GetFileVersionInfoSizeW", AsFarProc(&GetFileVersionInfoSizeW)},
          {"GetFileVersionInfoW", AsFarProc(&GetFileVersionInfoW)},
          {"VerQueryValueW", AsFarProc(&VerQueryValueW)}}},
        {u"uxtheme.dll", {{"EnableThemeDialogTexture", AsFarProc(&EnableThemeDialogTexture)}}},
        {u"shcore.dll", {{"GetDpiForMonitor", AsFarProc(&GetDpiForMonitor)}}},
        {u"wtsapi32.dll",
         {{"WTSRegisterSessionNotification", AsFarProc(&WTSRegisterSessionNotification)},
          {"WTSUnRegisterSessionNotification", AsFarProc(&WTSUnRegisterSessionNotification)}}},
    };
    return libraries;
}

struct LoaderState {
    DWORD defaultDirectories = 0;
    bool defaultDirectoriesSet = false;
    std::vector<std::string> actionsBefore;
    std::vector<simdesk::LibraryLoad> loads;
    // Module handle (the library's index + 1, shifted) to its load count.
    std::map<std::uintptr_t, int> loaded;
    std::set<std::u16string> unavailable;
};

LoaderState& Loader() {
    static LoaderState loader;
    return loader;
}

const bool kRegistered = [] {
    OnReset([] { Loader() = LoaderState{}; });
    return true;
}();

std::u16string Lower(LPCWSTR text) {
    std::u16string lower;
    for (; text != nullptr && *text != 0; ++text) {
        const char16_t c = *text;
        lower.push_back(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c);
    }
    return lower;
}

constexpr std::uintptr_t kModuleBase = 0x7FF00000;

const Library* LibraryOf(HMODULE module) {
    const auto value = reinterpret_cast<std::uintptr_t>(module);
    if (value <= kModuleBase || value > kModuleBase + KnownLibraries().size()) return nullptr;
    return &KnownLibraries()[value - kModuleBase - 1];
}

}  // namespace

namespace simdesk::detail {

void NoteProcessAction(const char* action) {
    (void)kRegistered;
    LoaderState& loader = Loader();
    if (!loader.defaultDirectoriesSet) loader.actionsBefore.emplace_back(action);
}

}  // namespace simdesk::detail

// The flags the platform accepts: the search places, or DEFAULT_DIRS.
BOOL WINAPI SetDefaultDllDirectories(DWORD directoryFlags) {
    constexpr DWORD kKnown = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_USER_DIRS |
                             LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
    if (directoryFlags == 0 || (directoryFlags & ~kKnown) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Loader().defaultDirectories = directoryFlags;
    Loader().defaultDirectoriesSet = true;
    return TRUE;
}

HMODULE WINAPI LoadLibraryExW(LPCWSTR fileName, HANDLE /*reserved*/, DWORD flags) {
    NoteProcessAction("library");
    LoaderState& loader = Loader();
    const std::u16string name = Lower(fileName);
    loader.loads.push_back(simdesk::LibraryLoad{name, flags});
    const auto& libraries = KnownLibraries();
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        if (name != libraries[i].fileName || loader.unavailable.count(name) != 0) continue;
        const std::uintptr_t value = kModuleBase + i + 1;
        ++loader.loaded[value];
        return reinterpret_cast<HMODULE>(value);
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    const Library* library = LibraryOf(module);
    if (library == nullptr || Loader().loaded.count(reinterpret_cast<std::uintptr_t>(module)) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    for (const Export& entry : library->exports)
        if (name != nullptr && std::strcmp(entry.name, name) == 0) return entry.function;
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

BOOL WINAPI FreeLibrary(HMODULE module) {
    auto& loaded = Loader().loaded;
    auto found = loaded.find(reinterpret_cast<std::uintptr_t>(module));
    if (found == loaded.end() || found->second == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (--found->second == 0) loaded.erase(found);
    return TRUE;
}

namespace simdesk {

const std::vector<LibraryLoad>& LibraryLoads() {
    return Loader().loads;
}

int LoadedLibraryCount() {
    int count = 0;
    for (const auto& [module, loads] : Loader().loaded) count += loads;
    return count;
}

bool DefaultDllDirectories(DWORD& flags) {
    flags = Loader().defaultDirectories;
    return Loader().defaultDirectoriesSet;
}

const std::vector<std::string>& ActionsBeforeDefaultDllDirectories() {
    return Loader().actionsBefore;
}

void MakeLibraryUnavailable(const std::u16string& fileName) {
    Loader().unavailable.insert(Lower(fileName.c_str()));
}

}  // namespace simdesk
