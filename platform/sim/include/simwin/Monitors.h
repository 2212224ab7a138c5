// user32: the display monitors, each with its rectangle on the virtual
// screen and its work area (the part the taskbar leaves free).
#pragma once

#include "simwin/Types.h"

DECLARE_HANDLE(HMONITOR);

#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002

#define MONITORINFOF_PRIMARY 0x00000001

typedef struct tagMONITORINFO {
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
} MONITORINFO, *LPMONITORINFO;

// wParam: the screen's bits per pixel; lParam: the primary monitor's width
// (low word) and height (high word).
#define WM_DISPLAYCHANGE 0x007E

#define ERROR_INVALID_MONITOR_HANDLE 1461L

HMONITOR WINAPI MonitorFromPoint(POINT point, DWORD flags);
HMONITOR WINAPI MonitorFromRect(LPCRECT rect, DWORD flags);
HMONITOR WINAPI MonitorFromWindow(HWND window, DWORD flags);
BOOL WINAPI GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info);
