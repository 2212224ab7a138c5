// The third level of the application object: the notification-area settings
// and what the tray icon needs to know of the main window.
#pragma once

#include "app/SingleInstanceApp.h"

class TrayApp : public SingleInstanceApp {
public:
    TrayApp();
    ~TrayApp() override;

    bool InitInstance() override;
    // The window that owns the tray icon, its callback message and its icon.
    virtual HWND MainWindowHandle() = 0;
    virtual UINT TrayMessage() = 0;
    virtual int TrayIconId() = 0;

    // Adds the tray icon of `owner` with the program's tip ("name\n1.0 ver.").
    // The caller keeps the icon. False only without an owner: what the shell
    // answers is its own business, and the icon comes back when it restarts.
    bool AddTrayIcon(HWND owner, UINT callbackMessage, HICON icon, UINT iconId);

    CheckBoxOption minimizeToTray;
    CheckBoxOption hideInTray;
    CheckBoxOption keepInTray;
};
