// "Запускать при старте Windows" as Windows shows it: Task Manager turns the
// Startup-folder item off while the program runs, the settings then show the
// box clear, and OK with it ticked turns the item on again; OK with it clear
// removes the shortcut and the entry, and no other item's entry changes.
#include "app/ProgramEntry.h"
#include "simdesk/Storage.h"
#include "simdesk/User.h"
#include "support/ProgramFixture.h"

#include <vector>

namespace {

constexpr int kAutostartBox = 1003;
const std::u16string kApproval = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";
const std::vector<BYTE> kOn = {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::vector<BYTE> kOff = {0x03, 0, 0, 0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x01};

HWND MainWindow() {
    return simdesk::FindWindowByTitle("Vintra Light");
}

HWND GeneralPage() {
    HWND settings = simdesk::FindWindowByTitle("Настройки");
    return GetParent(simdesk::FindControl(settings, "Запускать при старте Windows"));
}

std::vector<BYTE> Entry(const std::u16string& name) {
    DWORD type = 0;
    std::vector<BYTE> bytes;
    return simdesk::GetRegistryValue(kApproval, name, type, bytes) ? bytes : std::vector<BYTE>{};
}

bool ShortcutExists() {
    return simdesk::FileExists(simdesk::StartupFolder() + u"\\Vintra.lnk");
}

using StartupApprovalStory = ProgramTest;

TEST_F(StartupApprovalStory, TheSettingsFollowWhatWindowsSays) {
    simdesk::SetRegistryValue(kApproval, u"Other.lnk", REG_BINARY, kOff);
    UINT shownAfterTurnedOff = 99;
    bool shortcutAfterTick = false;
    std::vector<BYTE> entryAfterTick, entryAfterClear;
    bool shortcutAfterClear = true;
    // Ticked with OK: the program makes its shortcut.
    simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), "Настройки...")); });
    simdesk::Then([] {
        ASSERT_TRUE(simdesk::ClickTab(simdesk::FindWindowByTitle("Настройки"), 1002, "Общие"));
        ASSERT_TRUE(simdesk::Tick(GeneralPage(), kAutostartBox, BST_CHECKED));
        simdesk::PressEnter();
    });
    // Task Manager turns the item off; the settings show the box clear.
    simdesk::Then([] {
        ASSERT_TRUE(ShortcutExists());
        simdesk::SetRegistryValue(kApproval, u"Vintra.lnk", REG_BINARY, kOff);
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Настройки..."));
    });
    simdesk::Then([&] {
        ASSERT_TRUE(simdesk::ClickTab(simdesk::FindWindowByTitle("Настройки"), 1002, "Общие"));
        shownAfterTurnedOff = simdesk::CheckState(GeneralPage(), kAutostartBox);
        ASSERT_TRUE(simdesk::Tick(GeneralPage(), kAutostartBox, BST_CHECKED));
        simdesk::PressEnter();
    });
    simdesk::Then([&] {
        shortcutAfterTick = ShortcutExists();
        entryAfterTick = Entry(u"Vintra.lnk");
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Настройки..."));
    });
    simdesk::Then([] {
        ASSERT_TRUE(simdesk::ClickTab(simdesk::FindWindowByTitle("Настройки"), 1002, "Общие"));
        ASSERT_TRUE(simdesk::Tick(GeneralPage(), kAutostartBox, BST_UNCHECKED));
        simdesk::PressEnter();
    });
    simdesk::Then([&] {
        shortcutAfterClear = ShortcutExists();
        entryAfterClear = Entry(u"Vintra.lnk");
        ASSERT_TRUE(simdesk::Click(MainWindow(), IDCANCEL));
    });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    EXPECT_EQ(shownAfterTurnedOff, static_cast<UINT>(BST_UNCHECKED)) << "the box showed a stale tick";
    EXPECT_TRUE(shortcutAfterTick);
    EXPECT_EQ(entryAfterTick, kOn) << "the item is on again where Windows looks";
    EXPECT_FALSE(shortcutAfterClear);
    EXPECT_TRUE(entryAfterClear.empty()) << "the entry went with the shortcut";
    EXPECT_EQ(Entry(u"Other.lnk"), kOff) << "another item's entry changed";
}

}  // namespace
