// The keyboard hook that Windows takes away: a thread that answers too
// slowly loses its low-level hook without a word, and the program puts it
// in again after the moments that follow such a loss (an unlock, a
// reconnection, a resume). Played with the program's own message loop.
#include "app/ProgramEntry.h"
#include "simdesk/Desktop.h"
#include "simdesk/Storage.h"
#include "simdesk/User.h"
#include "support/ProgramFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr WPARAM kAt = 0x40;

HWND MainWindow() {
    return simdesk::FindWindowByTitle("Vintra Light");
}

void TypeTheCombination() {
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, '2'});
}

void QuitWithTheButton() {
    simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), IDCANCEL)); });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });
}

class HookRecoveryStory : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Russian, where the [2] that gets through types '"'.
        editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
        editorWindow = simdesk::OpenWindow(editor, "Editor");
    }

    int Ats() const { return simdesk::CountReceived(editorWindow, WM_CHAR, kAt); }
    int TwoKeyDowns() const {
        return simdesk::CountReceived(editorWindow, WM_KEYDOWN, '2') +
               simdesk::CountReceived(editorWindow, WM_SYSKEYDOWN, '2');
    }

    simdesk::OtherProgram editor;
    HWND editorWindow = nullptr;
};

// What the user sees at each step: "@"s at the editor, [2]s that reached it
// as plain keys, and the low-level hooks in place.
struct Seen {
    int ats = 0;
    int twoKeys = 0;
    int hooks = 0;
};

TEST_F(HookRecoveryStory, AStallDropsTheHookAndEachRecoveryEventBringsItBack) {
    struct Case {
        const char* what;
        std::function<void()> recovery;
    };
    const Case cases[] = {
        {"the user unlocks the workstation", [] { simdesk::LockAndUnlockSession(); }},
        {"the user switches back at the console", [] { simdesk::ReconnectSession(false); }},
        {"the user connects remotely", [] { simdesk::ReconnectSession(true); }},
        {"the user wakes the computer", [] { simdesk::SleepAndWake(true); }},
        {"the computer wakes on its own", [] { simdesk::SleepAndWake(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simdesk::Reset();
        RestartProgramObject();
        MarkStartedBefore();
        // Russian, where the [2] that gets through types '"'.
        editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
        editorWindow = simdesk::OpenWindow(editor, "Editor");
        std::vector<Seen> seen;
        const auto look = [&] { seen.push_back({Ats(), TwoKeyDowns(), simdesk::KeyboardHookCount()}); };

        simdesk::Then([&] {
            simdesk::Focus(editorWindow);
            TypeTheCombination();
            look();
        });
        // A key comes while the program's thread is held up for 5 s, far
        // past the system's timeout: the hook is gone, that key and every
        // later one reach the editor as they were typed.
        simdesk::Then([&] {
            simdesk::KeepProgramBusy(5000);
            TypeTheCombination();
            look();
        });
        simdesk::Then([&] {
            TypeTheCombination();
            look();
        });
        simdesk::Then([&] {
            c.recovery();
            TypeTheCombination();
            TypeTheCombination();
            look();
        });
        QuitWithTheButton();

        EXPECT_EQ(RunProgram(app()), kExitNormal);

        ASSERT_EQ(seen.size(), 4u);
        EXPECT_EQ(seen[0].ats, 1);
        EXPECT_EQ(seen[0].hooks, 1);
        EXPECT_EQ(seen[1].ats, 1) << "no @ from a dropped hook";
        EXPECT_EQ(seen[1].twoKeys, 1);
        EXPECT_EQ(seen[1].hooks, 0);
        EXPECT_EQ(seen[2].ats, 1);
        EXPECT_EQ(seen[2].twoKeys, 2);
        EXPECT_EQ(seen[3].ats, 3) << "one @ for each combination";
        EXPECT_EQ(seen[3].twoKeys, 2);
        EXPECT_EQ(seen[3].hooks, 1);
        EXPECT_EQ(simdesk::KeyboardHookCount(), 0) << "the hook outlived the program";
        EXPECT_EQ(simdesk::SessionNotificationWindows(), 0) << "the main window did not unregister";
    }
}

TEST_F(HookRecoveryStory, ReinstallingAWorkingHookLeavesOneAndAShortWaitKeepsIt) {
    std::vector<Seen> seen;
    const auto look = [&] { seen.push_back({Ats(), TwoKeyDowns(), simdesk::KeyboardHookCount()}); };
    simdesk::Then([&] {
        simdesk::Focus(editorWindow);
        // Shorter than the timeout: the key waits, and the hook answers.
        simdesk::KeepProgramBusy(100);
        TypeTheCombination();
        look();
    });
    simdesk::Then([&] {
        simdesk::LockAndUnlockSession();
        simdesk::SleepAndWake(true);
        simdesk::ReconnectSession(true);
        TypeTheCombination();
        look();
    });
    QuitWithTheButton();

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].ats, 1);
    EXPECT_EQ(seen[0].hooks, 1);
    EXPECT_EQ(seen[1].ats, 2);
    EXPECT_EQ(seen[1].twoKeys, 0);
    EXPECT_EQ(seen[1].hooks, 1) << "a second hook beside the first";
}

// The system's timeout is the user's LowLevelHooksTimeout, at most 1000 ms.
TEST_F(HookRecoveryStory, TheTimeoutIsTheUsersSettingUpToOneSecond) {
    struct Case {
        const char* what;
        DWORD setting;  // 0: not set
        DWORD busy;
        bool dropped;
    };
    const Case cases[] = {
        {"not set: 250 ms is waited for", 0, 250, false},
        {"not set: 2 s is not", 0, 2000, true},
        {"5000 set: 900 ms is waited for", 5000, 900, false},
        {"5000 set: it counts as 1000, so 1500 ms is not", 5000, 1500, true},
        {"50 set: 100 ms is not waited for", 50, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simdesk::Reset();
        RestartProgramObject();
        MarkStartedBefore();
        if (c.setting != 0) {
            std::vector<BYTE> bytes(sizeof(DWORD));
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(c.setting >> (8 * i));
            simdesk::SetRegistryValue(u"Control Panel\\Desktop", u"LowLevelHooksTimeout", REG_DWORD, bytes);
        }
        // Russian, where the [2] that gets through types '"'.
        editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
        editorWindow = simdesk::OpenWindow(editor, "Editor");
        int hooks = -1;
        simdesk::Then([&] {
            simdesk::Focus(editorWindow);
            simdesk::KeepProgramBusy(c.busy);
            TypeTheCombination();
            hooks = simdesk::KeyboardHookCount();
        });
        QuitWithTheButton();

        EXPECT_EQ(RunProgram(app()), kExitNormal);

        EXPECT_EQ(hooks, c.dropped ? 0 : 1);
        EXPECT_EQ(Ats(), c.dropped ? 0 : 1);
    }
}

}  // namespace
