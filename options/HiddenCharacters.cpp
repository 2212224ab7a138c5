#include "options/HiddenCharacters.h"

namespace {

bool Contains(HiddenCharacterSet set, int index) {
    return (set & (HiddenCharacterSet{1} << index)) != 0;
}

void Place(const HiddenCharacter& entry, HiddenKeyTable& table) {
    HiddenKey& key = table.keys[entry.virtualKey];
    (entry.shift ? key.shifted : key.plain) = entry.character;
}

}  // namespace

HiddenCharacterSet ParseHiddenCharacters(LPCWSTR text) {
    HiddenCharacterSet set = 0;
    for (LPCWSTR at = text; at != nullptr && *at != 0; ++at)
        for (int i = 0; i < kHiddenCharacterCount; ++i)
            if (kHiddenCharacters[i].character == *at) set |= HiddenCharacterSet{1} << i;
    return set;
}

WString FormatHiddenCharacters(HiddenCharacterSet set) {
    WCHAR text[kHiddenCharacterCount + 1] = {};
    int length = 0;
    for (int i = 0; i < kHiddenCharacterCount; ++i)
        if (Contains(set, i)) text[length++] = kHiddenCharacters[i].character;
    return WString(text);
}

void BuildHiddenKeyTable(HiddenCharacterSet set, HiddenKeyTable& table) {
    table = HiddenKeyTable{};
    Place(kAtCharacter, table);
    for (int i = 0; i < kHiddenCharacterCount; ++i)
        if (Contains(set, i)) Place(kHiddenCharacters[i], table);
}
