// More than one monitor: a dialog opens on the monitor the user is looking
// at, and the main window comes back on the monitor it was left on, or
// wholly on the screen when that monitor is gone. The stories that need a
// second monitor are skipped on a display with one. Wine shows two monitors
// on a nested X server with two screens side by side, e.g. `Xephyr
// +xinerama -screen 1280x1024+0+0 -screen 1024x768+1280+0` inside Xvfb, with
// "UseXRandR"="N" under HKCU\Software\Wine\X11 Driver so that Wine reads
// the screens from Xinerama.
#include "app/InserterApp.h"
#include "app/ProgramEntry.h"
#include "app/TrayMenu.h"
#include "scenario/Story.h"
#include "stories/ProgramWindows.h"
#include "stories/StoredValues.h"

namespace {

using namespace story_windows;

const char16_t* const kMainSection = u"Options\\Windows\\Main";

RECT WorkAreaOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

RECT PrimaryWorkArea() {
    return WorkAreaOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

// The rectangle around every monitor there is.
RECT VirtualScreen() {
    const LONG left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const LONG top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool WhollyOn(const RECT& rect, const RECT& area) {
    return rect.right > rect.left && rect.left >= area.left && rect.top >= area.top && rect.right <= area.right &&
           rect.bottom <= area.bottom;
}

// In the middle of the area, where a user looks, give or take rounding.
bool CentredOn(const RECT& rect, const RECT& area) {
    const LONG dx = (rect.left + rect.right) - (area.left + area.right);
    const LONG dy = (rect.top + rect.bottom) - (area.top + area.bottom);
    return WhollyOn(rect, area) && dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4;
}

POINT Middle(const RECT& area) {
    return POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

void MoveTo(HWND window, LONG left, LONG top) {
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// What the tray menu does for its entries: posts the command to the main
// window.
void ChooseInTrayMenu(UINT command) {
    PostMessageW(MainWindow(), WM_COMMAND, command, 0);
}

void ExitConfirmed() {
    story::Then([] { ChooseInTrayMenu(kCommandExit); });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });
}

// The settings opened and, once looked at, cancelled.
void OpenSettingsAndNote(RECT& seen) {
    story::Then([] { ChooseInTrayMenu(kCommandSettings); });
    story::Then([&seen] {
        seen = WindowRect(Settings());
        story::Click(Settings(), IDCANCEL);
    });
}

class MonitorStory : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The first start was done long ago: no agreement.
        ASSERT_TRUE(StoreText(kMainSection, u"CloseMinimize", u"0"));
    }
};

// A placement saved while another monitor was there (or with the window
// hanging off the edge) brings the window back wholly on the work area of a
// monitor there is; one wholly on a work area comes back where it was.
TEST_F(MonitorStory, TheMainWindowComesBackWhollyOnTheScreenWhereverItWasSaved) {
    const RECT screen = VirtualScreen();
    const RECT work = PrimaryWorkArea();
    struct Case {
        const char* what;
        LONG left;
        LONG top;
        bool staysPut;
    };
    const Case cases[] = {
        {"on a monitor right of every one, now gone", screen.right + 300, work.top + 100, false},
        {"on a monitor left of every one, now gone", screen.left - 900, work.top + 100, false},
        {"on a monitor below every one, now gone", work.left + 100, screen.bottom + 50, false},
        {"hanging off the right edge", screen.right - 60, work.top + 100, false},
        {"wholly on the work area", work.left + 100, work.top + 80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WINDOWPLACEMENT saved{};
        saved.length = sizeof(saved);
        saved.showCmd = SW_SHOWNORMAL;
        saved.rcNormalPosition = RECT{c.left, c.top, c.left + 300, c.top + 200};
        ASSERT_TRUE(StoreValue(kMainSection, u"plmnt", REG_SZ, &saved, sizeof(saved)));
        RECT shown{};
        const auto whollyOnAWorkArea = [](RECT rect) {
            return WhollyOn(rect, WorkAreaOf(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST)));
        };
        // Looked at once the window manager has had its say about the new
        // window: under Wine with openbox, in the first idle moment after
        // the start, the window placed at (100, 80) was once read at the
        // screen's corner, (-3, -22), in one run of a dozen.
        story::PauseUntil([&] {
            const RECT now = WindowRect(MainWindow());
            return whollyOnAWorkArea(now) && (!c.staysPut || (now.left == c.left && now.top == c.top));
        });
        story::Then([&] { shown = WindowRect(MainWindow()); });
        ExitConfirmed();

        ASSERT_EQ(RunProgram(TheApp()), kExitNormal);

        EXPECT_TRUE(whollyOnAWorkArea(shown));
        if (c.staysPut) {
            EXPECT_EQ(shown.left, c.left);
            EXPECT_EQ(shown.top, c.top);
        }
        RestartProgram();
    }
}

// The settings opened from the main window on the second monitor near its
// corner lie wholly on that monitor's work area, not pulled onto the
// primary monitor.
TEST_F(MonitorStory, ADialogOpenedFromTheMainWindowStaysOnItsMonitor) {
    RECT second{};
    if (!story::SecondMonitor(second)) GTEST_SKIP() << "the display has one monitor";
    RECT settings{};
    story::Then([&] {
        const RECT main = WindowRect(MainWindow());
        MoveTo(MainWindow(), second.right - (main.right - main.left) - 10, second.bottom - (main.bottom - main.top) - 10);
    });
    story::Pause();
    OpenSettingsAndNote(settings);
    ExitConfirmed();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(WhollyOn(settings, second));
}

// From the tray, the dialog opens in the middle of the monitor the pointer
// is on, whichever monitor the hidden main window was on.
TEST_F(MonitorStory, ADialogOpenedFromTheTrayOpensOnTheMonitorUnderThePointer) {
    RECT second{};
    if (!story::SecondMonitor(second)) GTEST_SKIP() << "the display has one monitor";
    const RECT primary = PrimaryWorkArea();
    struct Case {
        const char* what;
        RECT mainWindowOn;
        RECT pointerOn;
    };
    const Case cases[] = {
        {"pointer on the second monitor", primary, second},
        {"pointer on the primary monitor", second, primary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RECT settings{};
        story::Then([&] { MoveTo(MainWindow(), c.mainWindowOn.left + 50, c.mainWindowOn.top + 50); });
        story::Pause();
        story::Then([] { story::Click(MainWindow(), IDOK); });  // "Скрыть": into the tray
        story::Pause();
        story::Then([&] { story::MovePointerTo(Middle(c.pointerOn)); });
        OpenSettingsAndNote(settings);
        ExitConfirmed();

        ASSERT_EQ(RunProgram(TheApp()), kExitNormal);

        EXPECT_TRUE(CentredOn(settings, c.pointerOn));
        RestartProgram();
    }
}

// Left on the second monitor, the main window opens there at the next start.
TEST_F(MonitorStory, TheMainWindowLeftOnTheSecondMonitorComesBackThere) {
    RECT second{};
    if (!story::SecondMonitor(second)) GTEST_SKIP() << "the display has one monitor";
    const POINT left{second.left + 100, second.top + 80};
    story::Then([&] { MoveTo(MainWindow(), left.x, left.y); });
    story::Pause();
    ExitConfirmed();
    ASSERT_EQ(RunProgram(TheApp()), kExitNormal);
    RestartProgram();

    RECT shown{};
    story::Then([&] { shown = WindowRect(MainWindow()); });
    ExitConfirmed();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_EQ(shown.left, left.x);
    EXPECT_EQ(shown.top, left.y);
}

}  // namespace
