#include "app/MonitorDpi.h"

#include "dialogs/SystemLibrary.h"

namespace {

// The system DPI where the monitor's cannot be had (no shcore.dll).
UINT DpiOf(HMONITOR monitor) {
    const SystemLibrary shcore(TEXT("shcore.dll"));
    const auto dpiForMonitor = shcore.Get<decltype(&GetDpiForMonitor)>("GetDpiForMonitor");
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (monitor == nullptr || dpiForMonitor == nullptr ||
        FAILED(dpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0) {
        return GetDpiForSystem();
    }
    return dpiX;
}

}  // namespace

UINT MonitorDpiAt(POINT point) {
    return DpiOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

UINT PrimaryMonitorDpi() {
    // The primary monitor is the one whose top-left corner is (0, 0).
    return DpiOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}
