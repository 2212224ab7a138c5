// What the system itself does with keys that every low-level hook let pass.
// A key a hook swallowed never reaches it; an injected key does.
//
// - The Start menu opens when [Left Win] or [Right Win] is released and no
//   other key reached the system since it went down (a key held before it
//   does not count). Here the opening is recorded.
// - The input language switches on [Alt]+[Shift], the default language
//   hotkey (Settings > Time & language > Typing > Advanced keyboard
//   settings > Input language hot keys): both down, no other key between,
//   one of them released. Here the foreground thread's layout toggles
//   between the US and the Russian one, the two the simulated user has.
#include "State.h"

#include "simdesk/Desktop.h"

using namespace simdesk::detail;

namespace {

struct ShellKeys {
    bool winAlone = false;
    // [Alt] and [Shift] went down from a keyboard with nothing else held,
    // and no other key reached the system since.
    bool chordActive = false;
    bool chordClean = false;
    int startMenuOpenings = 0;
    int languageSwitches = 0;
};

ShellKeys& Shell() {
    static ShellKeys shell;
    return shell;
}

const bool kRegistered = [] {
    OnReset([] { Shell() = ShellKeys{}; });
    return true;
}();

bool IsWin(BYTE vk) {
    return vk == VK_LWIN || vk == VK_RWIN;
}
bool IsAlt(BYTE vk) {
    return vk == VK_LMENU || vk == VK_RMENU;
}
bool IsShift(BYTE vk) {
    return vk == VK_LSHIFT || vk == VK_RSHIFT;
}
bool IsLanguageKey(BYTE vk) {
    return IsAlt(vk) || IsShift(vk);
}

// Generic codes mirror the sided ones in the key state; only sided ones count.
bool OtherKeyDown(const bool* down, BYTE except) {
    for (int vk = 1; vk < 256; ++vk) {
        const BYTE key = static_cast<BYTE>(vk);
        if (key == except || key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) continue;
        if (down[vk] && !IsLanguageKey(key)) return true;
    }
    return false;
}

void SwitchForegroundLayout() {
    Window* focus = FindWindow(State().focus);
    Thread* thread = focus != nullptr ? FindThread(focus->threadId) : nullptr;
    if (thread != nullptr)
        thread->layout = thread->layout == simdesk::kLayoutRussian ? simdesk::kLayoutEnglishUs : simdesk::kLayoutRussian;
    ++Shell().languageSwitches;
}

void WatchStartMenu(BYTE vk, bool up, bool wasDown) {
    ShellKeys& shell = Shell();
    if (!IsWin(vk)) {
        shell.winAlone = false;
        return;
    }
    if (!up) {
        if (!wasDown) shell.winAlone = true;
        return;
    }
    if (shell.winAlone) ++shell.startMenuOpenings;
    shell.winAlone = false;
}

void WatchLanguageHotkey(BYTE vk, bool up, const bool* downBefore) {
    ShellKeys& shell = Shell();
    if (!IsLanguageKey(vk)) {
        shell.chordClean = false;
        return;
    }
    if (!up) {
        if (!shell.chordActive && !OtherKeyDown(downBefore, vk)) {
            shell.chordActive = true;
            shell.chordClean = true;
        }
        return;
    }
    const bool altDown = downBefore[VK_LMENU] || downBefore[VK_RMENU];
    const bool shiftDown = downBefore[VK_LSHIFT] || downBefore[VK_RSHIFT];
    if (shell.chordActive && shell.chordClean && altDown && shiftDown) {
        SwitchForegroundLayout();
        shell.chordClean = false;
    }
    // The chord ends with the last of its keys.
    int languageKeysDown = 0;
    for (BYTE key : {VK_LMENU, VK_RMENU, VK_LSHIFT, VK_RSHIFT})
        if (downBefore[key] && key != vk) ++languageKeysDown;
    if (languageKeysDown == 0) shell.chordActive = false;
}

}  // namespace

namespace simdesk::detail {

void ShellSeesKey(BYTE virtualKey, bool up, const bool* downBefore) {
    (void)kRegistered;
    WatchStartMenu(virtualKey, up, downBefore[virtualKey]);
    WatchLanguageHotkey(virtualKey, up, downBefore);
}

}  // namespace simdesk::detail

namespace simdesk {

int StartMenuOpenings() {
    return Shell().startMenuOpenings;
}

int LanguageSwitches() {
    return Shell().languageSwitches;
}

}  // namespace simdesk
