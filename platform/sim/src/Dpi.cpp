// The screen's DPI for a per-monitor aware program, as the program's
// manifest declares it to be. One monitor: the DPI the session started with
// (the system DPI) and the monitor's current DPI are the same until the user
// changes the display's scale while the program runs; the system DPI then
// stays as it was, as it does on the platform until the next sign-in.
#include "DpiState.h"
#include "State.h"
#include "WindowManager.h"

#include "simdesk/Desktop.h"

#include <cstdint>

namespace simdesk::detail {

namespace {

struct DpiState {
    UINT system = USER_DEFAULT_SCREEN_DPI;
    UINT monitor = USER_DEFAULT_SCREEN_DPI;
};

DpiState& Dpi() {
    static DpiState state;
    static const bool resetRegistered = (OnReset([] { state = DpiState{}; }), true);
    (void)resetRegistered;
    return state;
}

HMONITOR MonitorHandle() {
    return reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(0x10001));
}

bool OnScreen(POINT point) {
    return point.x >= 0 && point.y >= 0 && point.x < kScreenWidth && point.y < kScreenHeight;
}

}  // namespace

UINT SystemDpi() {
    return Dpi().system;
}

int ScaleToDpi(int pixelsAt96, UINT dpi) {
    return MulDiv(pixelsAt96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

}  // namespace simdesk::detail

using namespace simdesk::detail;

HMONITOR WINAPI MonitorFromPoint(POINT point, DWORD flags) {
    if (!OnScreen(point) && flags == MONITOR_DEFAULTTONULL) return nullptr;
    return MonitorHandle();
}

HMONITOR WINAPI MonitorFromWindow(HWND window, DWORD flags) {
    if (!IsWindow(window) && flags == MONITOR_DEFAULTTONULL) return nullptr;
    return MonitorHandle();
}

HRESULT WINAPI GetDpiForMonitor(HMONITOR monitor, MONITOR_DPI_TYPE, UINT* dpiX, UINT* dpiY) {
    if (monitor != MonitorHandle() || dpiX == nullptr || dpiY == nullptr) return E_INVALIDARG;
    *dpiX = Dpi().monitor;
    *dpiY = Dpi().monitor;
    return S_OK;
}

UINT WINAPI GetDpiForWindow(HWND window) {
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return Dpi().monitor;
}

UINT WINAPI GetDpiForSystem() {
    return Dpi().system;
}

namespace simdesk {

void SetDisplayDpi(UINT dpi) {
    Dpi() = DpiState{dpi, dpi};
}

void ChangeDisplayDpi(UINT dpi) {
    const UINT before = Dpi().monitor;
    Dpi().monitor = dpi;
    if (before == dpi) return;
    for (HWND window : ProgramTopLevelWindows()) {
        RECT now{};
        if (!IsWindow(window) || !GetWindowRect(window, &now)) continue;
        // The platform suggests the window's size at the new scale, where it
        // is. Nothing here lays a dialog out again at the new scale: the
        // program cannot tell such a dialog from one drawn at the old size.
        RECT suggested = now;
        suggested.right = now.left + MulDiv(now.right - now.left, static_cast<int>(dpi), static_cast<int>(before));
        suggested.bottom = now.top + MulDiv(now.bottom - now.top, static_cast<int>(dpi), static_cast<int>(before));
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
}

}  // namespace simdesk
