// The user's display scale: the icons the program hands the system and its
// tray menu's entries are sized for the DPI they are shown at, when the user
// signed in at a scale and when the scale changes while the program runs.
#include "app/ProgramEntry.h"
#include "simdesk/Desktop.h"
#include "simdesk/Menus.h"
#include "simdesk/Resources.h"
#include "simdesk/Tray.h"
#include "simdesk/User.h"
#include "support/ProgramFixture.h"

#include <string>
#include <vector>

namespace {

HWND MainWindow() {
    return simdesk::FindWindowByTitle("Vintra Light");
}

simdesk::IconFacts IconOf(HWND window, WPARAM kind) {
    simdesk::IconFacts facts;
    if (!simdesk::DescribeIcon(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0)), facts)) return {};
    EXPECT_EQ(facts.width, facts.height);
    return facts;
}

int IconWidth(HWND window, WPARAM kind) {
    return IconOf(window, kind).width;
}

int TrayIconWidth() {
    const std::vector<simdesk::TrayIcon> icons = simdesk::TrayIcons();
    if (icons.size() != 1) return 0;
    EXPECT_EQ(icons[0].iconWidth, icons[0].iconHeight);
    return icons[0].iconWidth;
}

void QuitFromTheTrayMenu() {
    simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
    simdesk::Then([] { ASSERT_TRUE(simdesk::ChooseMenuItem("Выход")); });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });
}

struct Sizes {
    int mainSmall = 0;
    int mainBig = 0;
    int tray = 0;
    int settings = 0;
    int about = 0;
    // The widths of the images the program icons were made from: an icon
    // stretched from another size is blurred.
    int mainSmallImage = 0;
    int mainBigImage = 0;
    int aboutImage = 0;
};

using DpiUserStory = ProgramTest;

TEST_F(DpiUserStory, SignedInAtAScaleEveryIconIsTheSystemsSizeForIt) {
    struct Case {
        UINT dpi;
        int small;
        int big;
    };
    for (const Case& c : {Case{120, 20, 40}, Case{144, 24, 48}, Case{192, 32, 64}}) {
        SCOPED_TRACE(c.dpi);
        simdesk::Reset();
        MarkStartedBefore();
        RestartProgramObject();
        simdesk::SetDisplayDpi(c.dpi);
        const int iconsBefore = simdesk::LiveIconCount();
        Sizes seen;
        simdesk::Then([&] {
            const simdesk::IconFacts small = IconOf(MainWindow(), ICON_SMALL);
            const simdesk::IconFacts big = IconOf(MainWindow(), ICON_BIG);
            seen.mainSmall = small.width;
            seen.mainSmallImage = small.imageWidth;
            seen.mainBig = big.width;
            seen.mainBigImage = big.imageWidth;
            ASSERT_TRUE(simdesk::Click(MainWindow(), "Скрыть"));
        });
        simdesk::Then([&] {
            seen.tray = TrayIconWidth();
            ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow()));
        });
        simdesk::Then([] { ASSERT_TRUE(simdesk::ChooseMenuItem("Настройки")); });
        simdesk::Then([&] {
            HWND settings = simdesk::FindWindowByTitle("Настройки");
            seen.settings = IconWidth(settings, ICON_SMALL);
            ASSERT_TRUE(simdesk::Click(settings, "Cancel"));
        });
        simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
        simdesk::Then([] { ASSERT_TRUE(simdesk::ChooseMenuItem("О программе...")); });
        simdesk::Then([&] {
            HWND about = simdesk::FindWindowByTitle("О программе...");
            const simdesk::IconFacts icon = IconOf(about, ICON_SMALL);
            seen.about = icon.width;
            seen.aboutImage = icon.imageWidth;
            simdesk::PressEscape();
        });
        QuitFromTheTrayMenu();

        EXPECT_EQ(RunProgram(app()), kExitNormal);
        EXPECT_EQ(seen.mainSmall, c.small);
        EXPECT_EQ(seen.mainBig, c.big);
        EXPECT_EQ(seen.tray, c.small);
        EXPECT_EQ(seen.settings, c.small);
        EXPECT_EQ(seen.about, c.small);
        // The program icon has an image of every one of these sizes; the
        // settings icon's 16 and 32 are stretched at 125 % and 150 %.
        EXPECT_EQ(seen.mainSmallImage, c.small);
        EXPECT_EQ(seen.mainBigImage, c.big);
        EXPECT_EQ(seen.aboutImage, c.small);
        EXPECT_EQ(simdesk::LiveIconCount(), iconsBefore);
    }
}

// The session's DPI stays what it was at sign-in; the program follows the
// monitor's: the window's icons, the icon in the tray, the menu's entries.
TEST_F(DpiUserStory, AScaleChangedWhileRunningIsFollowed) {
    const int iconsBefore = simdesk::LiveIconCount();
    Sizes at192;
    int trayAt144 = 0;
    std::vector<simdesk::ShownMenuEntry> menuAt96, menuAt144;
    simdesk::SetCursorPosition(400, 300);
    simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), "Скрыть")); });
    simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
    simdesk::Then([&] {
        menuAt96 = simdesk::ShownMenuEntries();
        ASSERT_TRUE(simdesk::DismissMenu());
    });
    simdesk::Then([] { ASSERT_TRUE(simdesk::ClickTrayIcon(MainWindow())); });
    simdesk::Then([&] {
        ASSERT_TRUE(simdesk::IsShown(MainWindow()));
        simdesk::ChangeDisplayDpi(192);
        at192.mainSmall = IconWidth(MainWindow(), ICON_SMALL);
        at192.mainBig = IconWidth(MainWindow(), ICON_BIG);
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Скрыть"));
    });
    simdesk::Then([&] {
        at192.tray = TrayIconWidth();
        simdesk::ChangeDisplayDpi(144);
        trayAt144 = TrayIconWidth();
        ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow()));
    });
    simdesk::Then([&] {
        menuAt144 = simdesk::ShownMenuEntries();
        ASSERT_TRUE(simdesk::DismissMenu());
    });
    QuitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(app()), kExitNormal);
    EXPECT_EQ(GetDpiForSystem(), 96u) << "the session's DPI did not change";
    EXPECT_EQ(at192.mainSmall, 32);
    EXPECT_EQ(at192.mainBig, 64);
    EXPECT_EQ(at192.tray, 32);
    EXPECT_EQ(trayAt144, 24) << "the hidden window's icon in the tray follows too";
    EXPECT_EQ(simdesk::LiveIconCount(), iconsBefore);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, 144));
    ASSERT_EQ(menuAt96.size(), 4u);
    ASSERT_EQ(menuAt144.size(), 4u);
    for (std::size_t i : {0u, 1u, 3u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menuAt144[i].rect.bottom - menuAt144[i].rect.top, metrics.iMenuHeight);
        const LONG width96 = menuAt96[i].rect.right - menuAt96[i].rect.left;
        const LONG width144 = menuAt144[i].rect.right - menuAt144[i].rect.left;
        EXPECT_GE(width144 * 4, width96 * 5) << "wider with the larger font and column";
    }
}

}  // namespace
