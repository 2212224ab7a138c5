// Measures, under Wine, how long Vintra's thread keeps its low-level keyboard
// hook waiting at the moments when it does the most work at once: starting
// (with "StartMinimize" 1 and its trim, and without), OK in the settings while
// the Startup shortcut is made and while it is removed, opening About, and
// opening the tray menu. Windows removes a hook that keeps a key waiting
// longer than LowLevelHooksTimeout (at most 1 s).
//
// A sampler thread types a key that is assigned to nothing (no mark, so
// Vintra's hook judges it and lets it pass), one SendInput at a time, and
// times each call: Wine's SendInput returns once every low-level hook has
// answered, so the longest call in a step is the longest wait Vintra caused.
//
//   vintra_e2e_hook_latency.exe [repetitions]
//
// Prints a table. A report, not a test: a step that did not finish shows as
// -1 and the exit code stays 0.
#include "e2e/ProgramUi.h"
#include "e2e/Report.h"
#include "e2e/StoredSettings.h"
#include "e2e/TestWindow.h"
#include "e2e/TrayUi.h"
#include "e2e/VintraProcess.h"
#include "e2e/VintraWindows.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr WORD kUnassignedKey = 0xE8;
constexpr UINT kTrayCallback = 40001;
constexpr UINT kCommandAbout = 1007;
constexpr int kAutostartBox = 1003;
constexpr DWORD kSettleMs = 500;

class Sampler {
public:
    void Start() {
        stop_ = false;
        longest_ = 0;
        samples_ = 0;
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
    // The longest call, in microseconds.
    long long Stop() {
        stop_ = true;
        if (thread_ != nullptr) {
            WaitForSingleObject(thread_, 10000);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        return longest_;
    }
    int Samples() const { return samples_; }

private:
    static DWORD WINAPI Run(LPVOID self) {
        auto* me = static_cast<Sampler*>(self);
        INPUT keys[2] = {};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wVk = kUnassignedKey;
        }
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        while (!me->stop_) {
            const long long before = MicrosecondsNow();
            SendInput(2, keys, sizeof(INPUT));
            const long long took = MicrosecondsNow() - before;
            me->longest_ = std::max(me->longest_.load(), took);
            ++me->samples_;
            Sleep(1);
        }
        return 0;
    }

    HANDLE thread_ = nullptr;
    std::atomic<bool> stop_{false};
    std::atomic<long long> longest_{0};
    std::atomic<int> samples_{0};
};

// Runs `act` with the sampler going, then waits for `done` (up to 10 s) and
// a moment more; the longest wait in milliseconds, or -1 when `done` never
// came.
double Measure(const std::function<void()>& act, const std::function<bool()>& done) {
    Sampler sampler;
    sampler.Start();
    act();
    bool finished = false;
    const ULONGLONG end = GetTickCount64() + kAppearMs;
    while (GetTickCount64() < end && !(finished = done())) Sleep(10);
    Sleep(kSettleMs);
    const long long longest = sampler.Stop();
    return finished ? static_cast<double>(longest) / 1000.0 : -1;
}

struct Row {
    std::string step;
    std::vector<double> waits;
};

void AddWait(std::vector<Row>& rows, const std::string& step, double wait) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.step == step; });
    if (row == rows.end()) {
        rows.push_back(Row{step, {}});
        row = rows.end() - 1;
    }
    row->waits.push_back(wait);
    if (wait < 0) Note(step + ": the step did not finish");
}

bool Launched(VintraProcess& vintra) {
    std::string error;
    if (!vintra.Launch(VintraBesideDriver(), error)) {
        Note("starting Vintra.exe: " + error);
        return false;
    }
    return true;
}

HWND MainWindowOf(const VintraProcess& vintra) {
    return FindProcessWindow(vintra.ProcessId(), kDialogClass, kMainCaption);
}

void MeasureStart(std::vector<Row>& rows, bool minimised) {
    std::string error;
    if (!PrepareSettings(error)) {
        Note(error);
        return;
    }
    StoreText(kCommon, L"StartMinimize", minimised ? L"1" : L"0");
    VintraProcess vintra;
    const double wait = Measure([&] { Launched(vintra); }, [&] { return MainWindowOf(vintra) != nullptr; });
    AddWait(rows, minimised ? "start-up, \"StartMinimize\" 1 (into the tray, working set trimmed)"
                            : "start-up, \"StartMinimize\" 0 (window shown)",
            wait);
    vintra.Stop();
}

