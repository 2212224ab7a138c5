// Control interface of the simulated desktop, for tests and the sim runner.
// It speaks a user's language (start a program, click into a window, press
// keys) and is kept apart from the Win32 surface that program code sees.
#pragma once

#include "simwin/Win32.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace simdesk {

constexpr DWORD kLayoutEnglishUs = 0x04090409;
constexpr DWORD kLayoutRussian = 0x04190419;

// Throws away every window, hook, queue, other program and key state, and
// whatever the desktop's other parts registered to reset.
void Reset();

// Another program running on the desktop, with one thread.
struct OtherProgram {
    DWORD processId = 0;
    DWORD threadId = 0;
};

OtherProgram StartOtherProgram(const std::string& name, DWORD layout = kLayoutEnglishUs);
void SetKeyboardLayout(DWORD threadId, DWORD layout);
// A top-level window of another program. It runs the classic loop
// (TranslateMessage, DispatchMessage, DefWindowProc for keys) and records
// every message it gets, with the characters its loop made of its keys and
// WM_SYSCOMMAND SC_KEYMENU when a lone [Alt] activated its menu bar.
// InputQueueOnly is a window that takes text only from the input queue, as
// the XAML and WinUI ones do: a posted WM_CHAR never reaches it.
enum class WindowKind { Classic, InputQueueOnly };
HWND OpenWindow(const OtherProgram& program, const std::string& title = "",
                WindowKind kind = WindowKind::Classic);
// The other program closes its window; its handle becomes invalid.
void CloseWindow(HWND window);
const std::vector<MSG>& ReceivedMessages(HWND window);
// How many messages `message` (with this wParam, unless any) the window got.
int CountReceived(HWND window, UINT message);
int CountReceived(HWND window, UINT message, WPARAM wParam);

// The user clicks into a window: it takes the keyboard focus and
// EVENT_OBJECT_FOCUS is raised for it.
void Focus(HWND window);

// Key presses as the keyboard driver reports them: the low-level hooks see
// the event first (most recently installed first); unless one swallows it,
// the key state changes and the focused window's thread gets the message.
// Generic modifier codes (VK_SHIFT, VK_CONTROL, VK_MENU) stand for the left key.
void KeyDown(BYTE virtualKey);
void KeyUp(BYTE virtualKey);
// Presses the keys in order, then releases them in reverse order.
void PressKeys(std::initializer_list<BYTE> keys);
bool IsKeyDown(BYTE virtualKey);
// What the system made of the keys that reached it: the Start menu opened
// by a lone [Win], the input language switched by a lone [Alt]+[Shift]
// (the foreground thread's layout toggles between US and Russian).
int StartMenuOpenings();
int LanguageSwitches();

// What the user does next, run one action at a time whenever a message loop
// of the program finds nothing to do.
void Then(std::function<void()> action);
bool ScriptIsEmpty();

// Called when a message loop would wait forever: nothing queued, no script
// left. The default prints the reason and aborts; the loop then gets WM_QUIT.
void SetStallHandler(std::function<void(const std::string& reason)> handler);

// The user logs off. Every top-level window of the program, shown or
// hidden, gets WM_QUERYENDSESSION; unless one answers FALSE (or another
// program refuses), each then gets WM_ENDSESSION with TRUE and the program's
// process is ended as the system ends it: no message reaches it any more,
// each of its loops returns at once as on WM_QUIT, and nothing its code
// still does reaches the registry or the disk, until the next run or Reset.
// Otherwise each gets WM_ENDSESSION with FALSE and the session goes on.
// True when the session ended.
bool EndSession(bool anotherProgramRefuses = false);
bool ProgramProcessEnded();

// The display's scale as DPI (96 is 100 %). SetDisplayDpi is the scale the
// user signed in with, before the program starts: the system DPI and the
// primary monitor's. ChangeDisplayDpi is the user changing the primary
// monitor's scale while the program runs: its DPI changes, the system DPI
// stays, and each top-level window of the program on a monitor whose DPI
// changed gets WM_DPICHANGED with the size the system suggests.
void SetDisplayDpi(UINT dpi);
void ChangeDisplayDpi(UINT dpi);

