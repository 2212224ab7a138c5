// user32: the display monitors. The primary one is the window manager's
// fixed screen at (0, 0) with no taskbar; a test may plug a second one in
// beside it and take it away again (simdesk::AttachSecondMonitor). The
// monitors belong to the machine, so a next run of the program finds them as
// they were.
//
// Which monitor answers follows "MonitorFromRect function" and
// "MonitorFromWindow function" (learn.microsoft.com): the one with the
// largest area of intersection, else what the flags ask for; a minimised
// window counts with the rectangle it had before it was minimised.
#include "MonitorState.h"
#include "StorageState.h"
#include "WindowManager.h"

#include "simdesk/Desktop.h"
#include "simdesk/Gdi.h"

#include <algorithm>
#include <cstdint>

namespace simdesk::detail {

namespace {

HMONITOR MonitorHandle(std::uintptr_t number) {
    return reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(0x10000) + number);
}

Monitor ThePrimary() {
    const RECT screen{0, 0, kScreenWidth, kScreenHeight};
    return Monitor{MonitorHandle(1), screen, screen, 0};
}

std::vector<Monitor>& Table() {
    static std::vector<Monitor> monitors{ThePrimary()};
    static const bool resetRegistered = (OnReset([] {
                                             if (!KeepingStorage()) monitors = {ThePrimary()};
                                         }),
                                         true);
    (void)resetRegistered;
    return monitors;
}

long long Overlap(const RECT& a, const RECT& b) {
    const long long width = static_cast<long long>(std::min(a.right, b.right)) - std::max(a.left, b.left);
    const long long height = static_cast<long long>(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The squared gap between two rectangles that do not meet.
long long Gap(const RECT& a, const RECT& b) {
    const long long dx = std::max({static_cast<long long>(a.left) - b.right, static_cast<long long>(b.left) - a.right, 0LL});
    const long long dy = std::max({static_cast<long long>(a.top) - b.bottom, static_cast<long long>(b.top) - a.bottom, 0LL});
    return dx * dx + dy * dy;
}

// An empty rectangle counts as the pixel at its top-left corner.
RECT AtLeastOnePixel(RECT rect) {
    if (rect.right <= rect.left) rect.right = rect.left + 1;
    if (rect.bottom <= rect.top) rect.bottom = rect.top + 1;
    return rect;
}

const Monitor* MostOverlapping(const RECT& rect) {
    const Monitor* best = nullptr;
    long long bestOverlap = 0;
    for (const Monitor& monitor : Table()) {
        const long long overlap = Overlap(rect, monitor.area);
        if (overlap > bestOverlap) {
            best = &monitor;
            bestOverlap = overlap;
        }
    }
    return best;
}

HMONITOR Choose(const RECT& given, DWORD flags) {
    const RECT rect = AtLeastOnePixel(given);
    if (const Monitor* monitor = MostOverlapping(rect)) return monitor->handle;
    if (flags == MONITOR_DEFAULTTONEAREST) return MonitorNearest(rect).handle;
    if (flags == MONITOR_DEFAULTTOPRIMARY) return PrimaryMonitor().handle;
    return nullptr;
}

// Where a top-level window counts: a minimised one where it will come back.
RECT BoundsOf(const Window& window) {
    if ((window.style & WS_MINIMIZE) != 0 && (window.style & WS_CHILD) == 0) return window.normalRect;
    RECT rect{};
    GetWindowRect(window.handle, &rect);
    return rect;
}

RECT Shifted(RECT rect, LONG dx, LONG dy) {
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// A window of a monitor that went away comes onto the primary monitor at the
// same place relative to the work area, moved in as far as needed. Where
// exactly the platform puts it is not documented; the program can only see
// that it is on a monitor that exists.
void MoveOntoPrimary(HWND handle, const Monitor& gone) {
    Window* window = FindWindow(handle);
    if (window == nullptr) return;
    const RECT& to = PrimaryMonitor().workArea;
    const LONG dx = to.left - gone.workArea.left;
    const LONG dy = to.top - gone.workArea.top;
    const bool minimized = (window->style & WS_MINIMIZE) != 0;
    const bool maximized = (window->style & WS_MAXIMIZE) != 0;
    if (minimized || maximized) window->normalRect = KeptInside(Shifted(window->normalRect, dx, dy), to);
    if (minimized) return;
    const RECT rect = maximized ? MaximizedRect(*window) : KeptInside(Shifted(window->rect, dx, dy), to);
    MoveWindowTo(handle, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// "WM_DISPLAYCHANGE message" (learn.microsoft.com): every top-level window
// hears that the display changed, with the depth and the primary's size.
void AnnounceDisplayChange() {
    const std::vector<HWND> windows = State().topLevel;
    for (HWND window : windows) {
        if (!IsWindow(window)) continue;
        SendMessageW(window, WM_DISPLAYCHANGE, static_cast<WPARAM>(ScreenBitsPerPixel()),
                     MAKELPARAM(kScreenWidth, kScreenHeight));
    }
}

}  // namespace

const std::vector<Monitor>& Monitors() {
    return Table();
}

const Monitor& PrimaryMonitor() {
    return Table().front();
}

const Monitor* FindMonitor(HMONITOR handle) {
    for (const Monitor& monitor : Table())
        if (monitor.handle == handle) return &monitor;
    return nullptr;
}

const Monitor& MonitorNearest(const RECT& given) {
    const RECT rect = AtLeastOnePixel(given);
    if (const Monitor* monitor = MostOverlapping(rect)) return *monitor;
    const Monitor* nearest = &PrimaryMonitor();
    for (const Monitor& monitor : Table())
        if (Gap(rect, monitor.area) < Gap(rect, nearest->area)) nearest = &monitor;
    return *nearest;
}

const Monitor& MonitorNearest(POINT point) {
    return MonitorNearest(RECT{point.x, point.y, point.x + 1, point.y + 1});
}

RECT VirtualScreen() {
    RECT around = PrimaryMonitor().area;
    for (const Monitor& monitor : Table()) {
        around.left = std::min(around.left, monitor.area.left);
        around.top = std::min(around.top, monitor.area.top);
        around.right = std::max(around.right, monitor.area.right);
        around.bottom = std::max(around.bottom, monitor.area.bottom);
    }
    return around;
}

RECT KeptInside(const RECT& rect, const RECT& area) {
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    const LONG left = std::clamp(rect.left, area.left, std::max(area.left, area.right - width));
    const LONG top = std::clamp(rect.top, area.top, std::max(area.top, area.bottom - height));
    return RECT{left, top, left + width, top + height};
}

}  // namespace simdesk::detail

using namespace simdesk::detail;

HMONITOR WINAPI MonitorFromPoint(POINT point, DWORD flags) {
    return Choose(RECT{point.x, point.y, point.x + 1, point.y + 1}, flags);
}

HMONITOR WINAPI MonitorFromRect(LPCRECT rect, DWORD flags) {
    if (rect == nullptr) return flags == MONITOR_DEFAULTTONULL ? nullptr : PrimaryMonitor().handle;
    return Choose(*rect, flags);
}

HMONITOR WINAPI MonitorFromWindow(HWND handle, DWORD flags) {
    const Window* window = FindWindow(handle);
    if (window == nullptr) return flags == MONITOR_DEFAULTTONULL ? nullptr : PrimaryMonitor().handle;
    return Choose(BoundsOf(*window), flags);
}

// "GetMonitorInfoW function" (learn.microsoft.com). Only the plain structure
// is declared here; the extended one with the device name is not, since
// nothing asks for it.
BOOL WINAPI GetMonitorInfoW(HMONITOR handle, LPMONITORINFO info) {
    if (info == nullptr || info->cbSize != sizeof(MONITORINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Monitor* monitor = FindMonitor(handle);
    if (monitor == nullptr) {
        SetLastError(ERROR_INVALID_MONITOR_HANDLE);
        return FALSE;
    }
    info->rcMonitor = monitor->area;
    info->rcWork = monitor->workArea;
    info->dwFlags = monitor == &PrimaryMonitor() ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

namespace simdesk {

void AttachSecondMonitor(const RECT& area, int taskbarHeight, UINT dpi) {
    auto& table = Table();
    RECT workArea = area;
    workArea.bottom = std::max(area.top, area.bottom - taskbarHeight);
    table.resize(1);
    table.push_back(Monitor{MonitorHandle(2), area, workArea, dpi});
    AnnounceDisplayChange();
}

void DetachSecondMonitor() {
    auto& table = Table();
    if (table.size() < 2) return;
    const Monitor gone = table[1];
    // Which windows lay on it is decided while it is still there.
    std::vector<HWND> onIt;
    for (HWND handle : State().topLevel) {
        const Window* window = FindWindow(handle);
        if (window != nullptr && MonitorNearest(BoundsOf(*window)).handle == gone.handle) onIt.push_back(handle);
    }
    table.resize(1);
    for (HWND handle : onIt) MoveOntoPrimary(handle, gone);
    AnnounceDisplayChange();
}

}  // namespace simdesk
