// The menu calls the popup menus rely on, and the popup menu's loop: what
// the calls answer for entries, positions and bad handles, and what the
// owner of a shown menu receives while the user moves through it with the
// keys and chooses or dismisses. Only the Win32 surface is used, so the
// suite judges the simulated desktop and Windows (Wine) alike.
#include "MenuTestSupport.h"
#include "RunningOnWine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace menu_test;

std::u16string AsText(LPCWSTR text) {
    std::u16string out;
    for (; text != nullptr && *text != 0; ++text) out.push_back(static_cast<char16_t>(*text));
    return out;
}

std::u16string MenuString(HMENU menu, UINT item, UINT flags) {
    WCHAR buffer[64] = {};
    GetMenuStringW(menu, item, buffer, 64, flags);
    return AsText(buffer);
}

// A menu destroyed at the end of the test.
class OwnedMenu {
public:
    explicit OwnedMenu(HMENU menu) : menu_(menu) {}
    ~OwnedMenu() {
        if (IsMenu(menu_)) DestroyMenu(menu_);
    }
    OwnedMenu(const OwnedMenu&) = delete;
    OwnedMenu& operator=(const OwnedMenu&) = delete;
    HMENU get() const { return menu_; }

private:
    HMENU menu_;
};

class MenuApi : public MenuTest {};

const WCHAR kFirst[] = TEXT("Первый");
const WCHAR kSecond[] = TEXT("Second");

