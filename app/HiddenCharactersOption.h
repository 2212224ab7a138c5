// "Chars": which of the hidden characters the user enabled, stored as the
// characters themselves in the table's order ("#$&"). No character enabled
// is the default and keeps nothing in the store.
#pragma once

#include "app/HiddenCharacters.h"
#include "options/Option.h"
#include "options/OptionValue.h"

class HiddenCharactersOption : public OptionValue<HiddenCharacterSet>, public Option {
public:
    // A missing or unreadable value keeps the set held; characters the table
    // does not have, and repeats, are ignored.
    bool Load(SettingsStore* store, const WString& section) override;
    // The canonical text, or the value removed when the set is empty.
    bool Save(SettingsStore* store, const WString& section) override;
};
