#include "e2e/HookWatcher.h"

namespace {

constexpr UINT kInstall = WM_APP + 1;
constexpr DWORD kAnswerMs = 5000;
// One watcher per driver: the hook procedure gets no context.
std::atomic<int>* counter = nullptr;

}  // namespace

HookWatcher::HookWatcher() {
    counter = &twoKeyDowns_;
    ready_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
}

HookWatcher::~HookWatcher() {
    if (thread_ != nullptr) {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_, kAnswerMs);
        CloseHandle(thread_);
    }
    if (ready_ != nullptr) CloseHandle(ready_);
    counter = nullptr;
}

bool HookWatcher::Install() {
    if (thread_ == nullptr || ready_ == nullptr) return false;
    // The thread may not have its queue yet: try until it takes the message.
    for (int attempt = 0; attempt < 50 && !PostThreadMessageW(threadId_, kInstall, 0, 0); ++attempt) Sleep(20);
    if (WaitForSingleObject(ready_, kAnswerMs) != WAIT_OBJECT_0) return false;
    return installed_;
}

DWORD WINAPI HookWatcher::Run(LPVOID self) {
    auto* me = static_cast<HookWatcher*>(self);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message != kInstall) continue;
        if (me->hook_ != nullptr) UnhookWindowsHookEx(me->hook_);
        me->twoKeyDowns_ = 0;
        me->hook_ = SetWindowsHookExW(WH_KEYBOARD_LL, Hook, GetModuleHandleW(nullptr), 0);
        me->installed_ = me->hook_ != nullptr;
        SetEvent(me->ready_);
    }
    if (me->hook_ != nullptr) UnhookWindowsHookEx(me->hook_);
    return 0;
}

LRESULT CALLBACK HookWatcher::Hook(int code, WPARAM message, LPARAM event) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(event);
    if (code == HC_ACTION && key != nullptr && key->vkCode == '2' &&
        (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && counter != nullptr)
        ++*counter;
    return CallNextHookEx(nullptr, code, message, event);
}