// The primary monitor is the 1280 x 1024 screen at (0, 0), without a
// taskbar. The user plugs a second monitor in beside it: `area` on the
// virtual screen, a taskbar `taskbarHeight` pixels high along its bottom
// edge, and its own DPI (0: always the primary monitor's). Plugging in again
// replaces it. Unplugging it moves every top-level window that lay on it onto
// the primary monitor (a minimised one where it will be restored). Both send
// WM_DISPLAYCHANGE to every top-level window. The monitors stay for the
// program's next run (StartNextRun) and go with Reset.
void AttachSecondMonitor(const RECT& area, int taskbarHeight = 0, UINT dpi = 0);
void DetachSecondMonitor();

// The user locks the workstation and unlocks it (WTS_SESSION_LOCK, then
// WTS_SESSION_UNLOCK), or the session is disconnected and connected again at
// the console or remotely (WTS_CONSOLE_DISCONNECT, then WTS_CONSOLE_CONNECT
// or WTS_REMOTE_CONNECT): windows registered with
// WTSRegisterSessionNotification hear each event. The computer sleeps and
// wakes: every top-level window of the program gets WM_POWERBROADCAST with
// PBT_APMSUSPEND, PBT_APMRESUMEAUTOMATIC and, when the user woke it,
// PBT_APMRESUMESUSPEND.
void LockAndUnlockSession();
void ReconnectSession(bool remote);
void SleepAndWake(bool wokenByUser = true);
// Windows registered for session notifications and not unregistered.
int SessionNotificationWindows();

// The program's thread does not wait for messages for `milliseconds` (a slow
// call, a loaded machine), until it next takes a message. A key event in
// that time waits for the thread's low-level keyboard hooks; when that
// would last longer than LowLevelHooksTimeout (HKCU\Control Panel\Desktop),
// the system removes them silently and the event goes on without them.
void KeepProgramBusy(DWORD milliseconds);
// Low-level keyboard hooks installed now, the program's and the tests'.
int KeyboardHookCount();

// A message box the program showed, and how the user answers the next one.
struct ShownMessageBox {
    HWND owner = nullptr;
    std::u16string text;
    std::u16string caption;
    UINT type = 0;
};
const std::vector<ShownMessageBox>& MessageBoxesShown();
// Queues the user's answer (IDOK, IDYES, ...) for the next message box;
// typically called from a scripted action.
void AnswerMessageBox(int answer);
// The user presses Enter in the shown box: the answer is its default button.
void PressEnterInMessageBox();

// Whether the program has called InitCommonControls.
bool CommonControlsInitialised();

// DLLs the program loaded at run time (LoadLibraryExW), in order, with the
// flags of each load; loads not yet freed.
struct LibraryLoad {
    std::u16string fileName;  // lower case
    DWORD flags = 0;
};
const std::vector<LibraryLoad>& LibraryLoads();
int LoadedLibraryCount();
// The flags the process gave SetDefaultDllDirectories; false before it did.
bool DefaultDllDirectories(DWORD& flags);
// What the process did before SetDefaultDllDirectories: "window" (one of its
// windows made), "COM" (CoInitializeEx, CoCreateInstance), "library"
// (LoadLibraryExW), in order.
const std::vector<std::string>& ActionsBeforeDefaultDllDirectories();
// The system lacks this DLL: LoadLibraryExW fails for it.
void MakeLibraryUnavailable(const std::u16string& fileName);

// The program's executable path on the simulated disk (GetModuleFileNameW).
void SetProgramPath(const std::u16string& path);

std::u16string ToUtf16(const std::string& utf8);
std::string ToUtf8(const std::u16string& utf16);

}  // namespace simdesk