TEST(MenuCalls, APositionPastTheEndAppendsAndCommandsFindTheirEntry) {
    OwnedMenu menu(CreatePopupMenu());
    ASSERT_NE(menu.get(), nullptr);
    EXPECT_EQ(GetMenuItemCount(menu.get()), 0);
    EXPECT_TRUE(InsertMenuW(menu.get(), 1, MF_BYPOSITION, 1, TEXT("stub"))) << "past the end of an empty menu";
    EXPECT_EQ(GetMenuItemCount(menu.get()), 1);
    EXPECT_EQ(GetMenuItemID(menu.get(), 0), 1u);
    EXPECT_EQ(MenuString(menu.get(), 0, MF_BYPOSITION), u"stub");

    EXPECT_TRUE(InsertMenuW(menu.get(), 0, MF_BYPOSITION | MF_STRING, 7, TEXT("seven")));
    EXPECT_TRUE(InsertMenuW(menu.get(), 1, MF_BYCOMMAND | MF_STRING, 8, TEXT("eight"))) << "before command 1";
    EXPECT_TRUE(InsertMenuW(menu.get(), 100, MF_BYPOSITION | MF_STRING, 9, TEXT("nine")));
    const UINT expected[] = {7, 8, 1, 9};
    ASSERT_EQ(GetMenuItemCount(menu.get()), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(GetMenuItemID(menu.get(), i), expected[i]) << "position " << i;
    EXPECT_EQ(MenuString(menu.get(), 8, MF_BYCOMMAND), u"eight");
    EXPECT_TRUE(InsertMenuW(menu.get(), 555, MF_BYCOMMAND | MF_STRING, 10, TEXT("ten"))) << "no entry has command 555";
    ASSERT_EQ(GetMenuItemCount(menu.get()), 5);
    EXPECT_EQ(GetMenuItemID(menu.get(), 4), 10u) << "appended";

    EXPECT_TRUE(RemoveMenu(menu.get(), 8, MF_BYCOMMAND));
    EXPECT_TRUE(RemoveMenu(menu.get(), 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemID(menu.get(), 0), 1u) << "the entries after a removed one move up";
    int removed = 0;
    while (RemoveMenu(menu.get(), 0, MF_BYPOSITION)) ++removed;
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(GetMenuItemCount(menu.get()), 0);
}

TEST(MenuCalls, EntriesReadBackAsTheyWereInserted) {
    OwnedMenu menu(CreatePopupMenu());
    ASSERT_TRUE(InsertMenuW(menu.get(), 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 10, kFirst));
    ASSERT_TRUE(InsertMenuW(menu.get(), 1, MF_BYPOSITION | MF_OWNERDRAW | MF_CHECKED, 11, kSecond));
    ASSERT_TRUE(InsertMenuW(menu.get(), 2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(InsertMenuW(menu.get(), 3, MF_BYPOSITION | MF_OWNERDRAW | MF_DISABLED, 12, nullptr));

    struct Case {
        const char* what;
        UINT type;
        UINT state;
        UINT id;
        ULONG_PTR data;
        std::u16string text;
    };
    const Case cases[] = {
        {"grayed string", MFT_STRING, MF_GRAYED, 10, 0, u"Первый"},
        {"checked owner-drawn, data = the last argument", MFT_OWNERDRAW, MF_CHECKED, 11,
         reinterpret_cast<ULONG_PTR>(kSecond), u""},
        {"separator, which reads as grayed", MFT_SEPARATOR, MFS_GRAYED, 0, 0, u""},
        {"disabled owner-drawn without data", MFT_OWNERDRAW, MF_DISABLED, 12, 0, u""},
    };
    for (UINT position = 0; position < 4; ++position) {
        const Case& c = cases[position];
        SCOPED_TRACE(c.what);
        WCHAR buffer[32] = {'x', 'x', 0};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_STRING;
        info.dwTypeData = buffer;
        info.cch = 32;
        ASSERT_TRUE(GetMenuItemInfoW(menu.get(), position, TRUE, &info));
        EXPECT_EQ(info.fType, c.type);
        EXPECT_EQ(info.fState, c.state);
        EXPECT_EQ(info.wID, c.id);
        EXPECT_EQ(info.dwItemData, c.data);
        EXPECT_EQ(info.cch, static_cast<UINT>(c.text.size()));
        if (!c.text.empty()) {
            EXPECT_EQ(AsText(buffer), c.text);
        }
        EXPECT_EQ(GetMenuItemID(menu.get(), static_cast<int>(position)), c.id);
        EXPECT_EQ(GetMenuStringW(menu.get(), position, nullptr, 0, MF_BYPOSITION), static_cast<int>(c.text.size()));
    }

    WCHAR small[4] = {};
    EXPECT_EQ(GetMenuStringW(menu.get(), 10, small, 4, MF_BYCOMMAND), 3) << "cut to the buffer, terminated";
    EXPECT_EQ(AsText(small), u"Пер");
    MENUITEMINFOW byCommand = {};
    byCommand.cbSize = sizeof(byCommand);
    byCommand.fMask = MIIM_DATA;
    ASSERT_TRUE(GetMenuItemInfoW(menu.get(), 11, FALSE, &byCommand));
    EXPECT_EQ(byCommand.dwItemData, reinterpret_cast<ULONG_PTR>(kSecond));
}

TEST(MenuCalls, BadHandlesAndPositionsAreRefused) {
    HMENU gone = CreatePopupMenu();
    ASSERT_TRUE(DestroyMenu(gone));
    OwnedMenu menu(CreatePopupMenu());
    ASSERT_TRUE(InsertMenuW(menu.get(), 0, MF_BYPOSITION, 5, TEXT("five")));

    EXPECT_FALSE(IsMenu(gone));
    EXPECT_TRUE(IsMenu(menu.get()));
    // Windows documents ERROR_INVALID_MENU_HANDLE here; Wine sets no error.
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    EXPECT_FALSE(DestroyMenu(gone));
    EXPECT_FALSE(InsertMenuW(gone, 0, MF_BYPOSITION, 1, TEXT("x")));
    EXPECT_FALSE(RemoveMenu(gone, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemID(gone, 0), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuStringW(gone, 0, nullptr, 0, MF_BYPOSITION), 0);

    EXPECT_EQ(GetMenuItemID(menu.get(), 1), static_cast<UINT>(-1)) << "past the end";
    EXPECT_EQ(GetMenuItemID(menu.get(), -1), static_cast<UINT>(-1));
    EXPECT_FALSE(RemoveMenu(menu.get(), 1, MF_BYPOSITION));
    EXPECT_FALSE(RemoveMenu(menu.get(), 6, MF_BYCOMMAND));
    WCHAR buffer[8] = {'x', 0};
    EXPECT_EQ(GetMenuStringW(menu.get(), 1, buffer, 8, MF_BYPOSITION), 0);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID;
    EXPECT_FALSE(GetMenuItemInfoW(menu.get(), 1, TRUE, &info)) << "past the end";
    EXPECT_FALSE(GetMenuItemInfoW(menu.get(), 6, FALSE, &info)) << "no such command";
    info.cbSize = 20;
    EXPECT_FALSE(GetMenuItemInfoW(menu.get(), 0, TRUE, &info)) << "a size of no version";
    EXPECT_EQ(GetMenuItemCount(menu.get()), 1) << "nothing changed";
}

TEST_F(MenuApi, TrackingRefusesABadMenuOrOwner) {
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    OwnedMenu menu(CreatePopupMenu());
    ASSERT_TRUE(InsertMenuW(menu.get(), 0, MF_BYPOSITION, 5, TEXT("five")));

    SetLastError(0);
    EXPECT_FALSE(TrackPopupMenuEx(gone, TPM_RETURNCMD, 10, 10, owner_, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, 10, 10, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_TRUE(MenuLoopMessages(owner_).empty()) << "no menu loop ran";
}

// Owner-drawn entries, a separator between them and a string entry.
class TrackedMenu : public MenuApi {
protected:
    void SetUp() override {
        MenuApi::SetUp();
        menu_ = CreatePopupMenu();
        InsertMenuW(menu_, 0, MF_BYPOSITION | MF_OWNERDRAW, 11, kFirst);
        InsertMenuW(menu_, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        InsertMenuW(menu_, 2, MF_BYPOSITION | MF_OWNERDRAW, 12, kSecond);
        InsertMenuW(menu_, 3, MF_BYPOSITION | MF_STRING, 13, TEXT("Native"));
    }
    void TearDown() override {
        DestroyMenu(menu_);
        MenuApi::TearDown();
    }
    void Press(std::initializer_list<WPARAM> keys) {
        for (WPARAM key : keys) Then([key] { PressInMenu(key); });
    }

    HMENU menu_ = nullptr;
};

TEST_F(TrackedMenu, TheOwnerMeasuresAndDrawsItsEntriesBetweenEnteringAndLeavingTheLoop) {
    Press({VK_DOWN, VK_DOWN, VK_RETURN});
    const BOOL chosen = TrackPopupMenuEx(menu_, TPM_RETURNCMD, 120, 130, owner_, nullptr);
    EXPECT_EQ(chosen, 12) << "Down selects the first entry, the next Down skips the separator";

    const std::vector<UINT> messages = MenuLoopMessages(owner_);
    ASSERT_GE(messages.size(), 5u);
    EXPECT_EQ(messages.front(), static_cast<UINT>(WM_ENTERMENULOOP));
    EXPECT_EQ(messages[1], static_cast<UINT>(WM_INITMENUPOPUP));
    EXPECT_EQ(messages.back(), static_cast<UINT>(WM_EXITMENULOOP));
    const int lastMeasure = winmgr_test::IndexOf(owner_, WM_MEASUREITEM);
    const int firstDraw = winmgr_test::IndexOf(owner_, WM_DRAWITEM);
    ASSERT_GE(lastMeasure, 0);
    ASSERT_GE(firstDraw, 0);
    EXPECT_LT(lastMeasure, firstDraw) << "measured before drawn";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), static_cast<UINT>(WM_COMMAND)), 0)
        << "a returned command is not posted";

    for (const OwnerDrawCall& call : OwnerDrawCalls()) {
        EXPECT_TRUE(call.itemId == 11 || call.itemId == 12) << "only owner-drawn entries, never the separator or "
                                                              "the string entry; got "
                                                           << call.itemId;
        EXPECT_EQ(call.itemData, reinterpret_cast<ULONG_PTR>(call.itemId == 11 ? kFirst : kSecond));
    }
    const auto measures = CallsOf(WM_MEASUREITEM);
    EXPECT_GE(measures.size(), 2u);
    bool drawnWhole[2] = {false, false};
    bool secondSelected = false;
    bool firstSelectedThenNot = false;
    bool firstWasSelected = false;
    for (const OwnerDrawCall& call : CallsOf(WM_DRAWITEM)) {
        const bool selected = (call.state & ODS_SELECTED) != 0;
        if (call.action == ODA_DRAWENTIRE) drawnWhole[call.itemId - 11] = true;
        if (call.itemId == 11 && selected) firstWasSelected = true;
        if (call.itemId == 11 && !selected && firstWasSelected) firstSelectedThenNot = true;
        if (call.itemId == 12 && selected) secondSelected = true;
        EXPECT_EQ(call.rect.right - call.rect.left >= static_cast<LONG>(kEntryWidth), true);
        EXPECT_EQ(call.rect.bottom - call.rect.top, static_cast<LONG>(kEntryHeight));
    }
    EXPECT_TRUE(drawnWhole[0] && drawnWhole[1]) << "each owner-drawn entry is drawn whole";
    EXPECT_TRUE(firstSelectedThenNot) << "the first entry is drawn selected, then unselected when left";
    EXPECT_TRUE(secondSelected);
}

TEST_F(TrackedMenu, EscapeDismissesWithoutACommand) {
    Press({VK_DOWN, VK_ESCAPE});
    EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 10, 10, owner_, nullptr), 0);
    DeliverQueued();
    EXPECT_TRUE(winmgr_test::CommandsOf(owner_).empty());
    EXPECT_EQ(MenuLoopMessages(owner_).back(), static_cast<UINT>(WM_EXITMENULOOP));
}

TEST_F(TrackedMenu, WithoutReturnCmdADismissalStillSucceeds) {
    Press({VK_ESCAPE});
    EXPECT_TRUE(TrackPopupMenuEx(menu_, 0, 10, 10, owner_, nullptr));
    DeliverQueued();
    EXPECT_TRUE(winmgr_test::CommandsOf(owner_).empty());
}

TEST_F(TrackedMenu, WithoutReturnCmdTheChoiceIsPostedToTheOwner) {
    Press({VK_UP, VK_RETURN});
    EXPECT_TRUE(TrackPopupMenuEx(menu_, 0, 10, 10, owner_, nullptr)) << "Up from nothing selects the last entry";
    EXPECT_TRUE(winmgr_test::CommandsOf(owner_).empty()) << "posted, not sent";
    DeliverQueued();
    const auto commands = winmgr_test::CommandsOf(owner_);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], std::make_pair(13, 0));
    EXPECT_LT(winmgr_test::IndexOf(owner_, WM_EXITMENULOOP), winmgr_test::IndexOf(owner_, WM_COMMAND));
}

TEST_F(TrackedMenu, AGrayedEntryCannotBeChosen) {
    ASSERT_TRUE(RemoveMenu(menu_, 3, MF_BYPOSITION));
    ASSERT_TRUE(InsertMenuW(menu_, 3, MF_BYPOSITION | MF_STRING | MF_GRAYED, 13, TEXT("Native")));
    Press({VK_UP, VK_RETURN, VK_ESCAPE});
    EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 10, 10, owner_, nullptr), 0);
}

