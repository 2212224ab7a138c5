// The tray icon's menu as the owner window sees it: the commands it posts,
// the harmless message after the menu that the system's notification-icon
// guidance asks for, so that the next right click opens the menu properly,
// and the entries' first letters, which the system asks the owner about.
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
    if (message == WM_MENUCHAR) {
        return TrayMenuCharacter(static_cast<WCHAR>(LOWORD(wParam)), reinterpret_cast<HMENU>(lParam));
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

// A character typed in the menu reaches the owner as WM_MENUCHAR, since the
// entries have no text of their own. The first letter of an entry, in either
// case, picks it at once; so does the Latin letter a US layout types on the
// same key. Anything else leaves the menu open (Esc then closes it).
TEST_F(TrayMenuTest, TypingAnEntrysFirstLetterPicksIt) {
    struct Case {
        WCHAR typed;
        UINT command;  // 0: ignored
    };
    const Case cases[] = {
        {u'о', kCommandAbout},    {u'О', kCommandAbout},    {u'j', kCommandAbout}, {u'J', kCommandAbout},
        {u'н', kCommandSettings}, {u'Н', kCommandSettings}, {u'y', kCommandSettings},
        {u'в', kCommandExit},     {u'В', kCommandExit},     {u'D', kCommandExit},
        {u'x', 0},                {u'-', 0},                {u'п', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typed));
        Log().clear();
        Then([typed = c.typed] {
            HWND menu = ShownMenuWindow();
            ASSERT_NE(menu, nullptr);
            PostMessageW(menu, WM_CHAR, typed, 1);
        });
        if (c.command == 0) Then([] { PressInMenu(VK_ESCAPE); });
        ShowTrayMenu(owner_);
        DeliverQueued();
        std::vector<WPARAM> commands;
        bool askedAsPopup = false;
        for (const winmgr_test::Received& received : Log()) {
            if (received.window != owner_) continue;
            if (received.message == WM_COMMAND) commands.push_back(received.wParam);
            if (received.message == WM_MENUCHAR)
                askedAsPopup = LOWORD(received.wParam) == c.typed && HIWORD(received.wParam) == MF_POPUP;
        }
        EXPECT_TRUE(askedAsPopup);
        EXPECT_EQ(commands, c.command == 0 ? std::vector<WPARAM>{} : std::vector<WPARAM>{c.command});
    }
}

}  // namespace
