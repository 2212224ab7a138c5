// Stories on Windows (and under Wine): a thread timer runs one step each time
// it fires. Timer messages come only when a loop's queue is otherwise empty,
// and every loop of the thread (the program's, a dialog box's, a message
// box's, a popup menu's) dispatches them, so a step can act inside a modal
// state that an earlier step opened.
#include "scenario/Story.h"
#include "scenario/StoryPlatform.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

constexpr UINT kStepInterval = 40;     // milliseconds
constexpr DWORD kPatience = 15000;     // milliseconds without a step to run
constexpr DWORD kUserPause = 500;      // milliseconds
constexpr DWORD kSettlePatience = 5000;  // milliseconds

struct Script {
    std::deque<std::function<void()>> steps;
    UINT_PTR timer = 0;
    DWORD lastStep = 0;
    // A user's pause: no step runs for kUserPause after it began.
    bool paused = false;
    DWORD pauseBegan = 0;
    // A pause until a state is reached (PauseUntil), begun at pauseBegan.
    std::function<bool()> settled;
    bool gaveUp = false;
    // The thread's top-level windows when each running step began, innermost
    // last.
    std::vector<std::vector<HWND>> running;
    // The window the user turned to, standing for another program.
    HWND otherWindow = nullptr;
};

Script& TheScript() {
    static Script script;
    return script;
}

BOOL CALLBACK EndWindowOfStory(HWND window, LPARAM) {
    DestroyWindow(window);
    return TRUE;
}

// Nothing left to do and the program still runs: it waits for a user that
// will never come. Fail, and end every window and loop of the thread.
void GiveUp() {
    Script& script = TheScript();
    script.gaveUp = true;
    ADD_FAILURE() << "the program still waits for the user " << kPatience << " ms after the story's last step";
    EnumThreadWindows(GetCurrentThreadId(), EndWindowOfStory, 0);
    PostQuitMessage(0);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// A step runs inside a running one only when that one opened a modal state
// the user now faces: a dialog, a message box or a menu that was not there
// when it began. Timers also fire in the program's own short loops (the
// queue it empties before taking the tray icon away, say); a user's next
// action does not land in the middle of those.
bool UserFacesAModalState(const Script& script) {
    if (script.running.empty()) return true;
    const std::vector<HWND>& before = script.running.back();
    for (HWND window : ThreadWindows())
        if (IsWindowVisible(window) && std::find(before.begin(), before.end(), window) == before.end()) return true;
    return false;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    Script& script = TheScript();
    if (!UserFacesAModalState(script)) return;
    if (script.paused) {
        if (GetTickCount() - script.pauseBegan < kUserPause) return;
        script.paused = false;
    }
    if (script.settled) {
        if (!script.settled() && GetTickCount() - script.pauseBegan < kSettlePatience) return;
        script.settled = nullptr;
    }
    if (script.steps.empty()) {
        if (!script.gaveUp && GetTickCount() - script.lastStep > kPatience) GiveUp();
        return;
    }
    // Taken off first: the step may open a modal loop in which the next
    // steps run.
    std::function<void()> step = std::move(script.steps.front());
    script.steps.pop_front();
    script.lastStep = GetTickCount();
    script.running.push_back(ThreadWindows());
    step();
    TheScript().running.pop_back();
}

// The program's settings key and its Startup shortcut, as on a fresh account.
void ForgetTheProgram() {
    SHDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Ostrelix\\Vintra");
    WCHAR folder[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        WCHAR shortcut[MAX_PATH + 16] = {};
        wsprintfW(shortcut, L"%s\\Vintra.lnk", folder);
        DeleteFileW(shortcut);
    }
}

}  // namespace

