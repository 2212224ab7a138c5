// The tray menu works while a dialog of the program is open: one dialog at a
// time, so choosing About or the settings while either is open brings the
// open one to the front instead of opening another inside it, and no order
// of choices changes the options behind the user's back. OK in the settings
// takes effect as it is pressed. A dialog opened while the main window is in
// the tray appears on the work area.
#include "app/InserterApp.h"
#include "app/ProgramEntry.h"
#include "app/TrayMenu.h"
#include "scenario/Story.h"
#include "stories/ProgramWindows.h"
#include "stories/StoredValues.h"

#include <vector>

namespace {

using namespace story_windows;

constexpr int kWinRadio = 1004;
constexpr int kAltRadio = 1005;
constexpr int kAutostartBox = 1003;

struct CaptionCount {
    std::u16string caption;
    int count = 0;
};

BOOL CALLBACK CountCaption(HWND window, LPARAM context) {
    auto* wanted = reinterpret_cast<CaptionCount*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && story::TextOf(window) == wanted->caption)
        ++wanted->count;
    return TRUE;
}

// The program's visible top-level windows with this caption.
int Shown(const std::u16string& caption) {
    CaptionCount wanted{caption, 0};
    EnumWindows(CountCaption, reinterpret_cast<LPARAM>(&wanted));
    return wanted.count;
}

// What the tray menu does for its entries: posts the command to the main
// window, whatever is open.
void ChooseInTrayMenu(UINT command) {
    PostMessageW(MainWindow(), WM_COMMAND, command, 0);
}

// "Выход" from the tray menu, confirmed.
void ExitFromTheTrayMenu() {
    story::Then([] { ChooseInTrayMenu(kCommandExit); });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });
}

// Wholly on the work area and in its middle, where a user looks, rather than
// in a corner.
bool CentredOnWorkArea(HWND window) {
    RECT workArea = {};
    RECT rect = {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0) || !GetWindowRect(window, &rect)) return false;
    const bool inside = rect.left >= workArea.left && rect.top >= workArea.top && rect.right <= workArea.right &&
                        rect.bottom <= workArea.bottom;
    const LONG dx = (rect.left + rect.right) - (workArea.left + workArea.right);
    const LONG dy = (rect.top + rect.bottom) - (workArea.top + workArea.bottom);
    return inside && dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4;
}

class OneDialogStory : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The first start was done long ago: no agreement.
        ASSERT_TRUE(StoreText(u"Options\\Windows\\Main", u"CloseMinimize", u"0"));
    }
};

// Hidden in the tray, "Настройки", then the user turns to another program
// and chooses "Настройки" again: one dialog, brought back to the front, on
// the work area, whose controls still change the options; OK keeps the
// change.
TEST_F(OneDialogStory, SettingsChosenAgainComeToTheFrontAndKeepTheirOptions) {
    int shownAfterSecond = 0;
    bool behindAnother = false, inFront = false, onWorkArea = false;
    story::Then([] { story::Click(MainWindow(), IDOK); });
    story::Then([] { ChooseInTrayMenu(kCommandSettings); });
    story::Pause();
    story::Then([&] {
        onWorkArea = CentredOnWorkArea(Settings());
        story::TurnToAnotherWindow();
    });
    story::Pause();
    story::Then([&] {
        behindAnother = GetForegroundWindow() != Settings();
        ChooseInTrayMenu(kCommandSettings);
    });
    story::Pause();
    story::PauseUntil([] { return GetForegroundWindow() == Settings(); });
    story::Then([&] {
        shownAfterSecond = Shown(u"Настройки");
        inFront = GetForegroundWindow() == Settings();
        story::Click(ProgramPage(), kAltRadio);
    });
    story::Then([] { story::Click(Settings(), IDOK); });
    ExitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_EQ(shownAfterSecond, 1);
    ASSERT_TRUE(behindAnother) << "the other window never came to the front";
    EXPECT_TRUE(inFront);
    EXPECT_TRUE(onWorkArea);
    EXPECT_EQ(TheApp().hotKeyMode, 1);
    EXPECT_EQ(StoredText(u"Options\\Common", u"HotKey2"), u"1");
}

