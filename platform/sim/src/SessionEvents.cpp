// wtsapi32's session notifications and user32's power broadcast: the user
// locks and unlocks the workstation, switches users, connects remotely, or
// the computer sleeps and wakes.
//
// Windows posts WM_WTSSESSION_CHANGE to each window registered with
// WTSRegisterSessionNotification, and only to those
// (https://learn.microsoft.com/en-us/windows/win32/api/wtsapi32/nf-wtsapi32-wtsregistersessionnotification);
// it broadcasts WM_POWERBROADCAST to every top-level window, which need not
// ask for it (https://learn.microsoft.com/en-us/windows/win32/power/wm-powerbroadcast).
// On resume from sleep PBT_APMRESUMEAUTOMATIC always comes, and
// PBT_APMRESUMESUSPEND after it when the user's input woke the computer
// (https://learn.microsoft.com/en-us/windows/win32/power/pbt-apmresumesuspend).
// Here both are delivered at once: the program's thread is taken to be
// waiting for messages whenever the control interface acts.
#include "State.h"

#include <algorithm>
#include <vector>

using namespace simdesk::detail;

namespace {

struct SessionState {
    // The platform keeps a destroyed window's registration until it is
    // taken back (the documentation asks for that before the window is
    // destroyed), so a window that forgets shows here.
    std::vector<HWND> registered;
};

SessionState& Sessions() {
    static SessionState sessions;
    return sessions;
}

const bool kRegistered = [] {
    OnReset([] { Sessions() = SessionState{}; });
    return true;
}();

void TellRegisteredWindows(WPARAM event) {
    // Copy: a handler may register or unregister windows.
    const std::vector<HWND> windows = Sessions().registered;
    for (HWND window : windows)
        if (IsWindow(window)) SendMessageW(window, WM_WTSSESSION_CHANGE, event, 0);
}

void BroadcastPower(WPARAM event) {
    for (HWND window : ProgramTopLevelWindows())
        if (IsWindow(window)) SendMessageW(window, WM_POWERBROADCAST, event, 0);
}

}  // namespace

BOOL WINAPI WTSRegisterSessionNotification(HWND window, DWORD flags) {
    (void)kRegistered;
    if (FindProgramWindow(window) == nullptr || (flags != NOTIFY_FOR_THIS_SESSION && flags != NOTIFY_FOR_ALL_SESSIONS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto& registered = Sessions().registered;
    if (std::find(registered.begin(), registered.end(), window) == registered.end()) registered.push_back(window);
    return TRUE;
}

BOOL WINAPI WTSUnRegisterSessionNotification(HWND window) {
    auto& registered = Sessions().registered;
    auto found = std::find(registered.begin(), registered.end(), window);
    if (found == registered.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    registered.erase(found);
    return TRUE;
}

namespace simdesk {

void LockAndUnlockSession() {
    TellRegisteredWindows(WTS_SESSION_LOCK);
    TellRegisteredWindows(WTS_SESSION_UNLOCK);
}

void ReconnectSession(bool remote) {
    TellRegisteredWindows(WTS_CONSOLE_DISCONNECT);
    TellRegisteredWindows(remote ? WTS_REMOTE_CONNECT : WTS_CONSOLE_CONNECT);
}

void SleepAndWake(bool wokenByUser) {
    BroadcastPower(PBT_APMSUSPEND);
    BroadcastPower(PBT_APMRESUMEAUTOMATIC);
    if (wokenByUser) BroadcastPower(PBT_APMRESUMESUSPEND);
}

int SessionNotificationWindows() {
    return static_cast<int>(Sessions().registered.size());
}

}  // namespace simdesk
