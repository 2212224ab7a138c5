// user32 and shcore: the screen's DPI as a per-monitor aware program sees
// it. The simulated desktop has one monitor, the primary one.
#pragma once

#include "simwin/Types.h"

DECLARE_HANDLE(HMONITOR);

#define USER_DEFAULT_SCREEN_DPI 96

#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002

// wParam: the new DPI in both words; lParam: the RECT the system suggests
// for the window at that DPI, in screen coordinates.
#define WM_DPICHANGED 0x02E0

typedef enum MONITOR_DPI_TYPE {
    MDT_EFFECTIVE_DPI = 0,
    MDT_ANGULAR_DPI = 1,
    MDT_RAW_DPI = 2,
    MDT_DEFAULT = MDT_EFFECTIVE_DPI
} MONITOR_DPI_TYPE;

HMONITOR WINAPI MonitorFromPoint(POINT point, DWORD flags);
HMONITOR WINAPI MonitorFromWindow(HWND window, DWORD flags);
HRESULT WINAPI GetDpiForMonitor(HMONITOR monitor, MONITOR_DPI_TYPE type, UINT* dpiX, UINT* dpiY);

// 0 for a window that does not exist.
UINT WINAPI GetDpiForWindow(HWND window);
// The DPI the session started with; GetSystemMetrics and
// SystemParametersInfoW answer for it.
UINT WINAPI GetDpiForSystem();
int WINAPI GetSystemMetricsForDpi(int index, UINT dpi);
BOOL WINAPI SystemParametersInfoForDpi(UINT action, UINT param, PVOID value, UINT winIni, UINT dpi);