// One dialog at a time. While About or the settings are open, either entry
// of the tray menu brings the open one back to the front and opens nothing
// inside it: a dialog opened there would run inside the first one's loop,
// which, closed first, would only hide until the second closed. Once the
// open one is closed, the other opens, in front.
TEST_F(OneDialogStory, WhileADialogIsOpenEitherEntryBringsItToTheFront) {
    struct Case {
        const char* shows;
        UINT open;
        std::u16string openCaption;
        UINT chosen;
        std::u16string chosenCaption;
    };
    const Case cases[] = {
        {"About open, the settings chosen", kCommandAbout, u"О программе...", kCommandSettings, u"Настройки"},
        {"the settings open, About chosen", kCommandSettings, u"Настройки", kCommandAbout, u"О программе..."},
        {"About open, About chosen", kCommandAbout, u"О программе...", kCommandAbout, u"О программе..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const auto dialog = [](const std::u16string& caption) { return story::FindProgramWindow(caption, u"#32770"); };
        bool openBehind = false, openInFront = false, chosenOpened = true, chosenLater = false;
        int openShown = 0;
        story::Then([&] { ChooseInTrayMenu(c.open); });
        story::Pause();
        story::Then([] { story::TurnToAnotherWindow(); });
        story::Pause();
        story::Then([&] {
            openBehind = GetForegroundWindow() != dialog(c.openCaption);
            ChooseInTrayMenu(c.chosen);
        });
        story::Pause();
        story::PauseUntil([&] { return GetForegroundWindow() == dialog(c.openCaption); });
        story::Then([&] {
            openInFront = GetForegroundWindow() == dialog(c.openCaption);
            openShown = Shown(c.openCaption);
            chosenOpened = c.chosen != c.open && dialog(c.chosenCaption) != nullptr;
            story::Click(dialog(c.openCaption), IDOK);
        });
        story::Then([&] { ChooseInTrayMenu(c.chosen); });
        story::Pause();
        story::PauseUntil([&] { return GetForegroundWindow() == dialog(c.chosenCaption); });
        story::Then([&] {
            HWND chosen = dialog(c.chosenCaption);
            chosenLater = chosen != nullptr && IsWindowVisible(chosen) && GetForegroundWindow() == chosen;
            story::Click(chosen, IDOK);
        });
        ExitFromTheTrayMenu();

        EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

        EXPECT_TRUE(openBehind) << "the other window never came to the front";
        EXPECT_TRUE(openInFront);
        EXPECT_EQ(openShown, 1);
        EXPECT_FALSE(chosenOpened);
        EXPECT_TRUE(chosenLater);
        RestartProgram();
    }
}

// "Выход" asks "Выйти?"; while the question waits, neither dialog opens and a
// second "Выход" asks nothing more. OK then ends the program at once.
TEST_F(OneDialogStory, WhileExitIsAskedNothingElseOpens) {
    bool anythingOpened = true;
    story::Then([] { ChooseInTrayMenu(kCommandExit); });
    story::Then([] {
        ChooseInTrayMenu(kCommandAbout);
        ChooseInTrayMenu(kCommandSettings);
        ChooseInTrayMenu(kCommandExit);
    });
    story::Pause();
    story::Then([&] {
        anythingOpened = About() != nullptr || Settings() != nullptr;
        story::AnswerMessageBox(u"Vintra", IDOK);
    });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_FALSE(anythingOpened);
    EXPECT_EQ(MainWindow(), nullptr);
}

// OK in the settings while "Выйти?" waits over them: the new combination
// works and the Startup shortcut is made for the ticked box at once, not once
// the question is answered. Cancel to the question keeps the program
// running.
TEST_F(OneDialogStory, OkTakesEffectAsItIsPressed) {
    bool altAtOnce = false, shortcutAtOnce = false;
    story::Then([] { ChooseInTrayMenu(kCommandSettings); });
    story::Then([] {
        story::Click(ProgramPage(), kAltRadio);
        story::Click(GeneralPage(), kAutostartBox);
        ChooseInTrayMenu(kCommandExit);
    });
    story::Then([&] {
        story::Click(Settings(), IDOK);
        altAtOnce = TheApp().hotKeyMode == 1;
        shortcutAtOnce = StartupShortcutExists();
        story::AnswerMessageBox(u"Vintra", IDCANCEL);
    });
    ExitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(altAtOnce);
    EXPECT_TRUE(shortcutAtOnce);
    EXPECT_EQ(StoredText(u"Options\\Common", u"HotKey2"), u"1");
    EXPECT_TRUE(StartupShortcutExists());
}

// "Выход" while the settings are open with a change not confirmed: the
// change is not what gets stored.
TEST_F(OneDialogStory, ExitWhileTheSettingsAreOpenStoresTheValuesTheyOpenedWith) {
    bool altChosen = false;
    story::Then([] { ChooseInTrayMenu(kCommandSettings); });
    story::Then([&] {
        story::Click(ProgramPage(), kAltRadio);
        altChosen = IsDlgButtonChecked(ProgramPage(), kAltRadio) == BST_CHECKED &&
                    IsDlgButtonChecked(ProgramPage(), kWinRadio) == BST_UNCHECKED;
        ChooseInTrayMenu(kCommandExit);
    });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(altChosen);
    EXPECT_FALSE(StoredText(u"Options\\Common", u"HotKey2").has_value());
    EXPECT_EQ(MainWindow(), nullptr);
}

}  // namespace
