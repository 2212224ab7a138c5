// Vintra's tray icon and tray menu seen from another process on Wine's
// desktop. Each icon is a window of Wine's: docked into the desktop's own
// tray (a panel's) where the display has one, else a child of a small tray
// window of Wine's own. A click on it with SendInput reaches the icon's owner
// as its callback message. Where no such icon window shows, the callback
// message is posted to the owner instead, as the icon would send it.
#pragma once

#include "Platform.h"

#include <initializer_list>
#include <string>
#include <vector>

// Wine's tray icon windows on the desktop now, visible or not.
std::vector<HWND> TrayIconWindows();
// A visible tray icon window not among `before`, waited for; null when none
// came.
HWND WaitForNewTrayIcon(const std::vector<HWND>& before, DWORD milliseconds);
// Every tray icon window with its state and place, for a failure's report.
std::string DescribeTrayIcons();
// Whatever the icon window tells another process about its tip: its window
// text, or the text of a tooltip window of the tray's process; empty when
// nothing is readable.
std::wstring ReadableTrayTip(HWND icon);

// The icon to click: Wine's icon window when there is one, else the owner
// window to post the callback message to.
struct TrayTarget {
    HWND icon = nullptr;
    HWND owner = nullptr;
    std::string How() const;
};
// A left or right click on the icon (button up last, as the shell reports it).
void ClickTray(const TrayTarget& tray, bool right);

// Mouse clicks and moves through SendInput at screen coordinates.
void ClickAt(POINT point, bool right);
void MovePointerTo(POINT point);
POINT CentreOf(HWND window);

// The visible popup menu window ("#32768") of the process, waited for.
HWND WaitForPopupMenu(DWORD processId, DWORD milliseconds);
// Opens the tray menu with a right click and moves the pointer off it, so
// that the keys start from no selected entry; null when no menu came.
// Where a real click opened none, the callback message is posted; `posted`
// tells whether the menu came that way.
HWND OpenTrayMenu(const TrayTarget& tray, DWORD processId, bool* posted = nullptr);
// Keys posted to the menu window (its loop takes them even when another
// window has the foreground).
void PostMenuKeys(HWND menu, std::initializer_list<WORD> keys);
