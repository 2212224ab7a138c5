// Typing into the driver's own focused window and seeing what arrives, with
// the focus moves that let Vintra's focus hook see that window.
#pragma once

#include "e2e/TestWindow.h"

#include <initializer_list>

// The focus goes to the decoy, then to the target, so that Vintra's focus
// hook sees the target take it.
bool FocusTarget(TestWindow& decoy, TestWindow& target);

// Presses the keys (then releases them) and collects what reaches the
// driver's windows.
ReceivedInput Type(std::initializer_list<WORD> keys);

// Wine raises no focus events for other processes' hooks until the desktop
// has seen input after the hook was installed: a plain [2] goes first, and
// must arrive as one key-down.
bool WakeFocusEvents(TestWindow& decoy, TestWindow& target);

// What the combination gives in the focused target. When Vintra is expected
// to insert a character, a focus move is retried while nothing typed or
// posted arrives (the focus hook hears of focus changes only when Vintra's
// thread next waits).
ReceivedInput TypeCombination(std::initializer_list<WORD> keys, TestWindow& decoy, TestWindow& target,
                              bool expectInserted);

// Presses the keys one SendInput at a time, as a person types them, with a
// moment between; then releases them in reverse order the same way. Also
// measures, in microseconds, the time from the last key-down to the first
// '@' at the driver's window (-1 when none came).
struct TypedCombination {
    ReceivedInput received;
    long long atMicroseconds = -1;
};
TypedCombination TypeStepwise(std::initializer_list<WORD> keys);
