// user32 and shcore: the screen's DPI as a per-monitor aware program sees
// it, each monitor with its own.
#pragma once

#include "simwin/Monitors.h"

#define USER_DEFAULT_SCREEN_DPI 96

// wParam: the new DPI in both words; lParam: the RECT the system suggests
// for the window at that DPI, in screen coordinates.
#define WM_DPICHANGED 0x02E0

typedef enum MONITOR_DPI_TYPE {
    MDT_EFFECTIVE_DPI = 0,
    MDT_ANGULAR_DPI = 1,
    MDT_RAW_DPI = 2,
    MDT_DEFAULT = MDT_EFFECTIVE_DPI
} MONITOR_DPI_TYPE;

HRESULT WINAPI GetDpiForMonitor(HMONITOR monitor, MONITOR_DPI_TYPE type, UINT* dpiX, UINT* dpiY);

// The DPI of the window's monitor; 0 for a window that does not exist.
UINT WINAPI GetDpiForWindow(HWND window);
// The DPI the session started with; GetSystemMetrics and
// SystemParametersInfoW answer for it.
UINT WINAPI GetDpiForSystem();
int WINAPI GetSystemMetricsForDpi(int index, UINT dpi);
BOOL WINAPI SystemParametersInfoForDpi(UINT action, UINT param, PVOID value, UINT winIni, UINT dpi);
