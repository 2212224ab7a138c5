// The main window going into the tray and back, the tray icon's menu, the
// About and settings dialogs opened from it, and the window's state at
// start-up, played against the program in this process.
#include "app/InserterApp.h"
#include "app/MainDialog.h"
#include "app/ProgramEntry.h"
#include "scenario/Story.h"
#include "stories/StoredValues.h"

#include <string>

namespace {

constexpr int kSettingsButton = 1001;
constexpr int kAboutVersion = 1001;
constexpr int kWinRadio = 1004;
constexpr int kAltRadio = 1005;

HWND MainWindow() {
    return story::FindProgramWindow(u"Vintra Light", u"#32770");
}

// The tray icon exists exactly when the shell lets its owner modify it.
bool TrayIconShown() {
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof(data);
    data.hWnd = MainWindow();
    data.uID = 0;
    return data.hWnd != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// What the shell sends the icon's owner when the user clicks the icon.
void ClickTrayIcon(UINT mouseMessage) {
    SendMessageW(MainWindow(), kTrayMessage, 0, mouseMessage);
}

// For a failure's message: the foreground window's class, and whose it is.
std::string DescribeForeground() {
    HWND front = GetForegroundWindow();
    if (front == nullptr) return "none";
    WCHAR name[64] = {};
    GetClassNameW(front, name, 64);
    DWORD process = 0;
    GetWindowThreadProcessId(front, &process);
    std::string text = "a window of class ";
    for (const WCHAR* at = name; *at != 0; ++at) text += *at < 0x80 ? static_cast<char>(*at) : '?';
    return text + (process == GetCurrentProcessId() ? " of this process" : " of another process");
}

void QuitConfirmed() {
    story::Then([] { story::Click(MainWindow(), IDCANCEL); });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });
}

class TrayStory : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The first start was done long ago: no agreement.
        ASSERT_TRUE(StoreText(u"Options\\Windows\\Main", u"CloseMinimize", u"0"));
    }
    void Store(const char16_t* key, const char16_t* value) {
        ASSERT_TRUE(StoreText(u"Options\\Common", key, value));
    }
};

