// The user and the program's popup menus on the simulated desktop: what a
// shown menu shows (texts as drawn, places, selection, pixels), choosing,
// hovering and dismissing, keys and hooks while the menu is open, and that
// showing a menu leaves nothing behind.
#include "common/MenuTestSupport.h"
#include "menus/PopupMenu.h"
#include "simdesk/Desktop.h"
#include "simdesk/Menus.h"
#include "simdesk/User.h"
#include "support/DesktopFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace menu_test;

const WCHAR kFirst[] = TEXT("Первый");
const WCHAR kSecond[] = TEXT("Second");
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

class MenuUser : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        Log().clear();
        OwnerDrawCalls().clear();
        owner_ = CreateOwner();
        ASSERT_NE(owner_, nullptr);
        menu_ = CreatePopupMenu();
        InsertMenuW(menu_, 0, MF_BYPOSITION | MF_OWNERDRAW, 11, kFirst);
        InsertMenuW(menu_, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        InsertMenuW(menu_, 2, MF_BYPOSITION | MF_OWNERDRAW, 12, kSecond);
        InsertMenuW(menu_, 3, MF_BYPOSITION | MF_STRING, 13, TEXT("&Native"));
        InsertMenuW(menu_, 4, MF_BYPOSITION | MF_OWNERDRAW | MF_GRAYED, 14, TEXT("Серый"));
    }
    void TearDown() override {
        if (IsMenu(menu_)) DestroyMenu(menu_);
        Log().clear();
        OwnerDrawCalls().clear();
        DesktopTest::TearDown();
    }
    UINT Track(UINT flags = TPM_RETURNCMD, int x = 100, int y = 100) {
        return static_cast<UINT>(TrackPopupMenuEx(menu_, flags, x, y, owner_, nullptr));
    }
    std::vector<OwnerDrawCall> Draws() const {
        std::vector<OwnerDrawCall> out;
        for (const OwnerDrawCall& call : OwnerDrawCalls())
            if (call.message == WM_DRAWITEM) out.push_back(call);
        return out;
    }

    HWND owner_ = nullptr;
    HMENU menu_ = nullptr;
};

TEST_F(MenuUser, TheShownMenuListsItsEntriesAsDrawnOneUnderAnother) {
    std::vector<simdesk::ShownMenuEntry> entries;
    simdesk::Then([&] {
        EXPECT_TRUE(simdesk::IsMenuShown());
        entries = simdesk::ShownMenuEntries();
        EXPECT_TRUE(simdesk::ChooseMenuItem("Second"));
    });
    EXPECT_EQ(Track(), 12u);
    EXPECT_FALSE(simdesk::IsMenuShown());

    ASSERT_EQ(entries.size(), 5u);
    struct Expected {
        std::string text;
        UINT command;
        bool separator;
        bool ownerDrawn;
        bool grayed;
    };
    const Expected expected[] = {{"Первый", 11, false, true, false},
                                 {"", 0, true, false, false},
                                 {"Second", 12, false, true, false},
                                 {"&Native", 13, false, false, false},
                                 {"Серый", 14, false, true, true}};
    LONG widest = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& entry = entries[i];
        EXPECT_EQ(entry.text, expected[i].text) << "what the owner drew, or the native label";
        EXPECT_EQ(entry.command, expected[i].command);
        EXPECT_EQ(entry.separator, expected[i].separator);
        EXPECT_EQ(entry.ownerDrawn, expected[i].ownerDrawn);
        EXPECT_EQ(entry.grayed, expected[i].grayed);
        EXPECT_FALSE(entry.selected);
        if (entry.ownerDrawn) {
            EXPECT_EQ(entry.rect.bottom - entry.rect.top, static_cast<LONG>(kEntryHeight));
        }
        if (i > 0) {
            EXPECT_EQ(entry.rect.top, entries[i - 1].rect.bottom) << "right under the one before";
            EXPECT_EQ(entry.rect.left, entries[0].rect.left);
            EXPECT_EQ(entry.rect.right, entries[0].rect.right) << "all as wide as the widest";
        }
        widest = std::max(widest, entry.rect.right - entry.rect.left);
    }
    EXPECT_GE(widest, static_cast<LONG>(kEntryWidth));
}

