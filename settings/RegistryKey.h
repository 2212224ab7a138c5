// A key of HKEY_CURRENT_USER held for one operation; closed on every way out.
#pragma once

#include "Platform.h"
#include "settings/WString.h"

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey() {
        if (key != nullptr) RegCloseKey(key);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Missing keys along the path are created.
    bool Create(const WString& path) {
        if (path.Buffer() == nullptr) return false;
        return RegCreateKeyExW(HKEY_CURRENT_USER, path.Buffer(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                               nullptr, &key, nullptr) == ERROR_SUCCESS;
    }
    bool Open(const WString& path, REGSAM access = KEY_READ) {
        if (path.Buffer() == nullptr) return false;
        return RegOpenKeyExW(HKEY_CURRENT_USER, path.Buffer(), 0, access, &key) == ERROR_SUCCESS;
    }
    HKEY get() const { return key; }

private:
    HKEY key = nullptr;
};