// What the owner answers to WM_MENUCHAR in the tests below.
LRESULT menuCharAnswer = MAKELRESULT(0, MNC_IGNORE);

LRESULT CALLBACK AnsweringOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_MENUCHAR) return OwnerProc(window, message, wParam, lParam);
    Record(window, message, wParam, lParam);
    return menuCharAnswer;
}

void TypeInMenu(WCHAR character) {
    HWND menu = ShownMenuWindow();
    ASSERT_NE(menu, nullptr) << "no popup menu is shown";
    PostMessageW(menu, WM_CHAR, character, 1);
}

// A typed character that is no entry's access key goes to the owner, with
// the character, MF_POPUP and the menu; the owner's answer closes the menu,
// chooses or selects the entry at the position it gives, or is ignored.
TEST_F(TrackedMenu, ACharacterNoEntryTakesIsTheOwnersToAnswer) {
    SetWindowLongPtrW(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnsweringOwnerProc));
    struct Case {
        const char* what;
        LRESULT answer;
        std::vector<WPARAM> keysAfter;
        BOOL chosen;
    };
    const Case cases[] = {
        {"MNC_EXECUTE chooses the entry", MAKELRESULT(2, MNC_EXECUTE), {}, 12},
        // As documented ("WM_MENUCHAR message", learn.microsoft.com); Wine
        // 8 leaves the selection as it was, so Enter there chooses nothing.
        {"MNC_SELECT only selects it", MAKELRESULT(2, MNC_SELECT), {VK_RETURN}, RunningOnWine() ? 0 : 12},
        {"MNC_CLOSE closes the menu", MAKELRESULT(2, MNC_CLOSE), {}, 0},
        {"MNC_IGNORE leaves the menu open", MAKELRESULT(2, MNC_IGNORE), {VK_ESCAPE}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().clear();
        menuCharAnswer = c.answer;
        Then([] { TypeInMenu(u'q'); });
        for (WPARAM key : c.keysAfter) Then([key] { PressInMenu(key); });
        EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 10, 10, owner_, nullptr), c.chosen);
        DeliverQueued();
        int asked = 0;
        for (const winmgr_test::Received& received : Log()) {
            if (received.window != owner_ || received.message != WM_MENUCHAR) continue;
            ++asked;
            EXPECT_EQ(LOWORD(received.wParam), u'q');
            EXPECT_EQ(HIWORD(received.wParam), MF_POPUP);
            EXPECT_EQ(received.lParam, reinterpret_cast<LPARAM>(menu_));
        }
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(winmgr_test::CommandsOf(owner_).empty()) << "a returned command is not posted";
    }
}