TEST_F(MenuUser, HoveringRedrawsTheNewSelectionAndThePreviousOne) {
    std::vector<simdesk::ShownMenuEntry> entries;
    simdesk::BitmapPixels pixels;
    std::size_t drawsBefore = 0;
    simdesk::Then([&] {
        drawsBefore = Draws().size();
        EXPECT_TRUE(simdesk::HoverMenuItem("Первый"));
        EXPECT_TRUE(simdesk::HoverMenuItem("Second"));
        entries = simdesk::ShownMenuEntries();
        pixels = simdesk::ReadShownMenu();
        EXPECT_TRUE(simdesk::DismissMenu());
    });
    EXPECT_EQ(Track(), 0u);

    const std::vector<OwnerDrawCall> draws = Draws();
    ASSERT_EQ(draws.size(), drawsBefore + 3);
    struct Step {
        UINT item;
        bool selected;
    };
    const Step steps[] = {{11, true}, {11, false}, {12, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        const OwnerDrawCall& call = draws[drawsBefore + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(call.itemId, steps[i].item);
        EXPECT_EQ(call.action, static_cast<UINT>(ODA_SELECT));
        EXPECT_EQ((call.state & ODS_SELECTED) != 0, steps[i].selected);
    }
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_FALSE(entries[0].selected);
    EXPECT_TRUE(entries[2].selected);

    // The owner fills its entry with the background the menu set: the
    // highlight for the selected entry, the menu colour for the others.
    ASSERT_GT(pixels.width, 0);
    auto corner = [&](const RECT& rect) { return pixels.At(rect.right - 2, rect.top + 1); };
    EXPECT_EQ(corner(entries[2].rect), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(corner(entries[0].rect), GetSysColor(COLOR_MENU));
    const RECT& line = entries[1].rect;
    EXPECT_EQ(pixels.At((line.left + line.right) / 2, (line.top + line.bottom) / 2 - 1), GetSysColor(COLOR_BTNSHADOW))
        << "the separator's groove";
    EXPECT_EQ(pixels.At(entries[0].rect.left + 2, entries[0].rect.top + (entries[0].rect.bottom - entries[0].rect.top) / 2),
              GetSysColor(COLOR_MENUTEXT))
        << "the label, in the menu's text colour";
}

TEST_F(MenuUser, WhatTheUserCannotChooseLeavesTheMenuOpen) {
    simdesk::Then([] {
        EXPECT_FALSE(simdesk::ChooseMenuItem("Серый")) << "grayed";
        EXPECT_FALSE(simdesk::ChooseMenuItem("Nowhere"));
        EXPECT_FALSE(simdesk::ChooseMenuItem("")) << "separators show nothing to choose";
        EXPECT_FALSE(simdesk::HoverMenuItem("&Native")) << "a native label is found without its '&'";
    });
    simdesk::Then([] {
        EXPECT_TRUE(simdesk::IsMenuShown());
        EXPECT_TRUE(simdesk::ChooseMenuItem("Native"));
    });
    EXPECT_EQ(Track(), 13u);

    EXPECT_FALSE(simdesk::IsMenuShown());
    EXPECT_FALSE(simdesk::ChooseMenuItem("Первый")) << "no menu is shown";
    EXPECT_FALSE(simdesk::HoverMenuItem("Первый"));
    EXPECT_FALSE(simdesk::DismissMenu());
    EXPECT_TRUE(simdesk::ShownMenuEntries().empty());
    EXPECT_EQ(simdesk::ReadShownMenu().width, 0);
    EXPECT_EQ(simdesk::ShownMenuWindow(), nullptr);
}

TEST_F(MenuUser, WithoutReturnCmdTheChoiceArrivesAsACommand) {
    simdesk::Then([] { simdesk::ChooseMenuItem("Первый"); });
    EXPECT_TRUE(Track(0));
    simdesk::Then([] { simdesk::DismissMenu(); });
    EXPECT_TRUE(Track(0));
    DeliverQueued();
    const auto commands = winmgr_test::CommandsOf(owner_);
    ASSERT_EQ(commands.size(), 1u) << "the dismissal posts nothing";
    EXPECT_EQ(commands[0], std::make_pair(11, 0));
}

std::vector<DWORD>& HookedKeys() {
    static std::vector<DWORD> keys;
    return keys;
}

LRESULT CALLBACK RecordingHook(int code, WPARAM message, LPARAM event) {
    if (code == HC_ACTION && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN))
        HookedKeys().push_back(reinterpret_cast<const KBDLLHOOKSTRUCT*>(event)->vkCode);
    return CallNextHookEx(nullptr, code, message, event);
}

// The hooks keep running inside the menu's loop, and the keys the user types
// reach the menu whichever window has the focus.
TEST_F(MenuUser, KeysTypedWhileTheMenuIsOpenReachTheHooksAndTheMenu) {
    HookedKeys().clear();
    HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, RecordingHook, GetModuleHandleW(nullptr), 0);
    ASSERT_NE(hook, nullptr);
    simdesk::Then([] { simdesk::PressKeys({VK_LWIN, VK_SHIFT, '2'}); });
    simdesk::Then([] { simdesk::PressKeys({VK_DOWN}); });
    simdesk::Then([] { simdesk::PressKeys({VK_DOWN}); });
    simdesk::Then([] {
        const auto entries = simdesk::ShownMenuEntries();
        EXPECT_TRUE(entries.size() == 5 && entries[2].selected) << "the second Down skipped the separator";
        simdesk::PressEnter();
    });
    EXPECT_EQ(Track(), 12u);
    UnhookWindowsHookEx(hook);
    const std::vector<DWORD> expected = {VK_LWIN, VK_LSHIFT, '2', VK_DOWN, VK_DOWN, VK_RETURN};
    EXPECT_EQ(HookedKeys(), expected);
}

TEST_F(MenuUser, AMenuLeftOpenWithNothingMoreToDoIsAStall) {
    std::string reason;
    simdesk::SetStallHandler([&](const std::string& why) { reason = why; });
    EXPECT_EQ(Track(), 0u);
    EXPECT_NE(reason.find("popup menu"), std::string::npos) << reason;
    EXPECT_FALSE(simdesk::IsMenuShown());
    EXPECT_EQ(FindWindowW(TEXT("#32768"), nullptr), nullptr) << "the menu window is gone";
}

TEST_F(MenuUser, TheMenuOpensAtTheCursorKeptOnTheScreen) {
    POINT cursor{};
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, kScreenWidth / 2);
    EXPECT_EQ(cursor.y, kScreenHeight / 2);
    simdesk::SetCursorPosition(1275, 1020);
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, 1275);
    EXPECT_EQ(cursor.y, 1020);

    RECT rect{};
    simdesk::Then([&] {
        ASSERT_NE(simdesk::ShownMenuWindow(), nullptr);
        EXPECT_EQ(simdesk::ShownMenuWindow(), ShownMenuWindow()) << "the visible \"#32768\" window";
        GetWindowRect(simdesk::ShownMenuWindow(), &rect);
        simdesk::DismissMenu();
    });
    Track(TPM_RETURNCMD, cursor.x, cursor.y);
    EXPECT_EQ(rect.right, kScreenWidth);
    EXPECT_EQ(rect.bottom, kScreenHeight);
}

