// The user's session ends while the program runs (a logoff or a shutdown;
// the program starts with the session, so this happens at every logoff). The
// system asks and tells each window, then ends the process without
// WM_DESTROY: whatever the program keeps must be stored by then.
#include "app/InserterApp.h"
#include "app/MainDialog.h"
#include "app/ProgramEntry.h"
#include "app/TrayMenu.h"
#include "scenario/Story.h"
#include "stories/ProgramWindows.h"
#include "stories/StoredValues.h"

#include <optional>
#include <string>

namespace {

using namespace story_windows;

constexpr int kSettingsButton = 1001;
constexpr int kAltRadio = 1005;
constexpr int kAcceptBox = 1091;

// The shell knows an icon of this window exactly when it lets it be modified.
bool TrayIconOf(HWND window) {
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    return window != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

class SessionEndStory : public StoryTest {
protected:
    // The first start was done long ago: no agreement.
    void SkipTheAgreement() { ASSERT_TRUE(StoreText(u"Options\\Windows\\Main", u"CloseMinimize", u"0")); }
};

// A combination confirmed with OK, the window hidden in the tray, then the
// logoff: the options, the placement and the deleted "Handle" are stored as
// "Выйти" stores them, the hooks and the icon are gone.
TEST_F(SessionEndStory, ALogoffStoresWhatQuittingStores) {
    SkipTheAgreement();
    HWND window = nullptr;
    bool iconBefore = false, ended = false;
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Then([] { story::Click(ProgramPage(), kAltRadio); });
    story::Then([] { story::Click(Settings(), IDOK); });
    story::Then([] { story::Click(MainWindow(), IDOK); });
    story::Then([&] {
        window = MainWindow();
        iconBefore = TrayIconOf(window);
        ASSERT_TRUE(StoredText(u"Options\\Windows\\Main", u"Handle").has_value());
        ended = story::EndSession();
    });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(ended) << "the program never holds up a logoff";
    EXPECT_TRUE(iconBefore);
    EXPECT_EQ(StoredText(u"Options\\Common", u"HotKey2"), u"1");
    EXPECT_EQ(StoredText(u"Options\\Common", u"ConfirmExit"), u"1");
    EXPECT_TRUE(StoredBytes(u"Options\\Windows\\Main", u"plmnt").has_value());
    EXPECT_FALSE(StoredText(u"Options\\Windows\\Main", u"Handle").has_value());
    EXPECT_EQ(StoredText(u"Profiles", u"Profile"), u"Default");
    EXPECT_EQ(TheApp().keyboardHook, nullptr);
    EXPECT_EQ(TheApp().focusHook, nullptr);
    EXPECT_FALSE(TrayIconOf(window));
}

// What the store held when the program first handled a message queued
// before the logoff: a window of the story's own, which the program knows
// nothing of, looks when the program dispatches the message posted to it.
constexpr UINT kLookAtTheStore = WM_APP + 7;

struct StoreAtFirstDispatch {
    bool looked = false;
    std::optional<std::u16string> hotKey2;
    bool handleRecorded = true;
};

StoreAtFirstDispatch seenAtFirstDispatch;

LRESULT CALLBACK LookingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kLookAtTheStore) return DefWindowProcW(window, message, wParam, lParam);
    seenAtFirstDispatch.looked = true;
    seenAtFirstDispatch.hotKey2 = StoredText(u"Options\\Common", u"HotKey2");
    seenAtFirstDispatch.handleRecorded = StoredText(u"Options\\Windows\\Main", u"Handle").has_value();
    return 0;
}

// A message-only window: no session messages, not among the program's
// windows.
HWND OpenLookingWindow() {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = LookingWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = TEXT("VintraStoryStoreLook");
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, TEXT(""), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

// Just before the logoff the user chose entries of the tray menu and clicked
// the icon again; the system tells the program while all of it still waits
// in the queue. Everything is stored before the first of it is handled (the
// system may end the process at any moment from here), and none of it opens
// a dialog, a menu or "Выйти?" that would hold the end up.
TEST_F(SessionEndStory, CommandsQueuedJustBeforeALogoffFindEverythingStoredAndOpenNothing) {
    SkipTheAgreement();
    seenAtFirstDispatch = StoreAtFirstDispatch{};
    HWND looking = OpenLookingWindow();
    ASSERT_NE(looking, nullptr);
    bool ended = false, anythingOpened = true;
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Then([] { story::Click(ProgramPage(), kAltRadio); });
    story::Then([] { story::Click(Settings(), IDOK); });
    story::Then([&] {
        HWND window = MainWindow();
        PostMessageW(looking, kLookAtTheStore, 0, 0);
        PostMessageW(window, WM_COMMAND, kSettingsButton, 0);
        PostMessageW(window, WM_COMMAND, kCommandAbout, 0);
        PostMessageW(window, WM_COMMAND, kCommandExit, 0);
        PostMessageW(window, kTrayMessage, 0, WM_RBUTTONUP);
        ended = story::EndSession();
        anythingOpened = Settings() != nullptr || About() != nullptr || story::ShownMenu() != nullptr ||
                         !story::MessageBoxText(u"Vintra").empty();
    });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);
    DestroyWindow(looking);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(seenAtFirstDispatch.looked) << "the queue was never emptied";
    EXPECT_EQ(seenAtFirstDispatch.hotKey2, u"1");
    EXPECT_FALSE(seenAtFirstDispatch.handleRecorded);
    EXPECT_FALSE(anythingOpened);
    EXPECT_EQ(StoredText(u"Options\\Common", u"HotKey2"), u"1");
    EXPECT_TRUE(StoredBytes(u"Options\\Windows\\Main", u"plmnt").has_value());
}

