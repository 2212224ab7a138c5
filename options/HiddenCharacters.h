// The ASCII characters the Russian layout has no key for, and the keys the
// US layout types them with. The combination is the chosen modifier
// ([Left Win] or [Alt]) and those keys; "@" is always on, the others only
// when the user enables them.
#pragma once

#include "Platform.h"
#include "settings/WString.h"

#include <cstdint>

struct HiddenCharacter {
    WCHAR character;
    BYTE virtualKey;
    bool shift;
};

// In the order the stored set lists them. VK_OEM_* are the US layout's keys:
// 0xC0 the key left of [1], 0xDB "[", 0xDD "]", 0xDC "\", 0xDE "'",
// 0xBC ",", 0xBE ".".
inline constexpr HiddenCharacter kHiddenCharacters[] = {
    {u'#', 0x33, true}, {u'$', 0x34, true}, {u'^', 0x36, true}, {u'&', 0x37, true},
    {u'<', 0xBC, true}, {u'>', 0xBE, true}, {u'~', 0xC0, true}, {u'{', 0xDB, true},
    {u'}', 0xDD, true}, {u'|', 0xDC, true}, {u'`', 0xC0, false}, {u'[', 0xDB, false},
    {u']', 0xDD, false}, {u'\'', 0xDE, false},
};
inline constexpr int kHiddenCharacterCount = sizeof(kHiddenCharacters) / sizeof(kHiddenCharacters[0]);
inline constexpr HiddenCharacter kAtCharacter = {u'@', 0x32, true};

// Bit i stands for kHiddenCharacters[i].
using HiddenCharacterSet = std::uint32_t;

// Characters not in the table are ignored, and so are repeats.
HiddenCharacterSet ParseHiddenCharacters(LPCWSTR text);
// The set's characters in the table's order; empty (not null) for no character.
WString FormatHiddenCharacters(HiddenCharacterSet set);

// What the keyboard hook looks up by virtual key: the character a key types
// with [Shift] and without it (0 where it types none). Rebuilt whenever the
// set changes, so the hook's first test stays one lookup.
struct HiddenKey {
    WCHAR shifted;
    WCHAR plain;
};
struct HiddenKeyTable {
    HiddenKey keys[256];
};
// "@" and the set's characters.
void BuildHiddenKeyTable(HiddenCharacterSet set, HiddenKeyTable& table);
