// Installing and removing the two hooks of the application object.
#include "app/HotKeyHook.h"
#include "app/InserterApp.h"

namespace {

HHOOK InstallKeyboardHook(HINSTANCE instance) {
    return SetWindowsHookExW(WH_KEYBOARD_LL, HotKeyHook, instance, 0);
}

}  // namespace

bool InserterApp::InstallHooks() {
    if (keyboardHook != nullptr) return false;
    keyboardHook = InstallKeyboardHook(instance);
    focusHook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, FocusTracker, 0, 0,
                                WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    return keyboardHook != nullptr;
}

bool InserterApp::RemoveHooks() {
    // A handle whose unhook failed is kept, so it is not lost for a retry.
    if (UnhookWindowsHookEx(keyboardHook)) keyboardHook = nullptr;
    if (UnhookWinEvent(focusHook)) focusHook = nullptr;
    return true;
}

bool InserterApp::ReinstallKeyboardHook() {
    // Out first, so there are never two. When the system has removed the
    // hook already this fails: the handle then names nothing, and a new hook
    // is all that is left to do.
    if (keyboardHook != nullptr) UnhookWindowsHookEx(keyboardHook);
    keyboardHook = InstallKeyboardHook(instance);
    return keyboardHook != nullptr;
}
