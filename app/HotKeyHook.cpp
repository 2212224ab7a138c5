#include "app/HotKeyHook.h"

#include "app/AtDelivery.h"
#include "app/InserterApp.h"
#include "app/KeyState.h"

namespace {

constexpr WORD kRussian = 0x0419;

bool TargetUsesRussianLayout(HWND target) {
    const HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(target, nullptr));
    return LOWORD(reinterpret_cast<ULONG_PTR>(layout)) == kRussian;
}

bool IsOwnWindow(HWND window) {
    DWORD processId = 0;
    return window != nullptr && GetWindowThreadProcessId(window, &processId) != 0 &&
           processId == GetCurrentProcessId();
}

}  // namespace

// Every key event of the desktop passes through here, so the cheap tests come
// first and the layout query and the delivery happen only for a full match.
LRESULT CALLBACK HotKeyHook(int code, WPARAM message, LPARAM event) {
    InserterApp& app = TheApp();
    auto* key = reinterpret_cast<KBDLLHOOKSTRUCT*>(event);
    const auto passOn = [&] { return CallNextHookEx(app.keyboardHook, code, message, event); };

    if (code < 0 || key == nullptr) return passOn();
    const bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool keyUp = message == WM_KEYUP || message == WM_SYSKEYUP;
    if (!keyDown && !keyUp) return passOn();

    // The key code first: one lookup turns away nearly every event of the
    // desktop before any call is made.
    const HiddenKey& hidden = app.hookKeys.keys[LOBYTE(key->vkCode)];
    if (hidden.shifted == 0 && hidden.plain == 0) return passOn();
    // What the program injects itself is never the combination.
    if (key->dwExtraInfo == kOwnInputMark) return passOn();
    const HWND target = app.lastFocus;
    if (target == nullptr || !IsWindow(target)) return passOn();
    // [Shift] picks the character: "~" or "`" on the same key, say.
    const WCHAR character = IsKeyDown(VK_SHIFT) ? hidden.shifted : hidden.plain;
    if (character == 0) return passOn();

    const int required = app.hotKeyMode == 0 ? VK_LWIN : VK_MENU;
    const int forbidden = app.hotKeyMode == 0 ? VK_MENU : VK_LWIN;
    if (!IsKeyDown(required) || IsKeyDown(VK_CONTROL) || IsKeyDown(forbidden)) return passOn();
    if (app.ruOnly && !TargetUsesRussianLayout(target)) return passOn();

    // The key never reaches the system, its key-up included: the target
    // would take it for a menu key with [Alt], or run its own command.
    if (keyUp) return 1;
    DeliverCharacter(target, character, app.hotKeyMode != 0);
    return 1;
}

// The hook skips the program's own process, but a focus change that another
// process asks for (SetForegroundWindow on one of the program's dialogs)
// comes through under Wine: the program's own windows are turned away here
// too, or "@" would go into its own dialog.
void CALLBACK FocusTracker(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG /*objectId*/, LONG /*childId*/,
                           DWORD /*eventThread*/, DWORD /*eventTime*/) {
    if (event != EVENT_OBJECT_FOCUS || IsOwnWindow(window)) return;
    TheApp().lastFocus = window;
}
