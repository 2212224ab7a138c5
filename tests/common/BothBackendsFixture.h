// The settings store on each of its backends: suites that run one table of
// cases against the registry and against an INI file derive from this.
#pragma once

#include "common/StorageTestSupport.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>

namespace storage_test {

enum class Backend { Registry, Ini };

// A store of each backend under the suites' own key and INI file, both
// cleared before and after each test.
class BothBackendsTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        RemoveTestKey();
        place.Remove();
        registryStore.SetRoot(WString(kTestRoot));
        iniStore.SetProgramNames(WString(TEXT("VintraStorageTestsFirm")), WString(TEXT("Shared")));
        iniStore.SetIniFileName(WString(TEXT("settings.ini")));
    }
    void TearDown() override {
        RemoveTestKey();
        place.Remove();
    }

    bool OnRegistry() const { return GetParam() == Backend::Registry; }
    SettingsStore& Store() { return OnRegistry() ? registryStore : iniStore; }

    SettingsStore registryStore{true};
    SettingsStore iniStore{false};
    IniPlace place{TEXT("VintraStorageTestsFirm"), TEXT("Shared"), TEXT("settings.ini")};
};

// The name each instantiation's tests carry.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& backend) {
    return backend.param == Backend::Registry ? "Registry" : "Ini";
}

}  // namespace storage_test