// An entry with text is chosen by its access key (the letter after "&", in
// either case, typed as a key) without asking the owner.
TEST_F(TrackedMenu, AnEntrysAccessKeyChoosesItWithoutAskingTheOwner) {
    SetWindowLongPtrW(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnsweringOwnerProc));
    menuCharAnswer = MAKELRESULT(0, MNC_CLOSE);
    ASSERT_TRUE(RemoveMenu(menu_, 3, MF_BYPOSITION));
    ASSERT_TRUE(InsertMenuW(menu_, 3, MF_BYPOSITION | MF_STRING, 13, TEXT("Na&tive")));
    for (WCHAR typed : {u't', u'T'}) {
        SCOPED_TRACE(static_cast<int>(typed));
        Log().clear();
        Then([typed] { TypeInMenu(typed); });
        EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 10, 10, owner_, nullptr), 13);
        EXPECT_EQ(winmgr_test::IndexOf(owner_, WM_MENUCHAR), -1);
    }
    Log().clear();
    Press({'T'});
    EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 10, 10, owner_, nullptr), 13) << "the key T types t";
    EXPECT_EQ(winmgr_test::IndexOf(owner_, WM_MENUCHAR), -1);
}

TEST_F(MenuApi, AnEmptyMenuIsNotShownThoughTheOwnerHearsOfIt) {
    OwnedMenu menu(CreatePopupMenu());
    EXPECT_EQ(TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, 10, 10, owner_, nullptr), 0);
    const std::vector<UINT> expected = {WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP, WM_UNINITMENUPOPUP};
    EXPECT_EQ(MenuLoopMessages(owner_), expected);
}

