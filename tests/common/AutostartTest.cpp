// Starting with Windows: the application object reads the autostart option
// from its shortcut in the user's real Startup folder and makes the folder
// follow the option. The suite runs under an application name of its own,
// so a real Vintra.lnk is never touched, and removes its shortcut after.
#include "app/InserterApp.h"
#include "app/Shortcut.h"
#include "common/ShortcutTestSupport.h"

#include <iterator>
#include <vector>

using namespace shortcut_test;

namespace {

class AutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedName = app().appName;
        app().appName = TEXT("VintraAutostartTest");
        WCHAR startup[MAX_PATH] = {};
        ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, startup)));
        shortcut = WString(startup) + TEXT("\\VintraAutostartTest.lnk");
        DeleteFileW(shortcut.Buffer());
    }
    void TearDown() override {
        DeleteFileW(shortcut.Buffer());
        EXPECT_FALSE(PathFileExistsW(shortcut.Buffer()));
        app().appName = savedName;
        app().autostart.Set(true);
    }

    static InserterApp& app() { return TheApp(); }
    bool ShortcutExists() const { return PathFileExistsW(shortcut.Buffer()) == TRUE; }

    WString savedName;
    WString shortcut;
};

TEST_F(AutostartTest, TurnedOnCreatesAShortcutThatStartsTheProgramInItsFolder) {
    app().autostart.Set(true);
    app().ApplyAutostart();
    ASSERT_TRUE(ShortcutExists());
    const LoadedShortcut loaded = LoadShortcut(shortcut);
    ASSERT_TRUE(SUCCEEDED(loaded.load));
    EXPECT_EQ(loaded.target, Text(ProgramPath().Buffer())) << Narrow(loaded.target);
    EXPECT_EQ(loaded.workingDirectory, Text(FolderOf(ProgramPath()).Buffer()));
    EXPECT_EQ(loaded.description, u"VintraAutostartTest");
    EXPECT_EQ(loaded.arguments, u"");
}

