// The tray icon's right-click menu: built anew for each showing, shown at the
// mouse pointer, and released as soon as the user has chosen or dismissed it.
#pragma once

#include "Platform.h"

// The menu's commands, as the main window's buttons send them where they
// have one.
inline constexpr UINT kCommandAbout = 1007;
inline constexpr UINT kCommandSettings = 1001;
inline constexpr UINT kCommandExit = IDCANCEL;

// Shows the menu for `owner` and posts it the chosen command. A click while
// the menu is already open is ignored: the open menu's entries must outlive
// its display.
void ShowTrayMenu(HWND owner);

// The owner's answer to WM_MENUCHAR while the tray menu is open: the entry
// whose first letter the user typed is chosen at once (MNC_EXECUTE with its
// position), as a mnemonic chooses an entry of a text menu; each entry has a
// letter of its own, so there is nothing to cycle through. Any other
// character, or another menu, is ignored as the system would.
LRESULT TrayMenuCharacter(WCHAR typed, HMENU menu);
