// Helpers of the menu suites, on the Win32 surface only, so the same suites
// judge the simulated desktop and the platform: a menu owner window that
// answers the owner-draw messages simply and records what it is asked, and
// a user who presses keys in the shown menu from a thread timer.
#pragma once

#include "WindowTestSupport.h"

#include <vector>

namespace menu_test {

using winmgr_test::Log;
using winmgr_test::Record;

// One owner-draw request the owner received, copied while it was valid.
struct OwnerDrawCall {
    UINT message;  // WM_MEASUREITEM or WM_DRAWITEM
    UINT itemId;
    ULONG_PTR itemData;
    UINT action;  // WM_DRAWITEM only
    UINT state;   // WM_DRAWITEM only
    RECT rect;    // WM_DRAWITEM only
};

inline std::vector<OwnerDrawCall>& OwnerDrawCalls() {
    static std::vector<OwnerDrawCall> calls;
    return calls;
}

constexpr UINT kEntryWidth = 90;
constexpr UINT kEntryHeight = 20;

// The label an owner-drawn test entry paints: its item data is the text.
inline LPCWSTR LabelOf(ULONG_PTR data) {
    return data != 0 ? reinterpret_cast<LPCWSTR>(data) : TEXT("?");
}

// Measures every entry 90 x 20 and paints its label (the item data) on the
// colours the menu set, filling the rectangle first.
inline LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Record(window, message, wParam, lParam);
    if (message == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        OwnerDrawCalls().push_back(OwnerDrawCall{message, measure->itemID, measure->itemData, 0, 0, RECT{}});
        measure->itemWidth = kEntryWidth;
        measure->itemHeight = kEntryHeight;
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        OwnerDrawCalls().push_back(
            OwnerDrawCall{message, draw->itemID, draw->itemData, draw->itemAction, draw->itemState, draw->rcItem});
        RECT rect = draw->rcItem;
        ExtTextOutW(draw->hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
        SetBkMode(draw->hDC, TRANSPARENT);
        DrawTextW(draw->hDC, LabelOf(draw->itemData), -1, &rect, DT_SINGLELINE | DT_VCENTER);
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

inline HWND CreateOwner() {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = TEXT("MenuTestOwner");
    RegisterClassExW(&windowClass);
    HWND owner = CreateWindowExW(0, TEXT("MenuTestOwner"), TEXT("Menu owner"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                 100, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(owner);
    return owner;
}

// The shown popup menu's window: the visible window of class "#32768".
inline HWND ShownMenuWindow() {
    HWND window = FindWindowW(TEXT("#32768"), nullptr);
    return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

// A key pressed in the shown menu, as another program would press it: posted
// to the menu window. Fails the test when no menu is shown.
inline void PressInMenu(WPARAM key) {
    HWND menu = ShownMenuWindow();
    ASSERT_NE(menu, nullptr) << "no popup menu is shown";
    PostMessageW(menu, WM_KEYDOWN, key, 1);
    PostMessageW(menu, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

// Messages of the menu loop the owner received, in order.
inline std::vector<UINT> MenuLoopMessages(HWND owner) {
    return winmgr_test::MessagesOf(owner, {WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM,
                                           WM_UNINITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND});
}

// Delivers what is queued for the thread (a WM_COMMAND the menu posted).
inline void DeliverQueued() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Each test starts with empty logs and an owner window, and leaves nothing
// behind.
class MenuTest : public winmgr_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OwnerDrawCalls().clear();
        owner_ = Keep(CreateOwner());
        ASSERT_NE(owner_, nullptr);
    }
    void TearDown() override {
        OwnerDrawCalls().clear();
        WindowTest::TearDown();
    }
    std::vector<OwnerDrawCall> CallsOf(UINT message) const {
        std::vector<OwnerDrawCall> out;
        for (const OwnerDrawCall& call : OwnerDrawCalls())
            if (call.message == message) out.push_back(call);
        return out;
    }

    HWND owner_ = nullptr;
};

}  // namespace menu_test
