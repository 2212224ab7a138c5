// Control interface of the simulated desktop's menus: the popup menu the
// program shows, as the user sees it, and what the user does with it.
//
// A popup menu is shown while the program is inside TrackPopupMenuEx, whose
// modal loop runs the user's script (simdesk::Then) when idle. So a test
// acts on a menu from a scripted action:
//
//     simdesk::Then([] { simdesk::ChooseMenuItem("Выход"); });
//     ... the program calls TrackPopupMenuEx, which returns 2 ...
//
// A menu still shown when the script runs out is a stall: the test fails and
// the menu closes as if dismissed.
#pragma once

#include "simdesk/Gdi.h"

#include <string>
#include <vector>

namespace simdesk {

// One entry of the shown menu.
struct ShownMenuEntry {
    // What the entry shows: for an owner-drawn entry the last text its owner
    // drew into it (empty when it drew none), for a string entry its text
    // (UTF-8, '&' marks kept); empty for a separator.
    std::string text;
    // Where the entry lies in the menu's own picture (ReadShownMenu).
    RECT rect{};
    UINT command = 0;
    bool separator = false;
    bool ownerDrawn = false;
    bool selected = false;
    bool grayed = false;
    bool checked = false;
};

bool IsMenuShown();
// The entries of the shown menu from top to bottom; empty when none is shown.
std::vector<ShownMenuEntry> ShownMenuEntries();
// The shown menu's window ("#32768"), its place on the screen; null when none.
HWND ShownMenuWindow();

// The user moves the pointer onto the entry showing `text` (for a string
// entry its text without '&' marks): it becomes the selected entry and is
// drawn again. False when no menu is shown or no entry shows that text
// (separators never do).
bool HoverMenuItem(const std::string& text);
// The user clicks the entry showing `text`: the menu closes and the entry's
// command is the choice. False (the menu stays) when there is no such entry
// or it is grayed.
bool ChooseMenuItem(const std::string& text);
// The user clicks outside the menu: it closes without a choice, if its owner
// window was the foreground window when the menu opened. False when no menu
// is shown, or when it stays open because its owner was in the background.
bool DismissMenu();
// The shown menu's pixels, entries drawn as their owners or the desktop drew
// them; empty when no menu is shown.
BitmapPixels ReadShownMenu();

// Where the mouse pointer is (GetCursorPos); the centre of the screen on a
// fresh desktop.
void SetCursorPosition(int x, int y);

// Menus the program created and has not destroyed.
int LiveMenus();

}  // namespace simdesk
