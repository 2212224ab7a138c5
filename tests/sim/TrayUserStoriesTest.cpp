// The user with the tray icon and its menu, with the mouse: what the tray
// shows, the menu's entries as drawn, the highlight that follows the pointer,
// and a menu shown many times leaving nothing behind.
#include "app/ProgramEntry.h"
#include "simdesk/Gdi.h"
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

// The icon is there while the window is in the tray (and after, with
// "KeepInTray").
void HideIntoTheTray() {
    simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), "Скрыть")); });
}

void QuitFromTheTrayMenu() {
    simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
    simdesk::Then([] { ASSERT_TRUE(simdesk::ChooseMenuItem("Выход")); });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });
}

using TrayUserStory = ProgramTest;

TEST_F(TrayUserStory, TheHiddenWindowShowsOneIconWithTheNameAndVersionAndComesBackOnALeftClick) {
    std::vector<simdesk::TrayIcon> icons;
    bool shownAgain = false;
    simdesk::Then([&] {
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Скрыть"));
        icons = simdesk::TrayIcons();
        ASSERT_TRUE(simdesk::ClickTrayIcon(MainWindow()));
        shownAgain = simdesk::IsShown(MainWindow()) && simdesk::ForegroundWindow() == MainWindow();
    });
    QuitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].tip, "Vintra\n1.0 ver.");
    EXPECT_EQ(icons[0].callbackMessage, 40001u);
    EXPECT_EQ(icons[0].id, 0u);
    EXPECT_TRUE(icons[0].hasIcon);
    EXPECT_TRUE(shownAgain);
    EXPECT_TRUE(simdesk::TrayIcons().empty()) << "the icon goes with the window";
}

