#include "settings/WindowPlacement.h"

#include "settings/SettingsStore.h"

#include <algorithm>

// The stored block is the build's own structure; it is 44 bytes on both
// 32-bit and 64-bit Windows, so records move between them.
static_assert(sizeof(WINDOWPLACEMENT) == 44, "the stored placement block is 44 bytes");

namespace {

const WCHAR* const topmostKey = TEXT("topmost");
const WCHAR* const placementKey = TEXT("plmnt");

// The monitor a window was saved on may be gone (a laptop taken off its
// dock) or smaller now. The system moves only a window that would be wholly
// off the screen, and leaves one that hangs off an edge; so the saved
// rectangle is moved, keeping its size, just far enough to lie wholly on the
// work area of the monitor it overlaps most, or of the nearest one. A
// rectangle wholly on a work area stays where it was. The rectangle is in
// workspace coordinates, whose origin is the top-left corner of the work
// area: a taskbar along a monitor's top or left edge shifts them from
// screen coordinates.
void KeepOnAMonitor(RECT& normal) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(MonitorFromRect(&normal, MONITOR_DEFAULTTONEAREST), &info)) return;
    const LONG dx = info.rcWork.left - info.rcMonitor.left;
    const LONG dy = info.rcWork.top - info.rcMonitor.top;
    const RECT onScreen{normal.left + dx, normal.top + dy, normal.right + dx, normal.bottom + dy};
    const RECT moved = MovedOnto(onScreen, info.rcWork);
    SetRect(&normal, moved.left - dx, moved.top - dy, moved.right - dx, moved.bottom - dy);
}

}  // namespace

bool SaveWindowPlacement(SettingsStore& store, HWND window, const WString& section) {
    const bool topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    // A null text deletes the value: its mere presence means topmost.
    if (topmost) store.WriteInt(section, WString(topmostKey), 1);
    else store.WriteString(section, WString(topmostKey), WString());

    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(window, &placement);
    return store.WriteStruct(section, WString(placementKey), &placement, sizeof(placement));
}

bool RestoreWindowPlacement(SettingsStore& store, HWND window, const WString& section, int keepSize) {
    RECT current{};
    if (keepSize != 0) GetWindowRect(window, &current);

    WString topmost(TEXT(""));
    if (store.ReadString(section, WString(topmostKey), topmost))
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);

    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    // The store also fills a block from a shorter value, so a block is
    // taken only when it starts with the length GetWindowPlacement gave it:
    // anything else (a short block, another program's bytes) would place
    // the window from zeros and junk.
    if (!store.ReadStruct(section, WString(placementKey), &placement, sizeof(placement)) ||
        placement.length != sizeof(placement)) {
        ShowWindow(window, SW_SHOW);
        return false;
    }
    if (keepSize != 0) {
        RECT& normal = placement.rcNormalPosition;
        SetRect(&normal, normal.left, normal.top, normal.left + (current.right - current.left),
                normal.top + (current.bottom - current.top));
    }
    KeepOnAMonitor(placement.rcNormalPosition);
    SetWindowPlacement(window, &placement);
    return true;
}

bool RestoreFromMinimized(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(window, &placement);
    if (placement.showCmd == SW_SHOWMINIMIZED) ShowWindow(window, SW_RESTORE);
    else if (placement.showCmd == SW_SHOWMAXIMIZED) ShowWindow(window, SW_SHOWMAXIMIZED);
    return true;
}

BOOL ScreenRectToClient(HWND window, RECT* rect) {
    if (rect == nullptr) return FALSE;
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ScreenToClient(window, &topLeft);
    const BOOL converted = ScreenToClient(window, &bottomRight);
    SetRect(rect, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    return converted;
}

RECT MovedOnto(const RECT& rect, const RECT& area) {
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    const LONG left = std::clamp(rect.left, area.left, std::max(area.left, area.right - width));
    const LONG top = std::clamp(rect.top, area.top, std::max(area.top, area.bottom - height));
    return RECT{left, top, left + width, top + height};
}
