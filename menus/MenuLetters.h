// Typing an entry's first letter in an open menu picks the entry. Owner-drawn
// entries carry no text the system could search, so the owner answers for
// them (WM_MENUCHAR) with these rules.
#pragma once

#include "settings/WString.h"

// True when `typed` is the label's first letter in either case, or what a US
// layout types on the key that carries that Russian letter: a user who
// presses the key labelled "О" with the US layout active types "j".
bool TypedLetterStartsLabel(WCHAR typed, const WString& label);