TEST_F(TrayUserStory, TheMenuShowsItsFourEntriesAtThePointerAndHighlightsTheOneUnderIt) {
    std::vector<simdesk::ShownMenuEntry> entries, hovered;
    simdesk::BitmapPixels before, after;
    RECT menuPlace{};
    simdesk::SetCursorPosition(400, 300);
    HideIntoTheTray();
    simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
    simdesk::Then([&] {
        ASSERT_TRUE(simdesk::IsMenuShown());
        entries = simdesk::ShownMenuEntries();
        GetWindowRect(simdesk::ShownMenuWindow(), &menuPlace);
        before = simdesk::ReadShownMenu();
        ASSERT_TRUE(simdesk::HoverMenuItem("Настройки"));
        hovered = simdesk::ShownMenuEntries();
        after = simdesk::ReadShownMenu();
        ASSERT_TRUE(simdesk::DismissMenu());
    });
    bool noCommand = false;
    simdesk::Then([&] {
        // Dismissing posts nothing: no dialog, no question.
        noCommand = simdesk::FindWindowByTitle("О программе...") == nullptr &&
                    simdesk::FindWindowByTitle("Настройки") == nullptr && !simdesk::IsShown(MainWindow());
    });
    QuitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    ASSERT_EQ(entries.size(), 4u);
    const char* texts[] = {"О программе...", "Настройки", "", "Выход"};
    const UINT commands[] = {1007, 1001, 0, 2};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].text, texts[i]);
        EXPECT_EQ(entries[i].separator, i == 2);
        EXPECT_EQ(entries[i].ownerDrawn, i != 2);
        if (i != 2) {
            EXPECT_EQ(entries[i].command, commands[i]);
        }
        EXPECT_FALSE(entries[i].selected);
    }
    EXPECT_EQ(menuPlace.left, 400);
    EXPECT_EQ(menuPlace.top, 300);
    ASSERT_EQ(hovered.size(), 4u);
    EXPECT_TRUE(hovered[1].selected);
    // The hovered entry is filled with the highlight colour where no text is,
    // the others keep the menu's background.
    const RECT settings = hovered[1].rect;
    const RECT about = hovered[0].rect;
    EXPECT_EQ(after.At(settings.right - 2, settings.top + 1), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(before.At(settings.right - 2, settings.top + 1), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(after.At(about.right - 2, about.top + 1), before.At(about.right - 2, about.top + 1));
    EXPECT_TRUE(noCommand);
}

// Without the mouse: Enter on the icon opens its menu, and the first letter
// of an entry picks it, whichever layout is on: with the US layout the key
// that carries "О" types "j". The entries name themselves to a screen reader.
TEST_F(TrayUserStory, FromTheKeyboardTheMenuOpensAndAnEntrysLetterPicksIt) {
    const auto openMenuWithKeyboard = [](DWORD layout) {
        simdesk::Then([layout] {
            simdesk::SetKeyboardLayout(GetCurrentThreadId(), layout);
            ASSERT_TRUE(simdesk::SelectTrayIconWithKeyboard(MainWindow()));
        });
    };
    bool aboutOpened = false, settingsOpened = false;
    HideIntoTheTray();
    openMenuWithKeyboard(simdesk::kLayoutRussian);
    simdesk::Then([] {
        ASSERT_TRUE(simdesk::IsMenuShown());
        simdesk::PressKeys({'J'});
    });
    simdesk::Then([&] {
        aboutOpened = simdesk::FindWindowByTitle("О программе...") != nullptr;
        simdesk::PressEscape();
    });
    openMenuWithKeyboard(simdesk::kLayoutEnglishUs);
    simdesk::Then([] { simdesk::PressKeys({'Y'}); });
    simdesk::Then([&] {
        HWND settings = simdesk::FindWindowByTitle("Настройки");
        settingsOpened = settings != nullptr;
        if (settings != nullptr) {
            ASSERT_TRUE(simdesk::Click(settings, "Cancel"));
        }
    });
    openMenuWithKeyboard(simdesk::kLayoutRussian);
    // An upper-case "В", with [Shift].
    simdesk::Then([] { simdesk::PressKeys({VK_SHIFT, 'D'}); });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    EXPECT_TRUE(aboutOpened);
    EXPECT_TRUE(settingsOpened);
    ASSERT_FALSE(simdesk::MessageBoxesShown().empty());
    EXPECT_EQ(simdesk::MessageBoxesShown().back().text, u"Выйти?") << "\"Выход\" asks first";
}

TEST_F(TrayUserStory, AMenuShownAThousandTimesLeavesNoMenuGdiObjectContextOrIconAlive) {
    int menus = -1, gdiObjects = -1, contexts = -1, icons = -1;
    HideIntoTheTray();
    simdesk::Then([&] {
        menus = simdesk::LiveMenus();
        gdiObjects = simdesk::LiveGdiObjects();
        contexts = simdesk::LiveDeviceContexts();
        icons = simdesk::LiveIconCount();
    });
    constexpr int kShows = 1000;
    for (int i = 0; i < kShows; ++i) {
        simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
        // Half of them chosen by hovering across, half dismissed.
        simdesk::Then([i] {
            ASSERT_TRUE(simdesk::HoverMenuItem(i % 2 == 0 ? "Выход" : "О программе..."));
            ASSERT_TRUE(simdesk::DismissMenu());
        });
    }
    bool same = false;
    simdesk::Then([&] {
        same = simdesk::LiveMenus() == menus && simdesk::LiveGdiObjects() == gdiObjects &&
               simdesk::LiveDeviceContexts() == contexts && simdesk::LiveIconCount() == icons;
    });
    QuitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    EXPECT_TRUE(same) << "menus " << simdesk::LiveMenus() << " (" << menus << "), GDI objects "
                      << simdesk::LiveGdiObjects() << " (" << gdiObjects << "), contexts "
                      << simdesk::LiveDeviceContexts() << " (" << contexts << ")";
    EXPECT_EQ(simdesk::LiveMenus(), 0);
}

TEST_F(TrayUserStory, SettingsFromTheTrayMenuTurnMinimisingToTheTaskbar) {
    HideIntoTheTray();
    simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
    simdesk::Then([] { ASSERT_TRUE(simdesk::ChooseMenuItem("Настройки")); });
    simdesk::Then([] {
        HWND settings = simdesk::FindWindowByTitle("Настройки");
        ASSERT_TRUE(simdesk::ClickTab(settings, 1002, "Общие"));
        ASSERT_TRUE(simdesk::Click(settings, "Минимизировать окно в иконку в трей бар, где часы"));
        simdesk::PressEnter();
    });
    bool minimisedOnTheTaskbar = false;
    simdesk::Then([&] {
        ASSERT_TRUE(simdesk::ClickTrayIcon(MainWindow()));
        // "KeepInTray" keeps the icon after the restore; a new start has none.
        SendMessageW(MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        minimisedOnTheTaskbar = simdesk::IsShown(MainWindow()) && IsIconic(MainWindow());
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Выйти"));
    });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    EXPECT_FALSE(app().minimizeToTray.GetValue());
    EXPECT_TRUE(minimisedOnTheTaskbar);
}

}  // namespace
