// The tray menu works while a dialog of the program is open: choosing a
// dialog that is already open brings it to the front instead of opening a
// second one, and no order of choices changes the options behind the user's
// back. A dialog opened while the main window is in the tray appears on the
// work area.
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

// Hidden in the tray, "Настройки" twice: one dialog, in front, on the work
// area, whose controls still change the options; OK keeps the change.
TEST_F(OneDialogStory, SettingsChosenAgainComeToTheFrontAndKeepTheirOptions) {
    int shownAfterSecond = 0;
    bool inFront = false, onWorkArea = false;
    story::Then([] { story::Click(MainWindow(), IDOK); });
    story::Then([] { ChooseInTrayMenu(kCommandSettings); });
    story::Then([&] {
        onWorkArea = CentredOnWorkArea(Settings());
        ChooseInTrayMenu(kCommandSettings);
    });
    story::Pause();
    story::Then([&] {
        shownAfterSecond = Shown(u"Настройки");
        inFront = GetForegroundWindow() == Settings();
        story::Click(ProgramPage(), kAltRadio);
    });
    story::Then([] { story::Click(Settings(), IDOK); });
    ExitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_EQ(shownAfterSecond, 1);
    EXPECT_TRUE(inFront);
    EXPECT_TRUE(onWorkArea);
    EXPECT_EQ(TheApp().hotKeyMode, 1);
    EXPECT_EQ(StoredText(u"Options\\Common", u"HotKey2"), u"1");
}

// About twice: one About. About and the settings together: both open, and
// the settings' Cancel still restores.
TEST_F(OneDialogStory, AboutComesToTheFrontAndTheOtherDialogStillWorks) {
    int aboutsAfterSecond = 0;
    bool bothOpen = false, winAfterCancel = false;
    story::Then([] { ChooseInTrayMenu(kCommandAbout); });
    story::Then([] { ChooseInTrayMenu(kCommandAbout); });
    story::Pause();
    story::Then([&] {
        aboutsAfterSecond = Shown(u"О программе...");
        ChooseInTrayMenu(kCommandSettings);
    });
    story::Then([&] {
        bothOpen = About() != nullptr && Settings() != nullptr;
        story::Click(ProgramPage(), kAltRadio);
    });
    story::Then([] { story::Click(Settings(), IDCANCEL); });
    story::Then([&] {
        winAfterCancel = TheApp().hotKey2.GetValue() == 0;
        story::Click(About(), IDOK);
    });
    ExitFromTheTrayMenu();

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_EQ(aboutsAfterSecond, 1);
    EXPECT_TRUE(bothOpen);
    EXPECT_TRUE(winAfterCancel);
    EXPECT_FALSE(StoredText(u"Options\\Common", u"HotKey2").has_value());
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
