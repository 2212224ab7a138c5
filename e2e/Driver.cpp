// End-to-end test of the key combination on a real Win32 desktop (Wine):
// Vintra.exe runs as its own process, this driver owns the focused window,
// types the combination with SendInput and checks what its window receives,
// in each mode and by each path "@" takes; then that the hook comes back
// after an unlock and a resume.
//
//   vintra_e2e_driver.exe [path\to\Vintra.exe]   (default: beside the driver)
//
// Exit code 0 when every check passed.
#include "e2e/HookWatcher.h"
#include "e2e/Keyboard.h"
#include "e2e/ProgramUi.h"
#include "e2e/Report.h"
#include "e2e/StoredSettings.h"
#include "e2e/TestWindow.h"
#include "e2e/Typing.h"
#include "e2e/VintraProcess.h"
#include "e2e/VintraWindows.h"

#include <cstdio>
#include <string>

namespace {

std::wstring DefaultVintraPath() {
    WCHAR path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path, length);
    const std::size_t slash = text.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : text.substr(0, slash + 1)) + L"Vintra.exe";
}

std::string Milliseconds(long long microseconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f ms", static_cast<double>(microseconds) / 1000.0);
    return text;
}

// Exactly one '@', typed or posted as `typed` says, and nothing of the [2]:
// no key-down, no key-up, no character, no menu key, no menu bar.
bool CheckOneAtAndNothingElse(const TypedCombination& typed, bool expectTyped, const std::string& what) {
    const ReceivedInput& r = typed.received;
    const bool ok = Check(r.atCharacters == 1 && r.otherCharacters == 0 && r.keyDowns['2'] == 0 && r.keyUps['2'] == 0 &&
                              r.twoCharacters == 0 && r.sysCharacters == 0 && r.menuActivations == 0,
                          what + ": exactly one '@' and nothing of the [2], no menu key, no menu bar");
    const bool pathOk = Check(r.typedAts == (expectTyped ? 1 : 0),
                              what + (expectTyped ? ": typed through the input queue" : ": posted"));
    if (!ok || !pathOk) Note("received: " + r.Describe());
    if (typed.atMicroseconds >= 0) Note(what + ": from the [2] key-down to the '@': " + Milliseconds(typed.atMicroseconds));
    return ok && pathOk;
}

// The target in the foreground: "@" comes through the input queue, with the
// modifier pressed first and with [Shift] pressed first.
void CheckTheForegroundPath(WORD modifier, const char* name, TestWindow& decoy, TestWindow& target,
                            const VintraProcess& vintra) {
    const std::string combination = std::string(name) + "+[Shift]+[2]";
    for (bool shiftFirst : {false, true}) {
        if (!FocusTarget(decoy, target)) return;
        const TypedCombination typed =
            shiftFirst ? TypeStepwise({VK_SHIFT, modifier, '2'}) : TypeStepwise({modifier, VK_SHIFT, '2'});
        if (!vintra.IsRunning()) {
            Fail("Vintra.exe ended during the test with code " + std::to_string(vintra.ExitCode()));
            return;
        }
        CheckOneAtAndNothingElse(typed, true, combination + (shiftFirst ? ", [Shift] first" : ""));
    }
}

void CheckControlBlocksTheCombination(TestWindow& decoy, TestWindow& target) {
    if (!FocusTarget(decoy, target)) return;
    const ReceivedInput received = Type({VK_CONTROL, VK_LWIN, VK_SHIFT, '2'});
    if (received.atCharacters == 0 && received.keyDowns['2'] == 1) {
        Pass("[Ctrl]+[Left Win]+[Shift]+[2] inserts nothing and the [2] key passes");
        return;
    }
    if (received.atCharacters != 0)
        Fail("[Ctrl]+[Left Win]+[Shift]+[2] inserted " + std::to_string(received.atCharacters) + " '@'");
    if (received.keyDowns['2'] != 1) Fail("[Ctrl]+[Left Win]+[Shift]+[2]: the [2] key-down did not pass exactly once");
    Note("received: " + received.Describe());
}

// The target behind Vintra's settings dialog: the keys go to the dialog, and
// "@" is posted to the target, which still has its focus.
void CheckThePostedPath(WORD modifier, const char* name, TestWindow& decoy, TestWindow& target,
                        const VintraProcess& vintra) {
    if (!FocusTarget(decoy, target)) return;
    HWND main = FindProcessWindow(vintra.ProcessId(), kDialogClass, kMainCaption);
    if (!Check(main != nullptr, "Vintra's main window is there")) return;
    ClickControl(main, kOpenSettings);
    HWND settings = WaitForWindow(vintra.ProcessId(), kDialogClass, kSettingsCaption, kAppearMs);
    if (!Check(settings != nullptr, "\"Настройки\" opens in front of the target")) return;
    for (int attempt = 0; attempt < 20 && GetForegroundWindow() != settings; ++attempt) {
        SetForegroundWindow(settings);
        ReceivedInput ignored;
        PumpMessages(50, ignored);
    }
    if (Check(GetForegroundWindow() == settings, "\"Настройки\" is the foreground window")) {
        const TypedCombination typed = TypeStepwise({modifier, VK_SHIFT, '2'});
        CheckOneAtAndNothingElse(typed, false, std::string(name) + "+[Shift]+[2] behind \"Настройки\"");
    }
    ClickControl(settings, IDCANCEL);
    Check(WaitUntilGone(settings, kExitMs), "\"Настройки\" closes with Cancel");
}