// A menu that would cross an edge of the screen is moved back inside.
// Kept on the work area: with a taskbar along the bottom edge a menu opened
// near it lies above the taskbar.
TEST_F(TrackedMenu, TheMenuStaysOnTheWorkArea) {
    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
    const int width = workArea.right;
    const int height = workArea.bottom;
    ASSERT_EQ(workArea.left, 0);
    ASSERT_EQ(workArea.top, 0);
    struct Case {
        const char* what;
        POINT at;
    };
    const Case cases[] = {
        {"inside", {100, 200}},
        {"past the right edge", {width - 10, 100}},
        {"past the bottom edge", {100, height - 4}},
        {"past the corner", {width - 10, height - 4}},
        {"left of and above the screen", {-50, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RECT rect{};
        Then([&rect] {
            GetWindowRect(ShownMenuWindow(), &rect);
            PressInMenu(VK_ESCAPE);
        });
        EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, c.at.x, c.at.y, owner_, nullptr), 0);
        DeliverQueued();
        EXPECT_GT(rect.right, rect.left);
        EXPECT_GE(rect.left, 0);
        EXPECT_GE(rect.top, 0);
        EXPECT_LE(rect.right, width);
        EXPECT_LE(rect.bottom, height);
        if (c.at.x >= 0 && c.at.x + (rect.right - rect.left) <= width) EXPECT_EQ(rect.left, c.at.x);
        else EXPECT_TRUE(rect.left == 0 || rect.right == width);
        if (c.at.y >= 0 && c.at.y + (rect.bottom - rect.top) <= height) EXPECT_EQ(rect.top, c.at.y);
        else EXPECT_TRUE(rect.top == 0 || rect.bottom == height);
    }
}

}  // namespace
