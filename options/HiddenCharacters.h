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

// In the order the stored set lists them. The VK_OEM_* keys are named by
// what they type on the US layout: 3 the key left of [1], 4 "[", 6 "]",
// 5 "\", 7 "'".
inline constexpr HiddenCharacter kHiddenCharacters[] = {
    {u'#', '3', true},           {u'$', '4', true},
    {u'^', '6', true},           {u'&', '7', true},
    {u'<', VK_OEM_COMMA, true},  {u'>', VK_OEM_PERIOD, true},
    {u'~', VK_OEM_3, true},      {u'{', VK_OEM_4, true},
    {u'}', VK_OEM_6, true},      {u'|', VK_OEM_5, true},
    {u'`', VK_OEM_3, false},     {u'[', VK_OEM_4, false},
    {u']', VK_OEM_6, false},     {u'\'', VK_OEM_7, false},
};
inline constexpr int kHiddenCharacterCount = sizeof(kHiddenCharacters) / sizeof(kHiddenCharacters[0]);
inline constexpr HiddenCharacter kAtCharacter = {u'@', '2', true};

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