TEST_F(TrayStory, HideGoesToTheTrayAndALeftClickOnTheIconBringsTheWindowBack) {
    struct Case {
        const char* name;
        const char16_t* keepInTray;
        bool iconAfterRestore;
    };
    const Case cases[] = {
        {"KeepInTray 1 keeps the icon", u"1", true},
        {"KeepInTray 0 removes it", u"0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartProgram();
        Store(u"KeepInTray", c.keepInTray);
        // "MinimizeToTray" off: "Скрыть" goes to the tray all the same.
        Store(u"MinimizeToTray", u"0");
        bool hidden = false, iconWhileHidden = false, shownAgain = false, iconAfter = true, inFront = false;
        story::Then([] {
            ASSERT_NE(MainWindow(), nullptr);
            EXPECT_FALSE(TrayIconShown()) << "no icon while the window is shown";
            story::Click(MainWindow(), IDOK);
        });
        // The user looks for the icon before clicking it. Meanwhile a window
        // manager gives the focus the hidden window had to another window
        // (under Wine with a panel, the icon's own); a click within
        // milliseconds of the hide would race that, and the late focus change
        // would take the foreground from the window the click brought back.
        story::Pause();
        story::Then([&] {
            hidden = !IsWindowVisible(MainWindow());
            iconWhileHidden = TrayIconShown();
            ClickTrayIcon(WM_LBUTTONUP);
            shownAgain = IsWindowVisible(MainWindow()) && !IsIconic(MainWindow());
            iconAfter = TrayIconShown();
        });
        // Read once the window manager has had its say: the focus of the
        // hide and of the show arrive as events of their own, after the
        // loop has gone idle, the last word being the window just shown.
        story::PauseUntil([] { return GetForegroundWindow() == MainWindow(); });
        std::string front;
        story::Then([&] {
            inFront = GetForegroundWindow() == MainWindow();
            front = DescribeForeground();
        });
        QuitConfirmed();

        EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

        EXPECT_TRUE(hidden);
        EXPECT_TRUE(iconWhileHidden);
        EXPECT_TRUE(shownAgain);
        EXPECT_TRUE(inFront) << "in front: " << front;
        EXPECT_EQ(iconAfter, c.iconAfterRestore);
    }
}

// Restoring the window takes the icon away (KeepInTray off), but first
// handles what is queued. A "Скрыть" waiting there puts the window back into
// the tray, and its icon must stay: a hidden window without an icon could
// never be brought back.
TEST_F(TrayStory, AHideWaitingWhenTheWindowComesBackKeepsItsIcon) {
    Store(u"KeepInTray", u"0");
    bool hidden = false, icon = false;
    story::Then([] { story::Click(MainWindow(), IDOK); });
    story::Then([&] {
        PostMessageW(MainWindow(), WM_COMMAND, IDOK, 0);
        ClickTrayIcon(WM_LBUTTONUP);
        hidden = !IsWindowVisible(MainWindow());
        icon = TrayIconShown();
    });
    QuitConfirmed();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(hidden);
    EXPECT_TRUE(icon);
}

// A quit already queued when the icon is taken away still ends the program.
TEST_F(TrayStory, AQuitWaitingWhenTheIconGoesStillEndsTheProgram) {
    Store(u"KeepInTray", u"0");
    story::Then([] { story::Click(MainWindow(), IDOK); });
    story::Then([] {
        PostQuitMessage(0);
        ClickTrayIcon(WM_LBUTTONUP);
    });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(story::Done());
    EXPECT_TRUE(IsWindowVisible(MainWindow()));
    DestroyWindow(MainWindow());
}

TEST_F(TrayStory, MinimisingFollowsMinimizeToTray) {
    struct Case {
        const char* name;
        const char16_t* minimizeToTray;
        bool hidden;
        bool icon;
    };
    const Case cases[] = {
        {"into the tray", u"1", true, true},
        {"onto the taskbar", u"0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartProgram();
        Store(u"MinimizeToTray", c.minimizeToTray);
        bool visible = true, iconic = false, icon = false;
        story::Then([] { SendMessageW(MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0); });
        story::Then([&] {
            visible = IsWindowVisible(MainWindow()) != FALSE;
            iconic = IsIconic(MainWindow()) != FALSE;
            icon = TrayIconShown();
        });
        QuitConfirmed();

        EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

        EXPECT_EQ(visible, !c.hidden);
        EXPECT_TRUE(iconic);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST_F(TrayStory, TheCloseBoxAsksLikeQuitAndTheIconIsGoneAfterTheExit) {
    story::Then([] { story::Click(MainWindow(), IDOK); });
    story::Then([] { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); });
    std::u16string question;
    story::Then([&] {
        question = story::MessageBoxText(u"Vintra");
        story::AnswerMessageBox(u"Vintra", IDCANCEL);
    });
    bool stillRunning = false;
    story::Then([&] {
        stillRunning = MainWindow() != nullptr && TrayIconShown();
        PostMessageW(MainWindow(), WM_CLOSE, 0, 0);
    });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_EQ(question, u"Выйти?");
    EXPECT_TRUE(stillRunning) << "Cancel leaves the window in the tray";
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_TRUE(StoredBytes(u"Options\\Windows\\Main", u"plmnt").has_value());
}

TEST_F(TrayStory, TheTrayMenuOffersAboutSettingsAndExit) {
    std::u16string aboutCaption, aboutVersion, settingsCaption, exitQuestion;
    bool menuShown = false, nothingAfterEsc = false;
    const auto rightClick = [] { ClickTrayIcon(WM_RBUTTONUP); };
    // Esc: the menu closes and nothing opens.
    story::InMenu(rightClick, [&] {
        menuShown = story::ShownMenu() != nullptr;
        story::DismissMenu();
    });
    story::Then([&] {
        nothingAfterEsc = story::ShownMenu() == nullptr && IsWindowEnabled(MainWindow()) &&
                          story::FindProgramWindow(u"О программе...") == nullptr;
    });
    // The first entry: About.
    story::InMenu(rightClick, [] { story::ChooseMenuEntry(1); });
    story::Then([&] {
        HWND about = story::FindProgramWindow(u"О программе...", u"#32770");
        ASSERT_NE(about, nullptr);
        aboutCaption = story::TextOf(about);
        aboutVersion = story::ControlText(about, kAboutVersion);
        story::Click(about, IDOK);
    });
    // The second: Settings.
    story::InMenu(rightClick, [] { story::ChooseMenuEntry(2); });
    story::Then([&] {
        HWND settings = story::FindProgramWindow(u"Настройки", u"#32770");
        ASSERT_NE(settings, nullptr);
        settingsCaption = story::TextOf(settings);
        story::Click(settings, IDCANCEL);
    });
    // Past the separator: Exit, which asks first.
    story::InMenu(rightClick, [] { story::ChooseMenuEntry(3); });
    story::Then([&] {
        exitQuestion = story::MessageBoxText(u"Vintra");
        story::AnswerMessageBox(u"Vintra", IDOK);
    });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(menuShown);
    EXPECT_TRUE(nothingAfterEsc);
    EXPECT_EQ(aboutCaption, u"О программе...");
    EXPECT_EQ(aboutVersion, u"Vintra, 1.0");
    EXPECT_EQ(settingsCaption, u"Настройки");
    EXPECT_EQ(exitQuestion, u"Выйти?");
    EXPECT_EQ(MainWindow(), nullptr);
}

// The settings dialog's page "Программа": the one with the Russian-layout box.
HWND ProgramPage() {
    HWND settings = story::FindProgramWindow(u"Настройки", u"#32770");
    if (settings == nullptr) return nullptr;
    for (HWND child = GetWindow(settings, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, 1006) != nullptr) return child;
    return nullptr;
}

TEST_F(TrayStory, TheCombinationChangesOnOkAtOnceAndCancelLeavesIt) {
    int modeAfterCancel = -1, modeAfterOk = -1, optionAfterCancel = -1;
    // Cancel after choosing [Alt]: nothing changes.
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Then([] { story::Click(ProgramPage(), kAltRadio); });
    story::Then([] { story::Click(story::FindProgramWindow(u"Настройки", u"#32770"), IDCANCEL); });
    story::Then([&] {
        modeAfterCancel = TheApp().hotKeyMode;
        optionAfterCancel = TheApp().hotKey2.GetValue();
        story::Click(MainWindow(), kSettingsButton);
    });
    // OK after choosing [Alt]: the hook takes it without a restart.
    story::Then([] {
        EXPECT_EQ(IsDlgButtonChecked(ProgramPage(), kWinRadio), UINT{BST_CHECKED});
        story::Click(ProgramPage(), kAltRadio);
    });
    story::Then([] { story::Click(story::FindProgramWindow(u"Настройки", u"#32770"), IDOK); });
    std::optional<std::u16string> storedBeforeExit;
    story::Then([&] {
        modeAfterOk = TheApp().hotKeyMode;
        storedBeforeExit = StoredText(u"Options\\Common", u"HotKey2");
    });
    QuitConfirmed();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_EQ(modeAfterCancel, 0);
    EXPECT_EQ(optionAfterCancel, 0);
    EXPECT_EQ(modeAfterOk, 1);
    EXPECT_FALSE(storedBeforeExit.has_value()) << "options reach the store only at exit";
    EXPECT_EQ(StoredText(u"Options\\Common", u"HotKey2"), u"1");
}

TEST_F(TrayStory, AShellThatStartsAgainGetsTheIconBack) {
    bool iconBack = false, noIconWhileShown = true;
    story::Then([] { story::Click(MainWindow(), IDOK); });
    story::Then([&] {
        // The shell's taskbar is made anew: its icons are gone and every
        // top-level window hears of it.
        NOTIFYICONDATAW data = {};
        data.cbSize = sizeof(data);
        data.hWnd = MainWindow();
        Shell_NotifyIconW(NIM_DELETE, &data);
        SendMessageW(MainWindow(), RegisterWindowMessageW(TEXT("TaskbarCreated")), 0, 0);
        iconBack = TrayIconShown();
        ClickTrayIcon(WM_LBUTTONUP);
    });
    story::Then([&] {
        // KeepInTray is on by default: the icon stays; a window that never
        // went to the tray adds none.
        NOTIFYICONDATAW data = {};
        data.cbSize = sizeof(data);
        data.hWnd = MainWindow();
        Shell_NotifyIconW(NIM_DELETE, &data);
        SendMessageW(MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        SendMessageW(MainWindow(), kTrayMessage, 0, WM_LBUTTONUP);
    });
    story::Then([&] {
        TheApp().keepInTray.Set(false);
        SendMessageW(MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ClickTrayIcon(WM_LBUTTONUP);
    });
    story::Then([&] {
        SendMessageW(MainWindow(), RegisterWindowMessageW(TEXT("TaskbarCreated")), 0, 0);
        noIconWhileShown = !TrayIconShown();
    });
    QuitConfirmed();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(iconBack);
    EXPECT_TRUE(noIconWhileShown);
}

TEST_F(TrayStory, TheStartUpStateFollowsStartMinimize) {
    struct Case {
        const char* name;
        const char16_t* startMinimize;
        const char16_t* minimizeToTray;
        bool savedMinimised;
        bool visible;
        bool iconic;
        bool icon;
    };
    const Case cases[] = {
        {"0 restores a window saved minimised, in front", u"0", u"0", true, true, false, false},
        // The placement puts it into the tray first; KeepInTray keeps the icon.
        {"0 restores a window saved minimised into the tray", u"0", u"1", true, true, false, true},
        {"1 with MinimizeToTray starts in the tray", u"1", u"1", false, false, true, true},
        {"1 without MinimizeToTray starts on the taskbar", u"1", u"0", false, true, true, false},
        {"2 as the placement says: normal", u"2", u"1", false, true, false, false},
        {"2 as the placement says: minimised, into the tray", u"2", u"1", true, false, true, true},
        {"out of range behaves like 2", u"7", u"1", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartProgram();
        Store(u"MinimizeToTray", c.minimizeToTray);
        if (c.savedMinimised) {
            // A first run leaves its placement minimised.
            Store(u"StartMinimize", u"2");
            Store(u"MinimizeToTray", u"0");
            story::Then([] { SendMessageW(MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0); });
            QuitConfirmed();
            ASSERT_EQ(RunProgram(TheApp()), kExitNormal);
            RestartProgram();
            Store(u"MinimizeToTray", c.minimizeToTray);
        }
        Store(u"StartMinimize", c.startMinimize);
        bool visible = false, iconic = false, icon = false, inFront = false;
        // The user looks before clicking; a restore within milliseconds of
        // the start's minimise would race the window manager's answer to it.
        story::Pause();
        story::Then([&] {
            visible = IsWindowVisible(MainWindow()) != FALSE;
            iconic = IsIconic(MainWindow()) != FALSE;
            icon = TrayIconShown();
            inFront = GetForegroundWindow() == MainWindow();
            ClickTrayIcon(WM_LBUTTONUP);
        });
        QuitConfirmed();

        EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(iconic, c.iconic);
        EXPECT_EQ(icon, c.icon);
        // Where an icon came, Wine's shell shows its own tray window a moment
        // later, from another process, and that may take the foreground.
        if (c.startMinimize[0] == u'0' && !c.icon) {
            EXPECT_TRUE(inFront);
        }
    }
}

}  // namespace
