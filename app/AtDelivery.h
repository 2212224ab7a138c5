// How "@", or another hidden character, reaches the target window once its
// combination matched, and what the system sees of the keys meanwhile.
#pragma once

#include "Platform.h"

// Carried by every key event the program injects, so that its own hook lets
// them pass and judges only what others type.
inline constexpr ULONG_PTR kOwnInputMark = 0x56494E54;
// A virtual key assigned to nothing. It stands in for the swallowed key: the
// system has seen a key since the modifier went down, so releasing [Left Win]
// opens no Start menu, releasing [Alt] activates no menu bar, and [Alt]+[Shift]
// switches no input language.
inline constexpr WORD kNeutralKey = 0xE8;

// For the combination's key-down, whose key the hook swallows. A target in
// the foreground gets the character typed through the system's input queue, as the
// user's own keys arrive (windows that read only that queue, as the XAML
// ones do, drop a posted character); with [Alt] held, [Alt] is released
// around it, so that it comes as WM_CHAR, not as a menu key. Any other
// target, behind one of the program's own windows say, gets it posted.
void DeliverCharacter(HWND target, WCHAR character, bool altHeld);
