// What Windows says of a Startup-folder item. Task Manager's Startup tab and
// Settings > Apps > Startup turn such an item off without touching the
// shortcut: they write a binary value named after the shortcut's file under
// the key StartupApproved\StartupFolder of HKCU\...\CurrentVersion\Explorer,
// whose first byte is even while the item is on and odd once the user turned
// it off. No other value of that key is touched here.
#pragma once

#include "settings/WString.h"

// True only where an entry says the item is off.
bool StartupItemTurnedOff(const WString& shortcutFileName);
// An existing entry is marked on again; none is made where there is none
// (Windows takes an item without one as on).
void TurnStartupItemOn(const WString& shortcutFileName);
// The item's entry goes with its shortcut.
void ForgetStartupItem(const WString& shortcutFileName);
