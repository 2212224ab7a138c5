#include "app/TrayMenu.h"

#include "app/MonitorDpi.h"
#include "menus/PopupMenu.h"

namespace {

const WCHAR kTrayMenuName[] = TEXT("TrayIcon");

struct Entry {
    LPCWSTR text;
    UINT command;
    UINT flags;
};

const Entry kEntries[] = {
    {TEXT("О программе..."), kCommandAbout, MF_OWNERDRAW},
    {TEXT("Настройки"), kCommandSettings, MF_OWNERDRAW},
    {TEXT("---"), 0, MF_SEPARATOR},
    {TEXT("Выход"), kCommandExit, MF_OWNERDRAW},
};

bool menuShown = false;

}  // namespace

void ShowTrayMenu(HWND owner) {
    if (menuShown) return;
    CreateNamedMenu(kTrayMenuName);
    if (PopupMenu* menu = FindNamedMenu(kTrayMenuName)) {
        POINT cursor = {};
        GetCursorPos(&cursor);
        // The menu opens at the cursor, on the monitor that shows it.
        menu->SetDpi(MonitorDpiAt(cursor));
        for (const Entry& entry : kEntries) menu->AddItem(entry.text, entry.command, entry.flags);
        menu->Rebuild();
        // Without this the menu stays open when the user clicks elsewhere.
        SetForegroundWindow(owner);
        menuShown = true;
        const int command = static_cast<int>(
            TrackPopupMenuEx(menu->MenuHandle(), TPM_RETURNCMD, cursor.x, cursor.y, owner, nullptr));
        menuShown = false;
        // The system's guidance for notification-icon menus: a message to
        // the owner right after the menu, else a later right click may open
        // a menu that closes at once, or none.
        PostMessageW(owner, WM_NULL, 0, 0);
        menu->ClearItems();
        if (command > 0) PostMessageW(owner, WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
    ReleaseNamedMenu(kTrayMenuName);
}

LRESULT TrayMenuCharacter(WCHAR typed, HMENU menu) {
    const PopupMenu* tray = menuShown ? FindNamedMenu(kTrayMenuName) : nullptr;
    if (tray == nullptr || tray->MenuHandle() != menu) return MAKELRESULT(0, MNC_IGNORE);
    const int position = tray->PositionOfTypedLetter(typed);
    if (position < 0) return MAKELRESULT(0, MNC_IGNORE);
    return MAKELRESULT(position, MNC_EXECUTE);
}
