// The simulated desktop's monitors, for the parts that place windows and
// menus on them.
#pragma once

#include "simwin/Win32.h"

#include <vector>

namespace simdesk::detail {

struct Monitor {
    HMONITOR handle = nullptr;
    RECT area{};
    RECT workArea{};
    // 0: the primary monitor's DPI, whatever it is.
    UINT dpi = 0;
};

// The primary monitor first.
const std::vector<Monitor>& Monitors();
const Monitor& PrimaryMonitor();
const Monitor* FindMonitor(HMONITOR handle);
// The monitor a rectangle lies on most, else the one nearest to it: where
// the platform puts what belongs to the rectangle.
const Monitor& MonitorNearest(const RECT& rect);
const Monitor& MonitorNearest(POINT point);
// The rectangle around every monitor.
RECT VirtualScreen();

// `rect` moved (its size kept) only as far as needed to lie wholly on
// `area`; one larger than the area keeps its top-left corner on it.
RECT KeptInside(const RECT& rect, const RECT& area);

}  // namespace simdesk::detail
