// user32: window placement (GetWindowPlacement, SetWindowPlacement): the show
// state with the normal, minimised and maximised positions.
#include "MonitorState.h"
#include "WindowManager.h"

using namespace simdesk::detail;

BOOL WINAPI GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement) {
    Window* window = FindWindow(handle);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (placement == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool minimized = (window->style & WS_MINIMIZE) != 0;
    const bool maximized = (window->style & WS_MAXIMIZE) != 0;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = minimized && window->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    placement->showCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = window->minPosition;
    placement->ptMaxPosition = window->maxPosition;
    // Every simulated work area starts at its monitor's top-left corner (a
    // taskbar only along the bottom edge), so workspace coordinates are
    // screen coordinates.
    placement->rcNormalPosition = minimized || maximized ? window->normalRect : window->rect;
    return TRUE;
}

BOOL WINAPI SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement) {
    Window* window = FindWindow(handle);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Setting checks the length; getting only fills it in.
    if (placement == nullptr || placement->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if ((placement->flags & WPF_SETMINPOSITION) != 0) window->minPosition = placement->ptMinPosition;
    window->maxPosition = placement->ptMaxPosition;
    // A position wholly off every monitor (one that is gone) is brought onto
    // the nearest work area, keeping the size: "SetWindowPlacement function"
    // (learn.microsoft.com) says the system adjusts a window that would be
    // completely off the screen. One still partly on a monitor stays.
    RECT normal = placement->rcNormalPosition;
    if (MonitorFromRect(&normal, MONITOR_DEFAULTTONULL) == nullptr)
        normal = KeptInside(normal, MonitorNearest(normal).workArea);
    window->normalRect = normal;
    const bool minimized = (window->style & WS_MINIMIZE) != 0;
    const bool maximized = (window->style & WS_MAXIMIZE) != 0;
    if (!minimized && !maximized) {
        MoveWindowTo(handle, nullptr, normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        window = FindWindow(handle);
        if (window == nullptr) return FALSE;
    }
    ShowWindow(handle, static_cast<int>(placement->showCmd));
    window = FindWindow(handle);
    if (window == nullptr) return FALSE;
    // A window minimised from here comes back maximised when the flag says so.
    if ((window->style & WS_MINIMIZE) != 0 && (placement->flags & WPF_RESTORETOMAXIMIZED) != 0)
        window->restoreToMaximized = true;
    return TRUE;
}