// An owner that measures and draws as the program's routines do: a screen
// device context and a font made and given back on every call.
LRESULT CALLBACK GdiOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        NONCLIENTMETRICSW metrics = {};
        metrics.cbSize = sizeof(metrics);
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        HDC screen = GetDC(nullptr);
        HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
        HGDIOBJ previous = SelectObject(screen, font);
        RECT extent{0, 0, 0, 0};
        const auto* item = reinterpret_cast<const MenuItem*>(measure->itemData);
        DrawTextW(screen, item->text.Buffer(), -1, &extent, DT_SINGLELINE | DT_CALCRECT);
        SelectObject(screen, previous);
        DeleteObject(font);
        ReleaseDC(nullptr, screen);
        measure->itemWidth = static_cast<UINT>(extent.right + 20);
        measure->itemHeight = static_cast<UINT>(metrics.iMenuHeight);
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const auto* item = reinterpret_cast<const MenuItem*>(draw->itemData);
        RECT rect = draw->rcItem;
        rect.left += 24;
        DrawTextW(draw->hDC, item->text.Buffer(), -1, &rect, DT_SINGLELINE | DT_VCENTER);
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A click elsewhere closes the menu only if its owner was the foreground
// window when it opened; else it stays until the user picks or presses Esc.
TEST_F(MenuUser, AMenuOfAWindowInTheBackgroundIgnoresAClickElsewhere) {
    HWND other = CreateOwner();
    ASSERT_EQ(GetForegroundWindow(), other);
    bool dismissed = true;
    simdesk::Then([&] {
        dismissed = simdesk::DismissMenu();
        EXPECT_TRUE(simdesk::IsMenuShown());
        simdesk::PressKeys({VK_ESCAPE});
    });
    EXPECT_EQ(Track(), 0u);
    EXPECT_FALSE(dismissed);

    SetForegroundWindow(owner_);
    simdesk::Then([&] { dismissed = simdesk::DismissMenu(); });
    EXPECT_EQ(Track(), 0u);
    EXPECT_TRUE(dismissed);
    DestroyWindow(other);
}

