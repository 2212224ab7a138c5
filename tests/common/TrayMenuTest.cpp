// The tray icon's menu as the owner window sees it: the commands it posts,
// and the harmless message after the menu that the system's notification-icon
// guidance asks for, so that the next right click opens the menu properly.
#include "MenuTestSupport.h"
#include "app/TrayMenu.h"
#include "menus/MenuItemDraw.h"

namespace {

using namespace menu_test;

// Records every message and paints the program's entries as the main window
// does.
LRESULT CALLBACK TrayOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Record(window, message, wParam, lParam);
    if (message == WM_MEASUREITEM) {
        MeasureMenuItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        DrawMenuItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class TrayMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        SetWindowLongPtrW(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TrayOwnerProc));
    }
};

TEST_F(TrayMenuTest, TheOwnerGetsTheChosenCommandAndAHarmlessMessageAfterTheMenu) {
    struct Case {
        const char* what;
        std::vector<WPARAM> keys;
        UINT command;  // 0: none
    };
    const Case cases[] = {
        {"Esc", {VK_ESCAPE}, 0},
        {"О программе...", {VK_DOWN, VK_RETURN}, kCommandAbout},
        {"Настройки", {VK_DOWN, VK_DOWN, VK_RETURN}, kCommandSettings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().clear();
        for (WPARAM key : c.keys) Then([key] { PressInMenu(key); });
        ShowTrayMenu(owner_);
        DeliverQueued();
        const std::vector<UINT> after = winmgr_test::MessagesOf(owner_, {WM_EXITMENULOOP, WM_NULL, WM_COMMAND});
        std::vector<UINT> expected = {WM_EXITMENULOOP, WM_NULL};
        if (c.command != 0) expected.push_back(WM_COMMAND);
        EXPECT_EQ(after, expected);
        for (const winmgr_test::Received& received : Log()) {
            if (received.window == owner_ && received.message == WM_COMMAND) {
                EXPECT_EQ(received.wParam, WPARAM{c.command});
            }
        }
    }
}

}  // namespace
