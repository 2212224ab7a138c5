#include "e2e/TestWindow.h"

#include <cstdio>

namespace {

// Menu bar activations seen by the window procedure, which PumpMessages
// hands to the caller's record.
int menuActivations = 0;

// The default procedure but for two things: WM_SYSCHAR is taken (else Wine
// enters keyboard-menu mode and resets the desktop's key state), and the menu
// bar is counted, not entered, so no modal menu loop holds up the driver.
LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCHAR) return 0;
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) {
        ++menuActivations;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LPCWSTR ClassName() {
    return TEXT("VintraE2eDriverWindow");
}

bool RegisterOnce() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = TestWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        windowClass.lpszClassName = ClassName();
        return RegisterClassExW(&windowClass) != 0;
    }();
    return registered;
}

std::string Hex(WPARAM value) {
    char text[32];
    std::snprintf(text, sizeof(text), "0x%02llX", static_cast<unsigned long long>(value));
    return text;
}

const char* KeyMessageName(UINT message) {
    switch (message) {
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_SYSKEYUP: return "WM_SYSKEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_SYSCHAR: return "WM_SYSCHAR";
    default: return nullptr;
    }
}

bool IsCharacter(UINT message) {
    return message == WM_CHAR || message == WM_SYSCHAR;
}

// A character message and the virtual key whose key-down made it (0 when
// posted); the main-row [2] is a key that got through.
void RecordCharacter(const MSG& message, WPARAM madeOf, ReceivedInput& received) {
    const bool fromTwo = madeOf == '2';
    const bool afterPacket = madeOf == VK_PACKET;
    received.log.push_back(std::string(KeyMessageName(message.message)) + " " + Hex(message.wParam) +
                           (fromTwo ? " (of the [2])" : ""));
    if (message.message == WM_SYSCHAR) ++received.sysCharacters;
    if (message.message == WM_CHAR) {
        const auto character = static_cast<wchar_t>(message.wParam);
        received.text += character;
        if (afterPacket) received.typedText += character;
        if (madeOf == 0) received.postedText += character;
    }
    if (fromTwo) {
        ++received.twoCharacters;
    } else if (message.message == WM_CHAR && message.wParam == '@') {
        ++received.atCharacters;
        if (afterPacket) ++received.typedAts;
        if (received.firstAtMicroseconds == 0) received.firstAtMicroseconds = MicrosecondsNow();
    } else {
        ++received.otherCharacters;
    }
}

// The key and what TranslateMessage made of it, read at once so that a
// character is told apart by the key it came from.
void TakeKey(const MSG& message, ReceivedInput& received) {
    received.log.push_back(std::string(KeyMessageName(message.message)) + " " + Hex(message.wParam));
    const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    ++(down ? received.keyDowns : received.keyUps)[LOBYTE(message.wParam)];
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (!down) return;
    // Only the character ranges: the key messages between them stay queued.
    MSG character;
    while (PeekMessageW(&character, message.hwnd, WM_CHAR, WM_DEADCHAR, PM_REMOVE) ||
           PeekMessageW(&character, message.hwnd, WM_SYSCHAR, WM_SYSDEADCHAR, PM_REMOVE)) {
        if (IsCharacter(character.message)) RecordCharacter(character, message.wParam, received);
        DispatchMessageW(&character);
    }
}

void Take(const MSG& message, ReceivedInput& received) {
    if (KeyMessageName(message.message) == nullptr) {
        DispatchMessageW(&message);
        return;
    }
    if (IsCharacter(message.message)) {
        // Posted, not made of a key just taken.
        RecordCharacter(message, 0, received);
        DispatchMessageW(&message);
        return;
    }
    TakeKey(message, received);
}

void Pump(DWORD milliseconds, ReceivedInput& received, bool untilAt) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            const int before = menuActivations;
            Take(message, received);
            received.menuActivations += menuActivations - before;
            if (menuActivations != before) received.log.push_back("WM_SYSCOMMAND SC_KEYMENU");
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end || (untilAt && received.atCharacters > 0)) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

}  // namespace

std::string ReceivedInput::Describe() const {
    std::string described;
    for (const std::string& entry : log) described += (described.empty() ? "" : ", ") + entry;
    return described.empty() ? "(no key or character messages)" : described;
}

TestWindow::TestWindow(LPCWSTR title, bool withMenuBar) {
    if (!RegisterOnce()) return;
    HMENU menu = nullptr;
    if (withMenuBar) {
        menu = CreateMenu();
        AppendMenuW(menu, MF_STRING, 1, L"&File");
    }
    window_ = CreateWindowExW(0, ClassName(), title, WS_OVERLAPPEDWINDOW, 100, 100, 320, 200, nullptr, menu,
                              GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) {
        if (menu != nullptr) DestroyMenu(menu);
        return;
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

TestWindow::~TestWindow() {
    // The window's menu goes with it.
    if (window_ != nullptr) DestroyWindow(window_);
}

bool TestWindow::TakeFocus() {
    if (window_ == nullptr) return false;
    ReceivedInput ignored;
    for (int attempt = 0; attempt < 20 && !HasFocus(); ++attempt) {
        SetForegroundWindow(window_);
        SetActiveWindow(window_);
        SetFocus(window_);
        PumpMessages(50, ignored);
    }
    return HasFocus();
}

bool TestWindow::HasFocus() const {
    return window_ != nullptr && GetForegroundWindow() == window_ && GetFocus() == window_;
}

long long MicrosecondsNow() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return now.QuadPart * 1000000 / frequency.QuadPart;
}

void PumpMessages(DWORD milliseconds, ReceivedInput& received) {
    Pump(milliseconds, received, false);
}

void PumpUntilAt(DWORD milliseconds, ReceivedInput& received) {
    Pump(milliseconds, received, true);
}