TEST_F(MenuUser, AThousandTrayMenusLeaveNoMenuObjectContextOrWindow) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = GdiOwnerProc;
    windowClass.lpszClassName = TEXT("GdiOwner");
    RegisterClassExW(&windowClass);
    HWND owner = CreateWindowExW(0, TEXT("GdiOwner"), TEXT("Owner"), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    DestroyMenu(menu_);
    const int menusBefore = simdesk::LiveMenus();

    int shown = 0;
    for (int round = 0; round < 1000; ++round) {
        PopupMenu* menu = CreateNamedMenu(TEXT("TrayIcon"));
        ASSERT_NE(menu, nullptr);
        menu->AddItem(TEXT("О программе..."), 1007, MF_OWNERDRAW);
        menu->AddItem(TEXT("Настройки"), 1001, MF_OWNERDRAW);
        menu->AddItem(TEXT("---"), 0, MF_SEPARATOR);
        menu->AddItem(TEXT("Выход"), 2, MF_OWNERDRAW);
        menu->Rebuild();
        simdesk::Then([&] {
            // The menu's own picture is the desktop's, not the program's.
            if (simdesk::LiveGdiObjects() == 0 && simdesk::LiveDeviceContexts() == 0 &&
                simdesk::ShownMenuEntries().size() == 4 && simdesk::ShownMenuEntries()[3].text == "Выход")
                ++shown;
            simdesk::DismissMenu();
        });
        SetForegroundWindow(owner);  // as for a notification icon's menu
        TrackPopupMenuEx(menu->MenuHandle(), TPM_RETURNCMD, 10, 10, owner, nullptr);
        menu->ClearItems();
        ASSERT_EQ(ReleaseNamedMenu(TEXT("TrayIcon")), 1);
    }
    EXPECT_EQ(shown, 1000);
    EXPECT_EQ(simdesk::LiveMenus(), menusBefore);
    EXPECT_EQ(simdesk::LiveGdiObjects(), 0);
    EXPECT_EQ(simdesk::LiveDeviceContexts(), 0);
    EXPECT_EQ(FindWindowW(TEXT("#32768"), nullptr), nullptr);
    DestroyWindow(owner);
}

TEST_F(MenuUser, ALeakedMenuIsCountedAndANewRunDropsIt) {
    const int before = simdesk::LiveMenus();
    HMENU leaked = CreateMenu();
    EXPECT_EQ(simdesk::LiveMenus(), before + 1);
    SetLastError(0);
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE)) << "as Windows documents";
    simdesk::Reset();
    EXPECT_EQ(simdesk::LiveMenus(), 0);
    EXPECT_FALSE(IsMenu(leaked));
    EXPECT_FALSE(IsMenu(menu_));
}

// Texts drawn into a bitmap are kept with where they landed, so a test can
// tell which entry shows what.
TEST_F(MenuUser, TextsDrawnIntoABitmapAreKeptWithTheirPlace) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 60);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT box{10, 20, 190, 40};
    DrawTextW(dc, TEXT("&Выход"), -1, &box, DT_SINGLELINE | DT_VCENTER);
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, TEXT("measured only"), -1, &measured, DT_CALCRECT);
    SetTextColor(dc, RGB(1, 2, 3));
    ExtTextOutW(dc, 5, 0, 0, nullptr, TEXT("Hi"), 2, nullptr);
    DrawTextW(screen, TEXT("on the screen"), -1, &box, DT_SINGLELINE);

    const std::vector<simdesk::TextDrawn> texts = simdesk::TextsDrawn(bitmap);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Выход") << "as shown, without the '&'";
    EXPECT_EQ(texts[0].rect.left, 10);
    EXPECT_GE(texts[0].rect.top, 20);
    EXPECT_LE(texts[0].rect.bottom, 40);
    EXPECT_GT(texts[0].rect.right, texts[0].rect.left);
    EXPECT_EQ(texts[1].text, "Hi");
    EXPECT_EQ(texts[1].rect.left, 5);
    EXPECT_EQ(texts[1].rect.top, 0);
    EXPECT_EQ(texts[1].color, RGB(1, 2, 3));

    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

}  // namespace
