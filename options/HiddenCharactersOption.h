// "Chars": which of the hidden characters the user enabled, stored as the
// characters themselves in the table's order ("#$&"). No character enabled
// is the default and keeps nothing in the store. In the settings it is the
// row of boxes on the page "Символы", one per character in the table's order.
#pragma once

#include "options/BoundKinds.h"
#include "options/HiddenCharacters.h"
#include "options/Option.h"
#include "options/OptionValue.h"

class HiddenCharactersStorage : public OptionValue<HiddenCharacterSet>, public Option {
public:
    // A missing or unreadable value keeps the set held; characters the table
    // does not have, and repeats, are ignored.
    bool Load(SettingsStore* store, const WString& section) override;
    // The canonical text, or the value removed when the set is empty.
    bool Save(SettingsStore* store, const WString& section) override;
};

class HiddenCharactersOption : public BoundCheckBoxSet<HiddenCharactersStorage, kHiddenCharacterCount> {};
