// The driver's own windows: plain top-level windows whose queue the driver
// pumps itself, as a classic program does (TranslateMessage, then
// DispatchMessage), recording what arrives for them.
#pragma once

#include "Platform.h"

#include <array>
#include <string>
#include <vector>

// What reached the driver's windows since the last Clear().
struct ReceivedInput {
    int atCharacters = 0;     // WM_CHAR '@', posted or typed, not made of a [2]
    int typedAts = 0;         // of them, typed: right after a VK_PACKET key-down
    int otherCharacters = 0;  // other WM_CHAR, not made of a [2]
    int twoCharacters = 0;    // WM_CHAR / WM_SYSCHAR that a [2] which got through made
    int sysCharacters = 0;    // WM_SYSCHAR of any key: a menu key in most windows
    int menuActivations = 0;  // WM_SYSCOMMAND SC_KEYMENU: a lone [Alt] activated the menu bar
    // The receiver's text: every WM_CHAR in order, whatever made it; and of
    // it, what was typed (right after a VK_PACKET key-down) and what was
    // posted (made of no key). The rest came of the user's own keys.
    std::wstring text;
    std::wstring typedText;
    std::wstring postedText;
    // WM_KEYDOWN / WM_SYSKEYDOWN and WM_KEYUP / WM_SYSKEYUP per virtual key
    // (keyDowns['2'] for the main-row [2]).
    std::array<int, 256> keyDowns = {};
    std::array<int, 256> keyUps = {};
    // When the first '@' was taken, in microseconds of the performance
    // counter; 0 if none came.
    long long firstAtMicroseconds = 0;
    std::vector<std::string> log;

    void Clear() { *this = ReceivedInput{}; }
    std::string Describe() const;
};

class TestWindow {
public:
    // With a menu bar, a lone [Alt] tap would activate it.
    explicit TestWindow(LPCWSTR title, bool withMenuBar = false);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return window_; }
    // Makes this the foreground window with the keyboard focus; false if the
    // system did not give it.
    bool TakeFocus();
    bool HasFocus() const;

private:
    HWND window_ = nullptr;
};

// The performance counter in microseconds.
long long MicrosecondsNow();

// Runs the driver thread's queue for `milliseconds`, recording into `received`.
void PumpMessages(DWORD milliseconds, ReceivedInput& received);
// Pumps until a '@' arrived or `milliseconds` passed.
void PumpUntilAt(DWORD milliseconds, ReceivedInput& received);
