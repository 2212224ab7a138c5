// Whether a suite runs under Wine, where a few of the platform's answers are
// known to differ from Windows; suites that depend on one ask this, never
// the system version.
#pragma once

#include "Platform.h"

// True in a Windows build running under Wine (its ntdll exports
// wine_get_version); false on Windows and on the simulated desktop.
inline bool RunningOnWine() {
#ifdef _WIN32
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}
