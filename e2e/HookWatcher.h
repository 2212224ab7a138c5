// A low-level keyboard hook of the driver's own, on a thread of its own.
// Windows and Wine call the newest hook first, so whether this one sees the
// [2] of a combination that Vintra swallows tells whether Vintra installed
// its hook after this one.
#pragma once

#include "Platform.h"

#include <atomic>

class HookWatcher {
public:
    HookWatcher();
    ~HookWatcher();
    HookWatcher(const HookWatcher&) = delete;
    HookWatcher& operator=(const HookWatcher&) = delete;

    // Installs the hook anew, so that it is the newest; false on failure.
    bool Install();
    // Key-downs of the main-row [2] the hook saw since the last Install.
    int TwoKeyDowns() const { return twoKeyDowns_.load(); }

private:
    static DWORD WINAPI Run(LPVOID self);
    static LRESULT CALLBACK Hook(int code, WPARAM message, LPARAM event);

    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HANDLE ready_ = nullptr;
    HHOOK hook_ = nullptr;
    bool installed_ = false;
    std::atomic<int> twoKeyDowns_{0};
};
