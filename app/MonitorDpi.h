// The DPI of the monitors, for what the program sizes itself outside its
// windows: the tray icon and the tray menu's entries.
#pragma once

#include "Platform.h"

// The monitor that shows the point, or the nearest one.
UINT MonitorDpiAt(POINT point);
// The notification area is on the primary monitor.
UINT PrimaryMonitorDpi();
