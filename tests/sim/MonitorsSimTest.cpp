// The simulated desktop with a second monitor: which monitor answers for a
// point, a rectangle and a window, what each reports, its DPI, and what
// unplugging it does to the windows on it; then the program's main window
// when that monitor goes away between runs or while it runs.
#include "app/ProgramEntry.h"
#include "common/WindowTestSupport.h"
#include "simdesk/Desktop.h"
#include "simdesk/Storage.h"
#include "simdesk/Tray.h"
#include "simdesk/User.h"
#include "support/DesktopFixture.h"
#include "support/ProgramFixture.h"

#include <cstdint>

namespace {

using winmgr_test::CreateTestWindow;
using winmgr_test::Log;

// Right of the primary monitor (1280 x 1024), smaller, with a taskbar.
constexpr RECT kSecondArea{1280, 0, 2304, 768};
constexpr RECT kSecondWork{1280, 0, 2304, 728};
constexpr RECT kPrimaryArea{0, 0, 1280, 1024};

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool WhollyOn(const RECT& rect, const RECT& area) {
    return rect.left >= area.left && rect.top >= area.top && rect.right <= area.right && rect.bottom <= area.bottom;
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

int DisplayChangesTo(HWND window) {
    int count = 0;
    for (const auto& received : Log())
        if (received.window == window && received.message == WM_DISPLAYCHANGE) ++count;
    return count;
}

class SecondMonitorTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        Log().clear();
        simdesk::AttachSecondMonitor(kSecondArea, 40);
        primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
        second = MonitorFromPoint(POINT{1300, 10}, MONITOR_DEFAULTTONULL);
    }

    HMONITOR primary = nullptr;
    HMONITOR second = nullptr;
};

TEST_F(SecondMonitorTest, PointsRectanglesAndWindowsBelongToTheMonitorTheyLieOnMost) {
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, primary);
    struct Case {
        const char* what;
        POINT point;
        DWORD flags;
        HMONITOR expected;
    };
    const Case points[] = {
        {"on the primary", {10, 10}, MONITOR_DEFAULTTONULL, primary},
        {"on the second", {2000, 700}, MONITOR_DEFAULTTONULL, second},
        {"off both, none asked", {2000, 900}, MONITOR_DEFAULTTONULL, nullptr},
        {"off both, the primary asked", {2000, 900}, MONITOR_DEFAULTTOPRIMARY, primary},
        {"off both, nearer the second", {2000, 900}, MONITOR_DEFAULTTONEAREST, second},
        {"off both, nearer the primary", {-50, 10}, MONITOR_DEFAULTTONEAREST, primary},
    };
    for (const Case& c : points) EXPECT_EQ(MonitorFromPoint(c.point, c.flags), c.expected) << c.what;

    const RECT mostlyOnSecond{1200, 0, 1400, 100};
    EXPECT_EQ(MonitorFromRect(&mostlyOnSecond, MONITOR_DEFAULTTONULL), second);
    const RECT offBoth{2400, 900, 2500, 1000};
    EXPECT_EQ(MonitorFromRect(&offBoth, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromRect(&offBoth, MONITOR_DEFAULTTONEAREST), second);

    HWND straddling = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 1200, 0, 200, 100);
    EXPECT_EQ(MonitorFromWindow(straddling, MONITOR_DEFAULTTONULL), second);
    // A minimised window counts where it will be restored, not where it is
    // parked.
    HWND minimised = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 1500, 100, 200, 100);
    ShowWindow(minimised, SW_MINIMIZE);
    EXPECT_EQ(MonitorFromWindow(minimised, MONITOR_DEFAULTTONULL), second);
}

TEST_F(SecondMonitorTest, EachMonitorReportsItsRectangleWorkAreaAndWhetherItIsThePrimary) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfoW(primary, &info));
    EXPECT_TRUE(Same(info.rcMonitor, kPrimaryArea));
    EXPECT_TRUE(Same(info.rcWork, kPrimaryArea));
    EXPECT_EQ(info.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));
    ASSERT_TRUE(GetMonitorInfoW(second, &info));
    EXPECT_TRUE(Same(info.rcMonitor, kSecondArea));
    EXPECT_TRUE(Same(info.rcWork, kSecondWork));
    EXPECT_EQ(info.dwFlags, 0u);

    info.cbSize = sizeof(info) + 4;
    EXPECT_FALSE(GetMonitorInfoW(second, &info)) << "a size the structure does not have";
    info.cbSize = sizeof(info);
    EXPECT_FALSE(GetMonitorInfoW(reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(0x4242)), &info));

    // The screen metrics and the work area speak of the primary monitor;
    // the virtual screen holds both.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
    EXPECT_TRUE(Same(workArea, kPrimaryArea));
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 2304);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1024);
}

TEST_F(SecondMonitorTest, EachMonitorHasItsDpiAndOnlyWindowsOnAChangedOneHearOfIt) {
    HWND onPrimary = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100);
    HWND onSecond = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 1500, 100, 200, 100);
    UINT dpiX = 0, dpiY = 0;
    ASSERT_EQ(GetDpiForMonitor(second, MDT_EFFECTIVE_DPI, &dpiX, &dpiY), S_OK);
    EXPECT_EQ(dpiX, 96u) << "the primary's, unless given its own";

    simdesk::AttachSecondMonitor(kSecondArea, 40, 144);
    ASSERT_EQ(GetDpiForMonitor(second, MDT_EFFECTIVE_DPI, &dpiX, &dpiY), S_OK);
    EXPECT_EQ(dpiX, 144u);
    EXPECT_EQ(GetDpiForWindow(onSecond), 144u);
    EXPECT_EQ(GetDpiForWindow(onPrimary), 96u);
    EXPECT_EQ(GetDpiForSystem(), 96u);

    // The test windows are not the program's: ChangeDisplayDpi speaks to the
    // program's windows only, so it is seen through GetDpiForWindow here.
    simdesk::ChangeDisplayDpi(120);
    EXPECT_EQ(GetDpiForWindow(onPrimary), 120u);
    EXPECT_EQ(GetDpiForWindow(onSecond), 144u);
}

