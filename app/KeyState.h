// The key state as the keyboard hook reads it.
#pragma once

#include "Platform.h"

// Down when bit 0x80 of GetKeyState is set: inside a low-level hook the
// modifiers pressed before the current event count.
inline bool IsKeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x80) != 0;
}
