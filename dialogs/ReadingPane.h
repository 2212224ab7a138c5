// A read-only text box the user reads through from the keyboard: a tab stop
// that, reached with Tab (or given the focus back when its dialog is
// activated again), keeps its caret and scroll position. The dialog manager
// would select the whole text of an edit control instead, which reads as
// "all selected" to a screen reader and leaves the caret at the end.
#pragma once

#include "Platform.h"

// Takes over `edit`'s answer to WM_GETDLGCODE for the rest of its life.
void MakeReadingPane(HWND edit);
