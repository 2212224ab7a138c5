// The system DLLs that Windows would look for in the program's own folder
// first (version, uxtheme, shcore, wtsapi32) are loaded at run time from the
// system folder only, after the process told the loader so, before anything
// else; a system without one of them costs only that one's feature.
#include "app/ProgramEntry.h"
#include "simdesk/Desktop.h"
#include "simdesk/Menus.h"
#include "simdesk/Tray.h"
#include "simdesk/User.h"
#include "support/ProgramFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

HWND MainWindow() {
    return simdesk::FindWindowByTitle("Vintra Light");
}

int TrayIconWidth() {
    const std::vector<simdesk::TrayIcon> icons = simdesk::TrayIcons();
    return icons.size() == 1 ? icons[0].iconWidth : 0;
}

// What the user meets of the four DLLs' features in one run.
struct Seen {
    bool pagesThemed = false;
    std::string aboutVersionLine;
    int trayWidthAt144 = 0;
    int sessionWindows = -1;
};

// Settings opened and closed, the scale changed to 150 %, the window hidden,
// About from the tray, then "Выход".
void PlayTheStory(Seen& seen) {
    simdesk::Then([&] {
        seen.sessionWindows = simdesk::SessionNotificationWindows();
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Настройки..."));
    });
    simdesk::Then([&] {
        HWND settings = simdesk::FindWindowByTitle("Настройки");
        // The page "Программа", shown first.
        HWND page = GetParent(simdesk::FindControl(settings, "Левая кнопка [Win]"));
        seen.pagesThemed = page != nullptr && IsThemeDialogTextureEnabled(page) != FALSE;
        ASSERT_TRUE(simdesk::Click(settings, IDCANCEL));
    });
    simdesk::Then([] {
        simdesk::ChangeDisplayDpi(144);
        ASSERT_TRUE(simdesk::Click(MainWindow(), "Скрыть"));
    });
    simdesk::Then([&] {
        seen.trayWidthAt144 = TrayIconWidth();
        ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow()));
    });
    simdesk::Then([] { ASSERT_TRUE(simdesk::ChooseMenuItem("О программе...")); });
    simdesk::Then([&] {
        HWND about = simdesk::FindWindowByTitle("О программе...");
        seen.aboutVersionLine = simdesk::ControlText(about, 1001);
        simdesk::PressEscape();
    });
    simdesk::Then([] { ASSERT_TRUE(simdesk::RightClickTrayIcon(MainWindow())); });
    simdesk::Then([] { ASSERT_TRUE(simdesk::ChooseMenuItem("Выход")); });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });
}

using SystemLibrariesStory = ProgramTest;

TEST_F(SystemLibrariesStory, LoadedFromTheSystemFolderAfterTheSearchIsSet) {
    Seen seen;
    PlayTheStory(seen);

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    DWORD flags = 0;
    ASSERT_TRUE(simdesk::DefaultDllDirectories(flags));
    EXPECT_EQ(flags, DWORD{LOAD_LIBRARY_SEARCH_SYSTEM32});
    EXPECT_TRUE(simdesk::ActionsBeforeDefaultDllDirectories().empty())
        << "first: " << simdesk::ActionsBeforeDefaultDllDirectories().front();
    std::set<std::u16string> names;
    for (const simdesk::LibraryLoad& load : simdesk::LibraryLoads()) {
        EXPECT_EQ(load.flags, DWORD{LOAD_LIBRARY_SEARCH_SYSTEM32}) << simdesk::ToUtf8(load.fileName);
        names.insert(load.fileName);
    }
    EXPECT_EQ(names, (std::set<std::u16string>{u"version.dll", u"uxtheme.dll", u"shcore.dll", u"wtsapi32.dll"}));
    EXPECT_EQ(simdesk::LoadedLibraryCount(), 0) << "a DLL left loaded";
    EXPECT_TRUE(seen.pagesThemed);
    EXPECT_EQ(seen.aboutVersionLine, "Vintra, 1.0");
    EXPECT_EQ(seen.trayWidthAt144, 24);
    EXPECT_EQ(seen.sessionWindows, 1);
}

TEST_F(SystemLibrariesStory, AMissingLibraryCostsOnlyItsFeature) {
    struct Case {
        const char16_t* missing;
        bool themed;
        const char* versionLine;
        int trayWidth;  // the system's 96 DPI without the monitor's
        int sessionWindows;
    };
    const Case cases[] = {
        {u"version.dll", true, "Vintra, ", 24, 1},
        {u"uxtheme.dll", false, "Vintra, 1.0", 24, 1},
        {u"shcore.dll", true, "Vintra, 1.0", 16, 1},
        {u"wtsapi32.dll", true, "Vintra, 1.0", 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(simdesk::ToUtf8(c.missing));
        simdesk::Reset();
        RestartProgramObject();
        MarkStartedBefore();
        simdesk::MakeLibraryUnavailable(c.missing);
        Seen seen;
        PlayTheStory(seen);

        EXPECT_EQ(RunProgram(app()), kExitNormal);

        EXPECT_EQ(seen.pagesThemed, c.themed);
        EXPECT_EQ(seen.aboutVersionLine, c.versionLine);
        EXPECT_EQ(seen.trayWidthAt144, c.trayWidth);
        EXPECT_EQ(seen.sessionWindows, c.sessionWindows);
        EXPECT_EQ(simdesk::MessageBoxesShown().size(), 1u) << "only \"Выйти?\": nothing is said of the missing DLL";
        EXPECT_EQ(simdesk::LoadedLibraryCount(), 0);
    }
}

}  // namespace
