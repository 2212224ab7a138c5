// Where a dialog of the program opens. Its template places it relative to
// its owner, the main window; a main window hidden in the tray sits at the
// system's parking place for minimised windows, which would put the dialog
// in a corner of the screen or off it.
#pragma once

#include "Platform.h"

// Centres `dialog` on the work area of the monitor under the pointer when its
// owner is hidden, minimised or missing; otherwise moves it only as far as
// needed to lie wholly on the work area of the owner's monitor. For
// OnInitDialog, before the dialog is shown.
void PlaceOnWorkArea(HWND dialog);
