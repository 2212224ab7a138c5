#include "e2e/TrayUi.h"

#include "e2e/TestWindow.h"

#include <algorithm>

namespace {

const WCHAR kStandaloneTrayClass[] = L"__winex11_standalone_tray";
const WCHAR kTrayIconClass[] = L"__winex11_tray_icon";
const WCHAR kTooltipClass[] = L"tooltips_class32";
const WCHAR kPopupMenuClass[] = L"#32768";
constexpr UINT kTrayMessage = 40001;
constexpr DWORD kPollMs = 50;
constexpr DWORD kMenuWaitMs = 2000;

void Idle(DWORD milliseconds) {
    ReceivedInput ignored;
    PumpMessages(milliseconds, ignored);
}

bool HasClass(HWND window, LPCWSTR className) {
    WCHAR name[64] = {};
    GetClassNameW(window, name, 64);
    return lstrcmpW(name, className) == 0;
}

struct ClassSearch {
    LPCWSTR className;
    DWORD processId;  // 0: any process
    bool visibleOnly;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectByClass(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<ClassSearch*>(context);
    if (!HasClass(window, search->className)) return TRUE;
    if (search->visibleOnly && !IsWindowVisible(window)) return TRUE;
    if (search->processId != 0) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != search->processId) return TRUE;
    }
    search->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectAny(HWND window, LPARAM context) {
    reinterpret_cast<ClassSearch*>(context)->found.push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelOfClass(LPCWSTR className, DWORD processId, bool visibleOnly) {
    ClassSearch search{className, processId, visibleOnly, {}};
    EnumWindows(CollectByClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> ChildrenOfClass(HWND parent, LPCWSTR className) {
    ClassSearch search{className, 0, false, {}};
    EnumChildWindows(parent, CollectByClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring WindowTextOf(HWND window) {
    WCHAR text[256] = {};
    // WM_GETTEXT reads another process's window as the window itself answers.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &ignored);
    return text;
}

INPUT MouseEvent(DWORD flags, POINT point) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>(point.x * 65535 / (width > 1 ? width - 1 : 1));
    input.mi.dy = static_cast<LONG>(point.y * 65535 / (height > 1 ? height - 1 : 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

}  // namespace

std::vector<HWND> TrayIconWindows() {
    // Docked into the desktop's tray (a panel's), an icon window is a child
    // of the window Wine made for the panel; in Wine's own tray window, a
    // child of that; either way a descendant of some top-level window.
    std::vector<HWND> icons = TopLevelOfClass(kTrayIconClass, 0, false);
    ClassSearch topLevel{nullptr, 0, false, {}};
    EnumWindows(CollectAny, reinterpret_cast<LPARAM>(&topLevel));
    for (HWND window : topLevel.found)
        for (HWND icon : ChildrenOfClass(window, kTrayIconClass)) icons.push_back(icon);
    return icons;
}

HWND WaitForNewTrayIcon(const std::vector<HWND>& before, DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        for (HWND icon : TrayIconWindows())
            if (IsWindowVisible(icon) && std::find(before.begin(), before.end(), icon) == before.end()) return icon;
        if (GetTickCount64() >= end) return nullptr;
        Idle(kPollMs);
    }
}

std::string DescribeTrayIcons() {
    std::string text;
    for (HWND icon : TrayIconWindows()) {
        WCHAR parentClass[64] = {};
        GetClassNameW(GetAncestor(icon, GA_ROOT), parentClass, 64);
        RECT rect = {};
        GetWindowRect(icon, &rect);
        char line[160];
        wsprintfA(line, "%sicon %p%s at (%ld,%ld) in %ls", text.empty() ? "" : "; ", static_cast<void*>(icon),
                  (GetWindowLongW(icon, GWL_STYLE) & WS_VISIBLE) != 0 ? "" : " (hidden)", rect.left, rect.top,
                  GetAncestor(icon, GA_ROOT) == icon ? L"no tray window" : parentClass);
        text += line;
    }
    const bool standalone = !TopLevelOfClass(kStandaloneTrayClass, 0, false).empty();
    if (text.empty()) text = "no icon window";
    return text + (standalone ? " (Wine's own tray window is up)" : "");
}

std::wstring ReadableTrayTip(HWND icon) {
    if (icon == nullptr) return L"";
    std::wstring text = WindowTextOf(icon);
    if (!text.empty()) return text;
    // A tooltip answers WM_GETTEXT with the tip it shows: rest the pointer on
    // the icon until it does.
    MovePointerTo(CentreOf(icon));
    Idle(1500);
    DWORD trayProcess = 0;
    GetWindowThreadProcessId(icon, &trayProcess);
    for (HWND tooltip : TopLevelOfClass(kTooltipClass, trayProcess, false)) {
        text = WindowTextOf(tooltip);
        if (!text.empty()) break;
    }
    MovePointerTo(POINT{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) - 8});
    return text;
}

std::string TrayTarget::How() const {
    return icon != nullptr ? "a click on the tray icon" : "the callback message posted to the main window";
}

void ClickTray(const TrayTarget& tray, bool right) {
    if (tray.icon != nullptr && IsWindow(tray.icon)) {
        ClickAt(CentreOf(tray.icon), right);
    } else {
        const LPARAM down = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        const LPARAM up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        PostMessageW(tray.owner, kTrayMessage, 0, down);
        PostMessageW(tray.owner, kTrayMessage, 0, up);
    }
    Idle(200);
}

void ClickAt(POINT point, bool right) {
    INPUT events[3] = {
        MouseEvent(MOUSEEVENTF_MOVE, point),
        MouseEvent(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, point),
        MouseEvent(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, point),
    };
    SendInput(3, events, sizeof(INPUT));
}

void MovePointerTo(POINT point) {
    INPUT move = MouseEvent(MOUSEEVENTF_MOVE, point);
    SendInput(1, &move, sizeof(INPUT));
}

POINT CentreOf(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND WaitForPopupMenu(DWORD processId, DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        const std::vector<HWND> menus = TopLevelOfClass(kPopupMenuClass, processId, true);
        if (!menus.empty()) return menus.front();
        if (GetTickCount64() >= end) return nullptr;
        Idle(kPollMs);
    }
}

HWND OpenTrayMenu(const TrayTarget& tray, DWORD processId, bool* posted) {
    ClickTray(tray, true);
    HWND menu = WaitForPopupMenu(processId, kMenuWaitMs);
    if (posted != nullptr) *posted = tray.icon == nullptr;
    if (menu == nullptr && tray.icon != nullptr) {
        // Seen with Wine 8: after a real click on its tray icon, the owner's
        // TrackPopupMenuEx now and then returns 0 at once, and keeps doing so
        // for clicks that follow; the callback message posted to the owner
        // opens the menu every time.
        ClickTray(TrayTarget{nullptr, tray.owner}, true);
        menu = WaitForPopupMenu(processId, kMenuWaitMs);
        if (posted != nullptr) *posted = true;
    }
    if (menu == nullptr) return nullptr;
    // The menu opens at the pointer; a pointer resting on an entry would
    // select it. Moving away from the menu leaves no entry selected.
    RECT rect = {};
    GetWindowRect(menu, &rect);
    const LONG x = rect.right + 200 < GetSystemMetrics(SM_CXSCREEN) ? rect.right + 200 : rect.left - 200;
    const LONG y = rect.bottom + 200 < GetSystemMetrics(SM_CYSCREEN) ? rect.bottom + 200 : rect.top - 200;
    MovePointerTo(POINT{x, y});
    Idle(200);
    return menu;
}

void PostMenuKeys(HWND menu, std::initializer_list<WORD> keys) {
    for (WORD key : keys) {
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
        PostMessageW(menu, WM_KEYDOWN, key, scan | 1);
    }
    Idle(300);
}
