// A user's story played against the program inside this test process, written
// once for both builds. Each step is a Win32 call (a click sent as BM_CLICK, a
// WM_COMMAND, FindWindowW ...) that runs when the program's message loop (or a
// modal loop inside it) has nothing else to do: the simulated desktop's script
// runs it there; on Windows a thread timer does, since every loop of the
// thread dispatches timer messages when its queue is otherwise empty.
#pragma once

#include "Platform.h"

#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace story {

// Queues the user's next step.
void Then(std::function<void()> step);

// The user takes a moment, as a person does between two actions, before
// the next step. Under a window manager its answers to the last step (a
// window minimised, say) arrive meanwhile, where an action within
// milliseconds would race them; the simulated desktop has nothing to wait for.
void Pause();
// A user's pause that lasts until `settled` holds, as a person waits for the
// window they clicked to come up, but no longer than a few seconds: then the
// story goes on, and the next step sees whatever state there is. For the
// window manager's answers (focus, activation), which arrive as events of
// their own after the program's loop has gone idle, later under load.
void PauseUntil(std::function<bool()> settled);
// Steps not yet run.
bool Done();

// A top-level window of this process by its caption (and class, when given),
// visible or not; null when there is none.
HWND FindProgramWindow(const std::u16string& caption, const std::u16string& className = u"");

// The caption of a window, its control's text, and whether the control is
// enabled.
std::u16string TextOf(HWND window);
std::u16string ControlText(HWND dialog, int controlId);

// The user clicks a push button, check box or radio button of a dialog (a
// disabled control ignores the click, as with a real mouse).
void Click(HWND dialog, int controlId);

// The user answers the message box that the program shows with this caption.
// It is shown as a dialog of class "#32770"; the answer is its button's
// identifier (IDOK, IDCANCEL ...).
void AnswerMessageBox(const std::u16string& caption, int answer);

// The user presses a key (no modifier): its messages go to the window with
// the keyboard focus, through the loop that runs, as the keyboard's do.
void PressKey(WPARAM key);
// The user holds keys down, or lets them go, as the keyboard sends them: into
// the window in the foreground. Ctrl+Tab is KeysDown({VK_CONTROL, VK_TAB}),
// KeysUp({VK_TAB}), and in a later step, once the loop has taken the Tab
// with Ctrl down, KeysUp({VK_CONTROL}).
void KeysDown(std::initializer_list<BYTE> keys);
void KeysUp(std::initializer_list<BYTE> keys);
// The user presses Enter in that message box: its default button answers.
void PressEnterInMessageBox(const std::u16string& caption);
// What the user sees in a message box: its text; empty when none is shown.
std::u16string MessageBoxText(const std::u16string& caption);

// The user logs off: every top-level window of the program gets
// WM_QUERYENDSESSION, then WM_ENDSESSION, with TRUE when all agreed and no
// other program refused. On the simulated desktop the process is then ended
// as the system ends it, without any further message; on Windows a story
// cannot end its own process, and the program goes on as it chooses. True
// when the session ended.
bool EndSession(bool anotherProgramRefuses = false);
// The user turns to another program: a window of its own comes to the front
// and the program's windows lose the activation. On the simulated desktop it
// is another program's window; on Windows a plain window of the test, which
// the program knows nothing of.
void TurnToAnotherWindow();
// The popup menu the program shows (class "#32768"), null when none is open.
HWND ShownMenu();
// The user picks the entry reached by pressing Down `downPresses` times
// (separators are skipped) and Enter; or leaves the menu with Esc.
void ChooseMenuEntry(int downPresses);
void DismissMenu();
// Two steps: `open` makes the program show a menu, and `inMenu` then acts in
// it. Under Wine a menu opened just after the shell's own tray window came or
// went can close at once, for a few seconds; the user then opens it again.
void InMenu(std::function<void()> open, std::function<void()> inMenu);

// A second monitor beside the primary one, and its work area: on the
// simulated desktop one is plugged in for the story (it stays for the
// story's next runs); on Windows the display's own, when it has one. False
// when there is none.
bool SecondMonitor(RECT& workArea);
// The user moves the mouse pointer to a point of the screen.
void MovePointerTo(POINT point);

}  // namespace story

// A fresh start for each story: no settings of the program in the current
// user's registry, no Startup shortcut, a newly constructed application
// object. On the simulated desktop also a fresh desktop, whose stall report
// fails the test; on Windows a watchdog ends a story that would hang.
class StoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new process of the program on the same registry and disk.
    void RestartProgram();
};
