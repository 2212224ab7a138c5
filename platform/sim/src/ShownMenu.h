// Internals of the shown popup menu that its parts share: the loop
// (MenuTracking.cpp), its picture (MenuDrawing.cpp) and the user's side
// (MenuUser.cpp).
#pragma once

#include "MenuState.h"

#include <string>
#include <vector>

namespace simdesk::detail {

struct Extent {
    LONG cx = 0;
    LONG cy = 0;
};

// The popup menu TrackPopupMenuEx shows.
struct Tracked {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    HWND window = nullptr;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    HFONT font = nullptr;
    HGDIOBJ previousFont = nullptr;
    std::vector<RECT> rects;
    // What each owner-drawn entry last drew into its rectangle.
    std::vector<std::u16string> drawn;
    int selected = -1;
    // The owner's window was the foreground window when the menu opened;
    // only then does a click elsewhere close the menu.
    bool ownerInForeground = false;
    bool ended = false;
    UINT chosen = 0;
};

// The menu being shown; null when none is, or once the user has chosen or
// dismissed it.
Tracked* ShownMenu();
int EntryCount(const Tracked& tracked);
// Moves the selection (-1: none), drawing the entries that change.
void SelectEntry(Tracked& tracked, int index);
// Chooses the entry, which ends the menu; false (the menu stays) for a
// separator or a grayed entry.
bool ChooseEntry(Tracked& tracked, int index);
// Ends the menu with `chosen` (0: dismissed).
void EndMenu(Tracked& tracked, UINT chosen);

// Measures and lays out the entries, opens the menu window at (x, y) kept
// on the screen and draws every entry; false when the menu went away while
// its owner measured it.
bool ShowMenu(Tracked& tracked, int x, int y);
void DrawEntry(Tracked& tracked, std::size_t index, UINT action);
// Gives back the menu's device context, font and bitmap.
void GiveSurfaceBack(Tracked& tracked);

// Where the mouse pointer is.
POINT& CursorPosition();

}  // namespace simdesk::detail