namespace story {

void Then(std::function<void()> step) {
    Script& script = TheScript();
    script.steps.push_back(std::move(step));
    if (script.timer == 0) script.timer = SetTimer(nullptr, 0, kStepInterval, Tick);
    script.lastStep = GetTickCount();
}

bool Done() {
    return TheScript().steps.empty();
}

void Pause() {
    Then([] {
        TheScript().paused = true;
        TheScript().pauseBegan = GetTickCount();
    });
}

void PauseUntil(std::function<bool()> settled) {
    Then([settled = std::move(settled)] {
        TheScript().settled = settled;
        TheScript().pauseBegan = GetTickCount();
    });
}

namespace {

constexpr int kMenuAttempts = 15;
constexpr DWORD kMenuRetryPause = 300;  // milliseconds

// Runs as the step after the one that opened the menu: inside the menu's loop
// when it stayed open, or back in the program's loop when it closed at once.
// Then it opens the menu again with itself as the next step.
std::function<void()> ActInMenu(std::function<void()> open, std::function<void()> inMenu, int attemptsLeft) {
    return [open, inMenu, attemptsLeft] {
        if (ShownMenu() != nullptr || attemptsLeft == 0) {
            inMenu();
            return;
        }
        TheScript().steps.push_front(ActInMenu(open, inMenu, attemptsLeft - 1));
        Sleep(kMenuRetryPause);
        open();
    };
}

}  // namespace

void InMenu(std::function<void()> open, std::function<void()> inMenu) {
    Then(open);
    Then(ActInMenu(open, std::move(inMenu), kMenuAttempts));
}

void AnswerMessageBox(const std::u16string& caption, int answer) {
    HWND box = FindWindowW(L"#32770", reinterpret_cast<LPCWSTR>(caption.c_str()));
    ASSERT_NE(box, nullptr) << "no message box to answer";
    PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(answer), 0);
}

void PressEnterInMessageBox(const std::u16string& caption) {
    HWND box = FindWindowW(L"#32770", reinterpret_cast<LPCWSTR>(caption.c_str()));
    ASSERT_NE(box, nullptr) << "no message box to press Enter in";
    // The box's own loop turns Enter into its default button's command.
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(box, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001u));
}

namespace {

void SendKeys(std::initializer_list<BYTE> keys, DWORD flags) {
    std::vector<INPUT> events;
    for (BYTE key : keys) {
        INPUT event = {};
        event.type = INPUT_KEYBOARD;
        event.ki.wVk = key;
        event.ki.dwFlags = flags;
        events.push_back(event);
    }
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
}

}  // namespace

void KeysDown(std::initializer_list<BYTE> keys) {
    SendKeys(keys, 0);
}

void KeysUp(std::initializer_list<BYTE> keys) {
    SendKeys(keys, KEYEVENTF_KEYUP);
}

bool EndSession(bool anotherProgramRefuses) {
    const std::vector<HWND> windows = ThreadWindows();
    const LPARAM reason = static_cast<LPARAM>(ENDSESSION_LOGOFF);
    bool agreed = !anotherProgramRefuses;
    for (HWND window : windows) {
        if (!agreed) break;
        if (IsWindow(window) && SendMessageW(window, WM_QUERYENDSESSION, 0, reason) == FALSE) agreed = false;
    }
    for (HWND window : windows) {
        if (IsWindow(window)) SendMessageW(window, WM_ENDSESSION, agreed ? TRUE : FALSE, reason);
    }
    return agreed;
}

void TurnToAnotherWindow() {
    static const WCHAR className[] = L"VintraStoryOtherProgram";
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    // A second registration fails harmlessly.
    RegisterClassExW(&windowClass);
    Script& script = TheScript();
    if (script.otherWindow == nullptr)
        script.otherWindow = CreateWindowExW(0, className, L"Другая программа", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200,
                                             150, 640, 480, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(script.otherWindow, nullptr) << "no window to turn to";
    SetForegroundWindow(script.otherWindow);
}

std::u16string MessageBoxText(const std::u16string& caption) {
    HWND box = FindWindowW(L"#32770", reinterpret_cast<LPCWSTR>(caption.c_str()));
    // The message text is the box's static control 0xFFFF.
    return box != nullptr ? ControlText(box, 0xFFFF) : std::u16string();
}

namespace {

BOOL CALLBACK TakeSecondMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM context) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info) || (info.dwFlags & MONITORINFOF_PRIMARY) != 0) return TRUE;
    *reinterpret_cast<RECT*>(context) = info.rcWork;
    return FALSE;
}

}  // namespace

bool SecondMonitor(RECT& workArea) {
    RECT found{};
    EnumDisplayMonitors(nullptr, nullptr, TakeSecondMonitor, reinterpret_cast<LPARAM>(&found));
    if (found.right <= found.left) return false;
    workArea = found;
    return true;
}

void MovePointerTo(POINT point) {
    SetCursorPos(point.x, point.y);
}

}  // namespace story

namespace story::detail {

void BeginStory() {
    TheScript() = Script{};
    ForgetTheProgram();
}

void EndStory() {
    Script& script = TheScript();
    if (script.timer != 0) KillTimer(nullptr, script.timer);
    if (script.otherWindow != nullptr) DestroyWindow(script.otherWindow);
    script = Script{};
    ForgetTheProgram();
}

void StartNextRun() {
    // The old run's windows are gone with its exit; the registry and the disk
    // stay as they are.
}

}  // namespace story::detail
