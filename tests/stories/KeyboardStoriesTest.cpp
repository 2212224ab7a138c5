// The settings dialog and the main window with the keyboard alone: the focus
// starts on the page, so Enter right after opening keeps the values; Tab and
// the arrow keys reach the page's controls, Space toggles a box, Ctrl+Tab and
// its kin change the page; the main
// window takes Enter and Esc as any dialog does.
#include "app/InserterApp.h"
#include "app/ProgramEntry.h"
#include "scenario/Story.h"
#include "stories/ProgramWindows.h"
#include "stories/StoredValues.h"

#include <iterator>
#include <vector>

namespace {

using namespace story_windows;

constexpr int kSettingsButton = 1001;
constexpr int kWinRadio = 1004;
constexpr int kAltRadio = 1005;
constexpr int kRuBox = 1006;
constexpr int kTabControl = 1002;
constexpr int kFirstCharacterBox = 1010;
constexpr int kCharacterBoxes = 14;

// The index of the page shown: 0 "Программа", 1 "Общие", 2 "Символы";
// -1 for none, or for more than one.
int ShownPage() {
    const HWND pages[] = {ProgramPage(), GeneralPage(), CharactersPage()};
    int shown = -1;
    for (int i = 0; i < 3; ++i) {
        if (pages[i] == nullptr || !IsWindowVisible(pages[i])) continue;
        if (shown != -1) return -1;
        shown = i;
    }
    return shown;
}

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

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp change the page as in
// the system's property sheets, the focus going to the page shown.
TEST_F(KeyboardStory, CtrlTabAndCtrlPageKeysChangeThePage) {
    struct Seen {
        int tab = -1;
        bool programShown = false;
        bool focusOnPage = false;
    };
    std::vector<Seen> seen;
    const auto look = [&seen] {
        Seen now;
        HWND settings = Settings();
        HWND program = ProgramPage();
        now.tab = static_cast<int>(SendMessageW(GetDlgItem(settings, kTabControl), TCM_GETCURSEL, 0, 0));
        now.programShown = program != nullptr && IsWindowVisible(program);
        HWND focus = GetFocus();
        now.focusOnPage = focus != nullptr && IsWindowVisible(GetParent(focus)) && GetParent(focus) != settings;
        seen.push_back(now);
    };
    struct Combination {
        std::initializer_list<BYTE> held;
        BYTE key;
    };
    const Combination combinations[] = {
        {{VK_CONTROL}, VK_TAB},
        {{VK_CONTROL, VK_SHIFT}, VK_TAB},
        {{VK_CONTROL}, VK_NEXT},
        {{VK_CONTROL}, VK_PRIOR},
    };
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Pause();
    for (const Combination& combination : combinations) {
        story::Then([combination] {
            story::KeysDown(combination.held);
            story::KeysDown({combination.key});
            story::KeysUp({combination.key});
        });
        story::Then([&look, combination] {
            look();
            story::KeysUp(combination.held);
        });
    }
    story::Then([] { story::PressKey(VK_ESCAPE); });
    story::Then([] { story::Click(MainWindow(), IDCANCEL); });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    ASSERT_EQ(seen.size(), 4u);
    const int expectedTabs[] = {1, 0, 1, 0};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].tab, expectedTabs[i]);
        EXPECT_EQ(seen[i].programShown, expectedTabs[i] == 0);
        EXPECT_TRUE(seen[i].focusOnPage);
    }
}

// Which way each key goes, over the dialog's three pages: from the first
// tab back wraps to the last, from the last forward wraps to the first, as
// in the system's property sheets.
TEST_F(KeyboardStory, CtrlShiftTabAndCtrlPgUpGoBackCtrlTabAndCtrlPgDnForward) {
    struct Step {
        const char* keys;
        std::initializer_list<BYTE> held;
        BYTE key;
        int tabAfter;
    };
    const Step steps[] = {
        {"Ctrl+Tab from the first tab", {VK_CONTROL}, VK_TAB, 1},
        {"Ctrl+Shift+Tab from the second", {VK_CONTROL, VK_SHIFT}, VK_TAB, 0},
        {"Ctrl+Shift+Tab from the first", {VK_CONTROL, VK_SHIFT}, VK_TAB, 2},
        {"Ctrl+Tab from the last", {VK_CONTROL}, VK_TAB, 0},
        {"Ctrl+PgUp from the first", {VK_CONTROL}, VK_PRIOR, 2},
        {"Ctrl+PgDn from the last", {VK_CONTROL}, VK_NEXT, 0},
        {"Ctrl+PgDn from the first", {VK_CONTROL}, VK_NEXT, 1},
        {"Ctrl+PgUp from the second", {VK_CONTROL}, VK_PRIOR, 0},
    };
    std::vector<int> tabs;
    std::vector<int> pages;
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Pause();
    for (const Step& step : steps) {
        story::Then([&step] {
            story::KeysDown(step.held);
            story::KeysDown({step.key});
            story::KeysUp({step.key});
        });
        story::Then([&tabs, &pages, &step] {
            tabs.push_back(static_cast<int>(SendMessageW(GetDlgItem(Settings(), kTabControl), TCM_GETCURSEL, 0, 0)));
            pages.push_back(ShownPage());
            story::KeysUp(step.held);
        });
    }
    story::Then([] { story::PressKey(VK_ESCAPE); });
    story::Then([] { story::Click(MainWindow(), IDCANCEL); });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    ASSERT_EQ(tabs.size(), std::size(steps));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i], steps[i].tabAfter) << steps[i].keys;
        EXPECT_EQ(pages[i], steps[i].tabAfter) << steps[i].keys << ": the page shown";
    }
}

// "Символы" from the keyboard: Ctrl+PgUp wraps to it, the focus starts on
// its first box, and Tab reaches every box once, in the order the
// characters are stored, Space setting each.
TEST_F(KeyboardStory, EveryCharacterBoxFromTheKeyboard) {
    std::vector<int> focused;
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Pause();
    story::Then([] {
        story::KeysDown({VK_CONTROL});
        story::KeysDown({VK_PRIOR});
        story::KeysUp({VK_PRIOR});
    });
    story::Then([] { story::KeysUp({VK_CONTROL}); });
    for (int box = 0; box < kCharacterBoxes; ++box) {
        story::Then([&focused] {
            HWND focus = GetFocus();
            focused.push_back(GetParent(focus) == CharactersPage() ? GetDlgCtrlID(focus) : 0);
            story::PressKey(VK_SPACE);
        });
        story::Then([] { story::PressKey(VK_TAB); });
    }
    story::Then([&focused] {
        // After the last box the focus leaves the page for the buttons.
        HWND focus = GetFocus();
        focused.push_back(GetParent(focus) == CharactersPage() ? GetDlgCtrlID(focus) : 0);
        story::PressKey(VK_RETURN);
    });
    story::Then([] { story::Click(MainWindow(), IDCANCEL); });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    ASSERT_EQ(focused.size(), static_cast<std::size_t>(kCharacterBoxes + 1));
    for (int box = 0; box < kCharacterBoxes; ++box) EXPECT_EQ(focused[box], kFirstCharacterBox + box) << box;
    EXPECT_EQ(focused[kCharacterBoxes], 0);
    EXPECT_EQ(StoredText(u"Options\\Common", u"Chars"), u"#$^&<>~{}|`[]'");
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
