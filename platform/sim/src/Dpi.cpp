// The screen's DPI for a per-monitor aware program, as the program's
// manifest declares it to be. The DPI the session started with (the system
// DPI) and the primary monitor's current DPI are the same until the user
// changes the primary's scale while the program runs; the system DPI then
// stays as it was, as it does on the platform until the next sign-in. A
// second monitor has the primary's DPI unless the test gave it its own.
#include "DpiState.h"
#include "MonitorState.h"
#include "State.h"
#include "WindowManager.h"

#include "simdesk/Desktop.h"

#include <utility>
#include <vector>

namespace simdesk::detail {

namespace {

struct DpiState {
    UINT system = USER_DEFAULT_SCREEN_DPI;
    UINT primary = USER_DEFAULT_SCREEN_DPI;
};

DpiState& Dpi() {
    static DpiState state;
    static const bool resetRegistered = (OnReset([] { state = DpiState{}; }), true);
    (void)resetRegistered;
    return state;
}

UINT DpiOf(const Monitor& monitor) {
    return monitor.dpi != 0 ? monitor.dpi : Dpi().primary;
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

HRESULT WINAPI GetDpiForMonitor(HMONITOR handle, MONITOR_DPI_TYPE, UINT* dpiX, UINT* dpiY) {
    const Monitor* monitor = FindMonitor(handle);
    if (monitor == nullptr || dpiX == nullptr || dpiY == nullptr) return E_INVALIDARG;
    *dpiX = DpiOf(*monitor);
    *dpiY = DpiOf(*monitor);
    return S_OK;
}

UINT WINAPI GetDpiForWindow(HWND window) {
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const Monitor* monitor = FindMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    return DpiOf(monitor != nullptr ? *monitor : PrimaryMonitor());
}

UINT WINAPI GetDpiForSystem() {
    return Dpi().system;
}

namespace simdesk {

void SetDisplayDpi(UINT dpi) {
    Dpi() = DpiState{dpi, dpi};
}

void ChangeDisplayDpi(UINT dpi) {
    std::vector<std::pair<HWND, UINT>> before;
    for (HWND window : ProgramTopLevelWindows()) before.emplace_back(window, GetDpiForWindow(window));
    Dpi().primary = dpi;
    // Windows on a monitor whose scale changed hear of it.
    for (const auto& [window, was] : before) {
        RECT now{};
        if (!IsWindow(window) || GetDpiForWindow(window) == was || !GetWindowRect(window, &now)) continue;
        // The platform suggests the window's size at the new scale, where it
        // is. Nothing here lays a dialog out again at the new scale: the
        // program cannot tell such a dialog from one drawn at the old size.
        RECT suggested = now;
        suggested.right = now.left + MulDiv(now.right - now.left, static_cast<int>(dpi), static_cast<int>(was));
        suggested.bottom = now.top + MulDiv(now.bottom - now.top, static_cast<int>(dpi), static_cast<int>(was));
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
}

}  // namespace simdesk
