#include "dialogs/DialogPlacement.h"

#include "settings/WindowPlacement.h"

namespace {

// The monitor the user is looking at: the owner's, or, with the owner away
// (in the tray, say), the one under the pointer that chose the command.
// Without monitor information it is the primary monitor's.
bool WorkAreaFor(HWND owner, bool ownerAway, RECT& workArea) {
    POINT cursor{};
    HMONITOR monitor = nullptr;
    if (!ownerAway) monitor = MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST);
    else if (GetCursorPos(&cursor)) monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) {
        workArea = info.rcWork;
        return true;
    }
    return SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0) != FALSE;
}

}  // namespace

void PlaceOnWorkArea(HWND dialog) {
    RECT rect = {};
    if (!GetWindowRect(dialog, &rect)) return;
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    HWND owner = GetWindow(dialog, GW_OWNER);
    const bool ownerAway = owner == nullptr || !IsWindowVisible(owner) || IsIconic(owner);
    RECT workArea = {};
    if (!WorkAreaFor(owner, ownerAway, workArea)) return;
    RECT wanted = rect;
    if (ownerAway) {
        const LONG left = workArea.left + (workArea.right - workArea.left - width) / 2;
        const LONG top = workArea.top + (workArea.bottom - workArea.top - height) / 2;
        SetRect(&wanted, left, top, left + width, top + height);
    }
    const RECT placed = MovedOnto(wanted, workArea);
    if (placed.left != rect.left || placed.top != rect.top)
        SetWindowPos(dialog, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