// The logoff comes while the settings are open with a change not confirmed:
// what is stored, from the first moment the process may be ended, is what
// the program ran with, as after "Выход".
TEST_F(SessionEndStory, ALogoffWhileTheSettingsAreOpenStoresTheValuesTheyOpenedWith) {
    SkipTheAgreement();
    seenAtFirstDispatch = StoreAtFirstDispatch{};
    HWND looking = OpenLookingWindow();
    ASSERT_NE(looking, nullptr);
    bool ended = false;
    story::Then([] { story::Click(MainWindow(), kSettingsButton); });
    story::Then([&] {
        story::Click(ProgramPage(), kAltRadio);
        PostMessageW(looking, kLookAtTheStore, 0, 0);
        ended = story::EndSession();
    });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);
    DestroyWindow(looking);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(seenAtFirstDispatch.looked) << "the queue was never emptied";
    EXPECT_FALSE(seenAtFirstDispatch.hotKey2.has_value());
    EXPECT_EQ(StoredText(u"Options\\Common", u"ConfirmExit"), u"1");
    EXPECT_FALSE(StoredText(u"Options\\Common", u"HotKey2").has_value());
    EXPECT_EQ(TheApp().hotKeyMode, 0);
}

// The first run's logoff leaves the first start done: the next start shows
// no agreement, and every value is there as after "Выйти".
TEST_F(SessionEndStory, ALogoffDuringTheFirstRunKeepsTheAgreementAnswered) {
    bool ended = false;
    story::Then([] { story::Click(Agreement(), kAcceptBox); });
    story::Then([] { story::Click(Agreement(), IDOK); });
    story::Then([&] {
        ASSERT_NE(MainWindow(), nullptr);
        ended = story::EndSession();
    });
    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);
    EXPECT_TRUE(ended);
    ExpectStoredAsAfterANormalExit();

    RestartProgram();
    bool agreementAgain = true, mainWindow = false;
    story::Then([&] {
        agreementAgain = Agreement() != nullptr;
        mainWindow = MainWindow() != nullptr;
        if (agreementAgain) PostMessageW(Agreement(), WM_CLOSE, 0, 0);
        else story::Click(MainWindow(), IDCANCEL);
    });
    story::Then([&] {
        if (!agreementAgain) story::AnswerMessageBox(u"Vintra", IDOK);
    });
    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);
    EXPECT_FALSE(agreementAgain);
    EXPECT_TRUE(mainWindow);
}

// The session ends (a logoff, or an installer closing the program) while the
// first start's agreement waits for an answer, the box already ticked but OK
// not pressed: the agreement ends at once as declined, and nothing of the
// options or the window is stored, as after a refusal.
TEST_F(SessionEndStory, TheSessionEndingAtTheAgreementEndsItAsDeclined) {
    bool ended = false, agreementOpenAfter = true;
    story::Then([] { story::Click(Agreement(), kAcceptBox); });
    story::Then([&] {
        ASSERT_NE(Agreement(), nullptr);
        ended = story::EndSession();
        agreementOpenAfter = Agreement() != nullptr && IsWindowVisible(Agreement());
    });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_TRUE(ended) << "the agreement never holds up a logoff";
    EXPECT_FALSE(agreementOpenAfter) << "the agreement must end when the session does";
    EXPECT_FALSE(StoredSectionExists(u"Options\\Windows\\Main")) << "the first start stays undone";
    EXPECT_FALSE(StoredSectionExists(u"Options\\Common"));
    EXPECT_EQ(TheApp().keyboardHook, nullptr);
    EXPECT_EQ(MainWindow(), nullptr);
}

// Another program refused the logoff: the session goes on, and so does the
// program, hooked, with its window and its "Handle" record.
TEST_F(SessionEndStory, ALogoffRefusedElsewhereLeavesTheProgramRunning) {
    SkipTheAgreement();
    bool ended = true, running = false;
    story::Then([&] {
        ended = story::EndSession(true);
        running = MainWindow() != nullptr && IsWindowVisible(MainWindow()) && TheApp().keyboardHook != nullptr &&
                  StoredText(u"Options\\Windows\\Main", u"Handle").has_value() &&
                  !StoredText(u"Options\\Common", u"ConfirmExit").has_value();
        story::Click(MainWindow(), IDCANCEL);
    });
    story::Then([] { story::AnswerMessageBox(u"Vintra", IDOK); });

    EXPECT_EQ(RunProgram(TheApp()), kExitNormal);

    EXPECT_FALSE(ended);
    EXPECT_TRUE(running);
    EXPECT_EQ(StoredText(u"Options\\Common", u"ConfirmExit"), u"1");
}

}  // namespace
