#include "options/HiddenCharactersOption.h"

#include "options/StoredNumber.h"
#include "settings/SettingsStore.h"

bool HiddenCharactersStorage::Load(SettingsStore* store, const WString& section) {
    if (store == nullptr) return false;
    // Empty, not null, so a backend that fills it in place gets a buffer.
    WString text = TEXT("");
    if (store->ReadString(section, key, text)) current = ParseHiddenCharacters(text.Buffer());
    return true;
}

bool HiddenCharactersStorage::Save(SettingsStore* store, const WString& section) {
    if (store == nullptr) return false;
    if (current == 0) return DeleteStoredValue(store, section, key);
    return store->WriteString(section, key, FormatHiddenCharacters(current));
}
