#include "app/StartupApproval.h"

#include "settings/RegistryKey.h"

namespace {

const WCHAR kApprovalKey[] = TEXT("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder");
// Windows writes 12 bytes: a state, then the time the item was turned off.
constexpr DWORD kEntryBytes = 12;
// The state Windows writes for an item turned on, the rest zero.
constexpr BYTE kTurnedOn = 0x02;

// The entry's bytes; false when there is none (or it is not a binary value
// of a size Windows writes).
bool ReadEntry(const RegistryKey& key, const WString& name, BYTE (&entry)[kEntryBytes], DWORD& size) {
    DWORD type = 0;
    size = kEntryBytes;
    if (RegQueryValueExW(key.get(), name.Buffer(), nullptr, &type, entry, &size) != ERROR_SUCCESS) return false;
    return type == REG_BINARY && size > 0;
}

}  // namespace

bool StartupItemTurnedOff(const WString& shortcutFileName) {
    RegistryKey key;
    if (!key.Open(WString(kApprovalKey))) return false;
    BYTE entry[kEntryBytes] = {};
    DWORD size = 0;
    return ReadEntry(key, shortcutFileName, entry, size) && (entry[0] & 1) != 0;
}

void TurnStartupItemOn(const WString& shortcutFileName) {
    RegistryKey key;
    if (!key.Open(WString(kApprovalKey), KEY_QUERY_VALUE | KEY_SET_VALUE)) return;
    BYTE entry[kEntryBytes] = {};
    DWORD size = 0;
    if (!ReadEntry(key, shortcutFileName, entry, size) || (entry[0] & 1) == 0) return;
    BYTE turnedOn[kEntryBytes] = {kTurnedOn};
    RegSetValueExW(key.get(), shortcutFileName.Buffer(), 0, REG_BINARY, turnedOn, size);
}

void ForgetStartupItem(const WString& shortcutFileName) {
    RegistryKey key;
    if (!key.Open(WString(kApprovalKey), KEY_SET_VALUE)) return;
    RegDeleteValueW(key.get(), shortcutFileName.Buffer());
}