// A lone [Alt] tap activates the window's menu bar under Wine as on Windows:
// what the checks above would see if the release of [Alt] found nothing.
void CheckALoneAltActivatesTheMenuBar(TestWindow& decoy, TestWindow& target) {
    if (!FocusTarget(decoy, target)) return;
    const TypedCombination typed = TypeStepwise({VK_MENU});
    if (!Check(typed.received.menuActivations == 1, "a lone [Alt] tap activates the target's menu bar"))
        Note("received: " + typed.received.Describe());
}

// The driver's own hook, installed after Vintra's, is called first and sees
// the [2]. After Vintra hears of an unlock or a resume, its hook is the
// newer one and swallows the [2] before the driver's sees it.
void CheckTheHookComesBack(TestWindow& decoy, TestWindow& target, const VintraProcess& vintra) {
    HWND main = FindProcessWindow(vintra.ProcessId(), kDialogClass, kMainCaption);
    if (!Check(main != nullptr, "Vintra's main window is there")) return;
    HookWatcher watcher;
    if (!Check(watcher.Install(), "the driver installs a low-level hook of its own")) return;
    if (!FocusTarget(decoy, target)) return;
    TypedCombination typed = TypeStepwise({VK_LWIN, VK_SHIFT, '2'});
    Check(watcher.TwoKeyDowns() == 1 && typed.received.atCharacters == 1,
          "a hook installed after Vintra's sees the [2] first; Vintra still types one '@'");
    struct Event {
        UINT message;
        WPARAM wParam;
        const char* name;
    };
    const Event events[] = {
        {WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, "WM_WTSSESSION_CHANGE(WTS_SESSION_UNLOCK)"},
        {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, "WM_POWERBROADCAST(PBT_APMRESUMEAUTOMATIC)"},
    };
    for (const Event& event : events) {
        if (!Check(watcher.Install(), std::string("the driver's hook is the newest again before ") + event.name))
            return;
        PostMessageW(main, event.message, event.wParam, 0);
        ReceivedInput ignored;
        PumpMessages(300, ignored);
        if (!FocusTarget(decoy, target)) return;
        typed = TypeStepwise({VK_LWIN, VK_SHIFT, '2'});
        Check(watcher.TwoKeyDowns() == 0, std::string("after ") + event.name + " Vintra's hook is the newest");
        CheckOneAtAndNothingElse(typed, true, std::string("after ") + event.name);
    }
}

bool StartVintra(VintraProcess& vintra, const std::wstring& path) {
    std::string error;
    if (!vintra.Start(path, error)) {
        Fail("starting Vintra.exe: " + error);
        return false;
    }
    // Settle: the message loop is up, give its first turns time to run.
    ReceivedInput ignored;
    PumpMessages(1000, ignored);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring vintraPath = argc > 1 ? std::wstring(argv[1]) : DefaultVintraPath();
    std::string error;
    if (!PrepareSettings(error)) {
        Fail("preparing Vintra's settings: " + error);
        return 1;
    }

    TestWindow decoy(TEXT("Vintra e2e: decoy"));
    TestWindow target(TEXT("Vintra e2e: target"), true);
    if (decoy.Handle() == nullptr || target.Handle() == nullptr) {
        Fail("could not create the driver's windows");
        return 1;
    }

    // The driver must be able to take the focus at all before Vintra joins.
    if (!FocusTarget(decoy, target)) return 1;

    {
        VintraProcess vintra;
        if (!StartVintra(vintra, vintraPath)) return Finish();
        Pass("Vintra.exe is running and waits for input ([Left Win] mode)");
        // Wine (8.0, no window manager) raises no focus events for other
        // processes' hooks until the desktop has seen some input: a plain key
        // goes first, then the focus moves for Vintra's focus hook to see.
        if (WakeFocusEvents(decoy, target)) {
            CheckTheForegroundPath(VK_LWIN, "[Left Win]", decoy, target, vintra);
            CheckControlBlocksTheCombination(decoy, target);
            CheckThePostedPath(VK_LWIN, "[Left Win]", decoy, target, vintra);
            CheckTheHookComesBack(decoy, target, vintra);
        }
        vintra.Stop();
    }

    if (!Check(StoreText(kCommon, L"HotKey2", L"1"), "[Alt] mode stored")) return Finish();
    {
        VintraProcess vintra;
        if (!StartVintra(vintra, vintraPath)) return Finish();
        Pass("Vintra.exe is running and waits for input ([Alt] mode)");
        if (WakeFocusEvents(decoy, target)) {
            CheckALoneAltActivatesTheMenuBar(decoy, target);
            CheckTheForegroundPath(VK_MENU, "[Alt]", decoy, target, vintra);
            CheckThePostedPath(VK_MENU, "[Alt]", decoy, target, vintra);
        }
        vintra.Stop();
    }
    return Finish();
}
