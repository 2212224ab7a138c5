#include "app/MonitorDpi.h"

namespace {

UINT DpiOf(HMONITOR monitor) {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (monitor == nullptr || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0) {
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