TEST_F(AutostartTest, TheOptionFollowsTheShortcutsExistence) {
    struct Step {
        const char* what;
        void (*act)(const WString& shortcut);
        bool expected;
    } steps[] = {
        {"no shortcut", [](const WString&) {}, false},
        {"the program made one", [](const WString&) {
             app().autostart.Set(true);
             app().ApplyAutostart();
         },
         true},
        {"the user deleted it", [](const WString& path) { DeleteFileW(path.Buffer()); }, false},
        {"the user put one back", [](const WString& path) {
             CreateShortcut(ProgramPath().Buffer(), path.Buffer(), TEXT("by hand"));
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(shortcut);
        app().autostart.Set(!step.expected);
        app().ReadAutostart();
        EXPECT_EQ(app().autostart.Get(), step.expected);
    }
}

TEST_F(AutostartTest, TurnedOffDeletesTheShortcutAndAMissingOneIsNoError) {
    app().autostart.Set(true);
    app().ApplyAutostart();
    ASSERT_TRUE(ShortcutExists());
    app().autostart.Set(false);
    app().ApplyAutostart();
    EXPECT_FALSE(ShortcutExists());
    app().ApplyAutostart();
    EXPECT_FALSE(ShortcutExists());
    EXPECT_FALSE(app().autostart.Get()) << "applying never changes the option";
}

// Task Manager's Startup tab turns a Startup-folder item off with a binary
// value named after the shortcut's file; the shortcut stays.
const WCHAR kApproval[] = TEXT("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder");
const WCHAR kEntry[] = TEXT("VintraAutostartTest.lnk");
// Another item's entry, which nothing of ours may touch.
const WCHAR kOther[] = TEXT("VintraAutostartTestOther.lnk");
constexpr BYTE kOn[12] = {0x02};
constexpr BYTE kOff[12] = {0x03, 0, 0, 0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x01};

// 12 bytes, as Windows writes them.
bool WriteEntry(LPCWSTR name, const BYTE* bytes) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kApproval, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const bool written = RegSetValueExW(key, name, 0, REG_BINARY, bytes, 12) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

// The entry's bytes; empty when there is none.
std::vector<BYTE> ReadEntry(LPCWSTR name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kApproval, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    BYTE bytes[64] = {};
    DWORD size = sizeof(bytes);
    DWORD type = 0;
    const bool read = RegQueryValueExW(key, name, nullptr, &type, bytes, &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return read ? std::vector<BYTE>(bytes, bytes + size) : std::vector<BYTE>{};
}

void RemoveEntries() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kApproval, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueW(key, kEntry);
    RegDeleteValueW(key, kOther);
    RegCloseKey(key);
}

class StartupApprovalTest : public AutostartTest {
protected:
    void SetUp() override {
        AutostartTest::SetUp();
        RemoveEntries();
        ASSERT_TRUE(WriteEntry(kOther, kOff));
    }
    void TearDown() override {
        EXPECT_EQ(ReadEntry(kOther), std::vector<BYTE>(std::begin(kOff), std::end(kOff))) << "another item's entry changed";
        RemoveEntries();
        AutostartTest::TearDown();
    }
};

TEST_F(StartupApprovalTest, TheBoxShowsWhatWindowsSays) {
    struct Case {
        const char* what;
        bool shortcut;
        const BYTE* entry;  // null: none
        bool shown;
    };
    const Case cases[] = {
        {"a shortcut, no entry", true, nullptr, true},
        {"a shortcut that Windows has on", true, kOn, true},
        {"a shortcut that Windows turned off", true, kOff, false},
        {"an entry that says on, no shortcut", false, kOn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveEntries();
        ASSERT_TRUE(WriteEntry(kOther, kOff));
        DeleteFileW(shortcut.Buffer());
        if (c.shortcut) {
            ASSERT_TRUE(SUCCEEDED(CreateShortcut(ProgramPath().Buffer(), shortcut.Buffer(), TEXT("x"))));
        }
        if (c.entry != nullptr) {
            ASSERT_TRUE(WriteEntry(kEntry, c.entry));
        }
        app().autostart.Set(!c.shown);
        app().ReadAutostart();
        EXPECT_EQ(app().autostart.Get(), c.shown);
    }
}

TEST_F(StartupApprovalTest, OkWithTheBoxTickedTurnsTheItemOnAgain) {
    ASSERT_TRUE(SUCCEEDED(CreateShortcut(ProgramPath().Buffer(), shortcut.Buffer(), TEXT("x"))));
    ASSERT_TRUE(WriteEntry(kEntry, kOff));
    app().autostart.Set(true);
    app().ApplyAutostart();
    EXPECT_TRUE(ShortcutExists());
    EXPECT_EQ(ReadEntry(kEntry), std::vector<BYTE>(std::begin(kOn), std::end(kOn)));
    app().ReadAutostart();
    EXPECT_TRUE(app().autostart.Get());
}

TEST_F(StartupApprovalTest, OkWithTheBoxTickedMakesNoEntryWhereThereIsNone) {
    app().autostart.Set(true);
    app().ApplyAutostart();
    EXPECT_TRUE(ShortcutExists());
    EXPECT_TRUE(ReadEntry(kEntry).empty());
}

TEST_F(StartupApprovalTest, OkWithTheBoxClearedRemovesTheShortcutAndTheEntry) {
    for (const BYTE* entry : {kOn, kOff}) {
        ASSERT_TRUE(SUCCEEDED(CreateShortcut(ProgramPath().Buffer(), shortcut.Buffer(), TEXT("x"))));
        ASSERT_TRUE(WriteEntry(kEntry, entry));
        app().autostart.Set(false);
        app().ApplyAutostart();
        EXPECT_FALSE(ShortcutExists());
        EXPECT_TRUE(ReadEntry(kEntry).empty());
    }
}

TEST_F(AutostartTest, TurnedOnAgainRewritesAShortcutMadeByHand) {
    ASSERT_TRUE(SUCCEEDED(CreateShortcut(TEXT("C:\\Elsewhere\\Other.exe"), shortcut.Buffer(), TEXT("by hand"))));
    app().autostart.Set(true);
    app().ApplyAutostart();
    const LoadedShortcut loaded = LoadShortcut(shortcut);
    EXPECT_EQ(loaded.target, Text(ProgramPath().Buffer()));
    EXPECT_EQ(loaded.description, u"VintraAutostartTest");
}

}  // namespace
