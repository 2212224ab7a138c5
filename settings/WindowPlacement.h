// Where a window was and whether it stayed on top, kept under a section of
// the settings store: "topmost" (1, present only for a topmost window) and
// "plmnt" (the WINDOWPLACEMENT block as GetWindowPlacement gives it). Beside
// them three small window functions the windows of the program share.
#pragma once

#include "Platform.h"
#include "settings/WString.h"

class SettingsStore;

bool SaveWindowPlacement(SettingsStore& store, HWND window, const WString& section);
// Applies a saved placement (its show command included) and a saved topmost
// state; never takes a topmost state away. The window comes back wholly on
// a monitor that exists now: where it was when it lay wholly on one. Without a readable placement the
// window is shown where it is and the result is false. A non-zero keepSize
// keeps the window's current size at the saved position.
bool RestoreWindowPlacement(SettingsStore& store, HWND window, const WString& section, int keepSize);

// Brings a minimised window back, maximised again if it was maximised before
// it was minimised; other windows are left alone. Always true.
bool RestoreFromMinimized(HWND window);
// Screen to client coordinates of the window, both corners; the result of
// the second conversion.
BOOL ScreenRectToClient(HWND window, RECT* rect);
// `rect` moved, keeping its size, just far enough to lie wholly on `area`;
// one larger than the area keeps its top-left corner on it.
RECT MovedOnto(const RECT& rect, const RECT& area);
