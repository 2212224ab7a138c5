// The settings dialog and the main window with the keyboard alone: the focus
// starts on the page, so Enter right after opening keeps the values; Tab and
// the arrow keys reach the page's controls, Space toggles a box; the main
// window takes Enter and Esc as any dialog does.
#include "app/InserterApp.h"
#include "app/ProgramEntry.h"
#include "scenario/Story.h"
#include "stories/ProgramWindows.h"
#include "stories/StoredValues.h"

namespace {

using namespace story_windows;

constexpr int kSettingsButton = 1001;
constexpr int kWinRadio = 1004;
constexpr int kAltRadio = 1005;
constexpr int kRuBox = 1006;

class KeyboardStory : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The first start was done long ago: no agreement.
        ASSERT_TRUE(StoreText(u"Options\\Windows\\Main", u"CloseMinimize", u"0"));
    }
};

TEST_F(KeyboardStory, TheSettingsFromTheKeyboardAlone) {
    bool focusOnWin = false, closedByEnter = false, altAfterDown = false, ruAfterSpace = false;
    // Enter at once: OK, nothing changed.
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Pause();
    story::Then([&] {
        focusOnWin = GetFocus() == GetDlgItem(ProgramPage(), kWinRadio);
        story::PressKey(VK_RETURN);
    });
    story::Then([&] {
        closedByEnter = Settings() == nullptr;
        story::Click(MainWindow(), kSettingsButton);
    });
    // Down sets "Кнопка [Alt]", Tab goes on to the box, Space sets it, Enter
    // keeps both.
    story::Pause();
    story::Then([] { story::PressKey(VK_DOWN); });
    story::Then([&] {
        altAfterDown = IsDlgButtonChecked(ProgramPage(), kAltRadio) == BST_CHECKED &&
                       GetFocus() == GetDlgItem(ProgramPage(), kAltRadio);
        story::PressKey(VK_TAB);
    });
    story::Then([] { story::PressKey(VK_SPACE); });
    story::Then([&] {
        ruAfterSpace = IsDlgButtonChecked(ProgramPage(), kRuBox) == BST_CHECKED;
        story::PressKey(VK_RETURN);
    });
    story::Then([] { story::Click(MainWindow(), IDCANCEL); });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(focusOnWin) << "the focus starts on the page's set radio button, not on Cancel";
    EXPECT_TRUE(closedByEnter);
    EXPECT_TRUE(altAfterDown);
    EXPECT_TRUE(ruAfterSpace);
    EXPECT_EQ(StoredText(u"Options\\Common", u"HotKey2"), u"1");
    EXPECT_EQ(StoredText(u"Options\\Common", u"Ru"), u"1");
}

// Esc is the main window's Cancel button, "Выйти", and asks first; Enter its
// default button, "Скрыть".
TEST_F(KeyboardStory, TheMainWindowTakesEscAndEnter) {
    std::u16string question;
    bool hidden = false;
    story::Pause();
    story::Then([] { story::PressKey(VK_ESCAPE); });
    story::Then([&] {
        question = story::MessageBoxText(u"Vintra");
        story::AnswerMessageBox(u"Vintra", IDCANCEL);
    });
    story::Pause();
    story::Then([] { story::PressKey(VK_RETURN); });
    story::Then([&] {
        hidden = MainWindow() != nullptr && !IsWindowVisible(MainWindow());
        story::Click(MainWindow(), IDCANCEL);
    });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_EQ(question, u"Выйти?");
    EXPECT_TRUE(hidden);
}

}  // namespace