// OK in the settings with the box "start with Windows" set or cleared.
void MeasureSettingsOk(std::vector<Row>& rows, const VintraProcess& vintra, bool makeShortcut) {
    HWND main = MainWindowOf(vintra);
    ClickControl(main, kOpenSettings);
    HWND settings = WaitForWindow(vintra.ProcessId(), kDialogClass, kSettingsCaption, kAppearMs);
    HWND page = settings != nullptr ? ChildDialogWith(settings, kAutostartBox) : nullptr;
    if (page == nullptr) {
        Note("the settings or their page \"Общие\" did not open");
        return;
    }
    if (ButtonChecked(page, kAutostartBox) != makeShortcut) ClickControl(page, kAutostartBox);
    const double wait = Measure([&] { PostMessageW(settings, WM_COMMAND, IDOK, 0); },
                                [&] { return !IsWindow(settings) && StartupShortcutExists() == makeShortcut; });
    AddWait(rows, makeShortcut ? "OK in the settings, the Startup shortcut made"
                               : "OK in the settings, the Startup shortcut removed",
            wait);
}

void MeasureAbout(std::vector<Row>& rows, const VintraProcess& vintra) {
    HWND about = nullptr;
    const double wait = Measure([&] { PostMessageW(MainWindowOf(vintra), WM_COMMAND, kCommandAbout, 0); },
                                [&] {
                                    about = FindProcessWindow(vintra.ProcessId(), kDialogClass, kAboutCaption);
                                    return about != nullptr && IsWindowVisible(about);
                                });
    AddWait(rows, "About opened", wait);
    if (about != nullptr) PostMessageW(about, WM_COMMAND, IDOK, 0);
    WaitUntilGone(about, kExitMs);
}

void MeasureTrayMenu(std::vector<Row>& rows, const VintraProcess& vintra) {
    HWND menu = nullptr;
    const double wait = Measure([&] { PostMessageW(MainWindowOf(vintra), kTrayCallback, 0, WM_RBUTTONUP); },
                                [&] { return (menu = WaitForPopupMenu(vintra.ProcessId(), 10)) != nullptr; });
    AddWait(rows, "tray menu opened", wait);
    if (menu != nullptr) PostMenuKeys(menu, {VK_ESCAPE});
    Sleep(kSettleMs);
}

// The method itself: a hook of the driver's own on a thread that stops
// taking messages for 200 ms must show as a wait of about that long.
LRESULT CALLBACK PassingHook(int code, WPARAM message, LPARAM event) {
    return CallNextHookEx(nullptr, code, message, event);
}

DWORD WINAPI HookThenStall(LPVOID stalled) {
    HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, PassingHook, GetModuleHandleW(nullptr), 0);
    MSG message;
    const ULONGLONG end = GetTickCount64() + kSettleMs;
    while (GetTickCount64() < end) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(1);
    }
    Sleep(200);
    *static_cast<std::atomic<bool>*>(stalled) = true;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    UnhookWindowsHookEx(hook);
    return 0;
}

void MeasureCalibration(std::vector<Row>& rows) {
    std::atomic<bool> stalled{false};
    HANDLE thread = nullptr;
    const double wait = Measure([&] { thread = CreateThread(nullptr, 0, HookThenStall, &stalled, 0, nullptr); },
                                [&] { return stalled.load(); });
    if (thread != nullptr) {
        WaitForSingleObject(thread, kAppearMs);
        CloseHandle(thread);
    }
    AddWait(rows, "the method: a hook whose thread stops taking messages for 200 ms", wait);
}

void Print(const std::vector<Row>& rows) {
    std::printf("\n| step | longest wait of a key for the hook (ms), each run | longest |\n|---|---|---|\n");
    for (const Row& row : rows) {
        std::string each;
        for (double wait : row.waits) {
            char text[32];
            std::snprintf(text, sizeof(text), "%s%.1f", each.empty() ? "" : ", ", wait);
            each += text;
        }
        std::printf("| %s | %s | %.1f |\n", row.step.c_str(), each.c_str(),
                    *std::max_element(row.waits.begin(), row.waits.end()));
    }
    std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int repetitions = argc > 1 ? std::max(1, _wtoi(argv[1])) : 3;
    std::vector<Row> rows;
    // With no low-level hook in the chain a call takes this long.
    AddWait(rows, "no program running (the sampler alone)", Measure([] {}, [] { return true; }));
    MeasureCalibration(rows);
    for (int run = 0; run < repetitions; ++run) {
        MeasureStart(rows, false);
        MeasureStart(rows, true);
    }
    std::string error;
    if (PrepareSettings(error)) {
        StoreText(kCommon, L"StartMinimize", L"0");
        VintraProcess vintra;
        if (Launched(vintra) && WaitForWindow(vintra.ProcessId(), kDialogClass, kMainCaption, kAppearMs) != nullptr) {
            Sleep(kSettleMs);
            for (int run = 0; run < repetitions; ++run) {
                MeasureSettingsOk(rows, vintra, true);
                MeasureSettingsOk(rows, vintra, false);
                MeasureAbout(rows, vintra);
                MeasureTrayMenu(rows, vintra);
            }
        } else {
            Note("Vintra's main window did not come");
        }
        vintra.Stop();
    }
    ForgetVintra();
    Print(rows);
    return 0;
}