TEST_F(SecondMonitorTest, UnpluggingItBringsItsWindowsOntoThePrimaryAndTellsEveryWindow) {
    HWND onPrimary = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100);
    HWND shown = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 2200, 600, 300, 200);
    HWND minimised = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 1500, 100, 200, 100);
    ShowWindow(minimised, SW_MINIMIZE);
    Log().clear();

    simdesk::DetachSecondMonitor();

    EXPECT_TRUE(Same(WindowRect(onPrimary), RECT{100, 100, 300, 200})) << "untouched";
    const RECT moved = WindowRect(shown);
    EXPECT_TRUE(WhollyOn(moved, kPrimaryArea));
    EXPECT_EQ(moved.right - moved.left, 300) << "its size kept";
    ShowWindow(minimised, SW_RESTORE);
    EXPECT_TRUE(WhollyOn(WindowRect(minimised), kPrimaryArea)) << "restored onto the primary";
    EXPECT_EQ(DisplayChangesTo(onPrimary), 1);
    EXPECT_EQ(DisplayChangesTo(shown), 1);

    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_EQ(MonitorFromPoint(POINT{1300, 10}, MONITOR_DEFAULTTONULL), nullptr);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    EXPECT_FALSE(GetMonitorInfoW(second, &info)) << "the handle of a monitor that is gone";
}

// "SetWindowPlacement function": a window that would be wholly off every
// monitor is brought onto one; one partly on a monitor stays.
TEST_F(SecondMonitorTest, APlacementOffEveryMonitorIsBroughtOntoTheNearest) {
    HWND window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 200, 100);
    struct Case {
        const char* what;
        RECT normal;
        bool stays;
    };
    const Case cases[] = {
        {"below the second monitor", {2000, 900, 2200, 1000}, false},
        {"partly on the second", {2250, 100, 2450, 200}, true},
    };
    for (const Case& c : cases) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        placement.showCmd = SW_SHOWNORMAL;
        placement.rcNormalPosition = c.normal;
        ASSERT_TRUE(SetWindowPlacement(window, &placement)) << c.what;
        const RECT now = WindowRect(window);
        if (c.stays) EXPECT_TRUE(Same(now, c.normal)) << c.what;
        else EXPECT_TRUE(WhollyOn(now, kSecondWork)) << c.what;
    }
}

TEST_F(SecondMonitorTest, TheMonitorsStayForTheNextRunAndGoWithAFreshDesktop) {
    simdesk::StartNextRun();
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    simdesk::Reset();
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
}

// The program with the second monitor.

HWND MainWindow() {
    return simdesk::FindWindowByTitle("Vintra Light");
}

void QuitConfirmed() {
    simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), "Выйти")); });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });
}

using MonitorUserStory = ProgramTest;

// Left on the second monitor, which is unplugged before the next start: the
// window opens wholly on the primary monitor.
TEST_F(MonitorUserStory, TheMainWindowOfAMonitorThatWentAwayOpensOnThePrimary) {
    simdesk::AttachSecondMonitor(kSecondArea, 40);
    simdesk::Then([] { MoveWindow(MainWindow(), 2100, 600, 220, 150, FALSE); });
    QuitConfirmed();
    ASSERT_EQ(RunProgram(app()), kExitNormal);
    simdesk::StartNextRun();
    RestartProgramObject();
    simdesk::DetachSecondMonitor();

    RECT shown{};
    simdesk::Then([&] { shown = WindowRect(MainWindow()); });
    QuitConfirmed();

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    EXPECT_TRUE(WhollyOn(shown, kPrimaryArea));
}

// Unplugged while the window waits in the tray: a click on the icon brings
// it back on the primary monitor, and its dialogs open there.
TEST_F(MonitorUserStory, UnpluggedWhileInTheTrayTheWindowComesBackOnThePrimary) {
    simdesk::AttachSecondMonitor(kSecondArea, 40);
    RECT restored{}, settings{};
    simdesk::Then([] { MoveWindow(MainWindow(), 2100, 600, 220, 150, FALSE); });
    simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), "Скрыть")); });
    simdesk::Then([] {
        simdesk::DetachSecondMonitor();
        ASSERT_TRUE(simdesk::ClickTrayIcon(MainWindow()));
    });
    simdesk::Then([&] {
        restored = WindowRect(MainWindow());
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Настройки..."));
    });
    simdesk::Then([&] {
        HWND dialog = simdesk::FindWindowByTitle("Настройки");
        settings = WindowRect(dialog);
        ASSERT_TRUE(simdesk::Click(dialog, "Cancel"));
    });
    QuitConfirmed();

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    EXPECT_TRUE(WhollyOn(restored, kPrimaryArea));
    EXPECT_TRUE(WhollyOn(settings, kPrimaryArea));
}

}  // namespace
