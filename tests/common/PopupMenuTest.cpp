// The program's popup menus and the registry of named menus: the native
// menu holds a placeholder until the first Rebuild and then exactly the
// items, each owner-drawn entry pointing at its item; the registry finds the
// first menu of exactly a name. Only the Win32 surface and the program's
// classes are used, so the suite runs on both builds.
#include "MenuTestSupport.h"
#include "menus/PopupMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace menu_test;

// One native entry as the system reports it.
struct NativeEntry {
    UINT type;
    UINT id;
    ULONG_PTR data;
    std::u16string text;
    bool operator==(const NativeEntry&) const = default;
};

std::vector<NativeEntry> NativeEntries(HMENU menu) {
    std::vector<NativeEntry> out;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        WCHAR text[64] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 64;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        std::u16string label;
        for (const WCHAR* c = text; *c != 0; ++c) label.push_back(static_cast<char16_t>(*c));
        out.push_back(NativeEntry{info.fType, info.wID, info.dwItemData, label});
    }
    return out;
}

ULONG_PTR Address(const PopupMenu& menu, std::size_t index) {
    return static_cast<ULONG_PTR>(NativeEntries(menu.MenuHandle()).at(index).data);
}

// The names a test registers are released at its end.
class PopupMenuTest : public MenuTest {
protected:
    void TearDown() override {
        for (LPCWSTR name : {TEXT("TrayIcon"), TEXT("trayicon"), TEXT("Other")})
            while (ReleaseNamedMenu(name) != 0) {
            }
        MenuTest::TearDown();
    }
    // The tray menu's four entries.
    static void AddTrayEntries(PopupMenu& menu) {
        menu.AddItem(TEXT("О программе..."), 1007, MF_OWNERDRAW);
        menu.AddItem(TEXT("Настройки"), 1001, MF_OWNERDRAW);
        menu.AddItem(TEXT("---"), 0, MF_SEPARATOR);
        menu.AddItem(TEXT("Выход"), 2, MF_OWNERDRAW);
    }
};

TEST_F(PopupMenuTest, UntilTheFirstRebuildTheMenuHoldsOnlyThePlaceholder) {
    PopupMenu* menu = CreateNamedMenu(TEXT("TrayIcon"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(IsMenu(menu->MenuHandle()));
    AddTrayEntries(*menu);
    const std::vector<NativeEntry> expected = {{MFT_STRING, 1, 0, u"stub"}};
    EXPECT_EQ(NativeEntries(menu->MenuHandle()), expected) << "adding items leaves the native menu alone";
    EXPECT_EQ(menu->ItemCount(), 4u);
}

TEST_F(PopupMenuTest, RebuildMirrorsTheItemsEachEntryPointingAtItsItem) {
    PopupMenu* menu = CreateNamedMenu(TEXT("TrayIcon"));
    AddTrayEntries(*menu);
    ASSERT_TRUE(menu->Rebuild());
    const std::vector<NativeEntry> entries = NativeEntries(menu->MenuHandle());
    ASSERT_EQ(entries.size(), 4u);
    const UINT commands[] = {1007, 1001, 0, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].id, commands[i]);
        EXPECT_TRUE(entries[i].text.empty()) << "no native string";
        EXPECT_EQ(entries[i].type, i == 2 ? static_cast<UINT>(MFT_SEPARATOR) : static_cast<UINT>(MFT_OWNERDRAW));
    }
    const auto* first = reinterpret_cast<const MenuItem*>(entries[0].data);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->command, 1007u);
    EXPECT_EQ(first->text, WString(TEXT("О программе...")));
    EXPECT_EQ(reinterpret_cast<const MenuItem*>(entries[3].data)->command, 2u);

    ASSERT_TRUE(menu->Rebuild());
    EXPECT_EQ(NativeEntries(menu->MenuHandle()), entries) << "a second Rebuild gives the same entries";

    menu->ClearItems();
    EXPECT_EQ(menu->ItemCount(), 0u);
    EXPECT_EQ(GetMenuItemCount(menu->MenuHandle()), 4) << "the native entries stay until the next Rebuild";
    ASSERT_TRUE(menu->Rebuild());
    EXPECT_EQ(GetMenuItemCount(menu->MenuHandle()), 0) << "a Rebuild without items empties it, placeholder included";
}

// A screen reader names an owner-drawn entry from the start of its item
// data, so each one must start with the signature and the entry's own label.
// The separator needs no name; a label never set gives no signature.
TEST_F(PopupMenuTest, EachOwnerDrawnEntryNamesItselfToScreenReaders) {
    PopupMenu* menu = CreateNamedMenu(TEXT("TrayIcon"));
    AddTrayEntries(*menu);
    menu->AddItem(WString(), 9, MF_OWNERDRAW);
    ASSERT_TRUE(menu->Rebuild());
    const std::vector<NativeEntry> entries = NativeEntries(menu->MenuHandle());
    ASSERT_EQ(entries.size(), 5u);
    struct Case {
        std::size_t position;
        const char16_t* name;  // null: no name
    };
    for (const Case& c : {Case{0, u"О программе..."}, Case{1, u"Настройки"}, Case{3, u"Выход"}, Case{4, nullptr}}) {
        SCOPED_TRACE(c.position);
        const auto* info = reinterpret_cast<const MSAAMENUINFO*>(entries[c.position].data);
        ASSERT_NE(info, nullptr);
        if (c.name == nullptr) {
            EXPECT_NE(info->dwMSAASignature, static_cast<DWORD>(MSAA_MENU_SIG));
            continue;
        }
        EXPECT_EQ(info->dwMSAASignature, static_cast<DWORD>(MSAA_MENU_SIG));
        const std::u16string name(c.name);
        EXPECT_EQ(info->cchWText, name.size());
        ASSERT_NE(info->pszWText, nullptr);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(info->pszWText), info->cchWText + 1),
                  name + u'\0')
            << "the label with its terminating null";
    }
}

// An item that is neither owner-drawn nor a separator would hand the system
// the item's address as a string (or a bitmap, or a submenu): it becomes a
// native string entry showing its own label instead.
TEST_F(PopupMenuTest, AnItemOfAnotherKindBecomesAStringEntryWithItsLabel) {
    PopupMenu* menu = CreateNamedMenu(TEXT("TrayIcon"));
    menu->AddItem(TEXT("Текст"), 5, MF_STRING | MF_GRAYED);
    menu->AddItem(TEXT("Bitmap"), 6, MF_BITMAP);
    menu->AddItem(TEXT("Popup"), 7, MF_POPUP);
    menu->AddItem(WString(), 8, MF_STRING);
    ASSERT_TRUE(menu->Rebuild());
    const std::vector<NativeEntry> expected = {{MFT_STRING, 5, 0, u"Текст"},
                                               {MFT_STRING, 6, 0, u"Bitmap"},
                                               {MFT_STRING, 7, 0, u"Popup"},
                                               {MFT_STRING, 8, 0, u""}};
    EXPECT_EQ(NativeEntries(menu->MenuHandle()), expected);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    ASSERT_TRUE(GetMenuItemInfoW(menu->MenuHandle(), 0, TRUE, &info));
    EXPECT_EQ(info.fState, static_cast<UINT>(MF_GRAYED)) << "the state flags are kept";
}

TEST_F(PopupMenuTest, TheRegistryFindsTheFirstMenuOfExactlyTheName) {
    PopupMenu* first = CreateNamedMenu(TEXT("TrayIcon"));
    PopupMenu* other = CreateNamedMenu(TEXT("Other"));
    PopupMenu* second = CreateNamedMenu(TEXT("TrayIcon"));
    ASSERT_TRUE(first != nullptr && other != nullptr && second != nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->MenuHandle(), second->MenuHandle());

    EXPECT_EQ(FindNamedMenu(TEXT("TrayIcon")), first) << "duplicates: the earlier one";
    EXPECT_EQ(FindNamedMenu(TEXT("Other")), other);
    EXPECT_EQ(FindNamedMenu(TEXT("trayicon")), nullptr) << "names are case-sensitive";
    EXPECT_EQ(FindNamedMenu(TEXT("TrayIcon ")), nullptr);
    EXPECT_EQ(FindNamedMenu(TEXT("Tray")), nullptr);
    EXPECT_EQ(FindNamedMenu(nullptr), nullptr);
    EXPECT_EQ(ReleaseNamedMenu(nullptr), 0);
    EXPECT_EQ(ReleaseNamedMenu(TEXT("trayicon")), 0) << "an unknown name releases nothing";
    EXPECT_EQ(FindNamedMenu(TEXT("TrayIcon")), first);

    const HMENU firstHandle = first->MenuHandle();
    EXPECT_EQ(ReleaseNamedMenu(TEXT("TrayIcon")), 1);
    EXPECT_FALSE(IsMenu(firstHandle)) << "the released menu's native menu is destroyed";
    EXPECT_EQ(FindNamedMenu(TEXT("TrayIcon")), second) << "the later one stays and is found now";
    EXPECT_EQ(FindNamedMenu(TEXT("Other")), other);
    EXPECT_EQ(ReleaseNamedMenu(TEXT("TrayIcon")), 1);
    EXPECT_EQ(ReleaseNamedMenu(TEXT("TrayIcon")), 0);
    EXPECT_EQ(FindNamedMenu(TEXT("Other")), other);
}

TEST_F(PopupMenuTest, AMenuBarIsMadeWhenNotAPopup) {
    PopupMenu bar(TEXT("Bar"), false);
    ASSERT_TRUE(IsMenu(bar.MenuHandle()));
    EXPECT_EQ(GetMenuItemCount(bar.MenuHandle()), 1) << "the placeholder";
    EXPECT_EQ(FindNamedMenu(TEXT("Bar")), nullptr) << "only CreateNamedMenu registers";
}

// Shown, the separator never reaches the owner-draw messages, and every
// owner-drawn entry carries its own item.
TEST_F(PopupMenuTest, TheShownTrayMenuAsksTheOwnerOnlyAboutItsItems) {
    PopupMenu* menu = CreateNamedMenu(TEXT("TrayIcon"));
    AddTrayEntries(*menu);
    ASSERT_TRUE(menu->Rebuild());
    std::vector<ULONG_PTR> items;
    for (std::size_t i : {0u, 1u, 3u}) items.push_back(Address(*menu, i));

    Then([] { PressInMenu(VK_UP); });
    Then([] { PressInMenu(VK_RETURN); });
    EXPECT_EQ(TrackPopupMenuEx(menu->MenuHandle(), TPM_RETURNCMD, 50, 50, owner_, nullptr), 2) << "Выход";
    menu->ClearItems();
    DeliverQueued();

    EXPECT_EQ(CallsOf(WM_MEASUREITEM).size() % 3, 0u);
    EXPECT_FALSE(CallsOf(WM_MEASUREITEM).empty());
    for (const OwnerDrawCall& call : OwnerDrawCalls()) {
        EXPECT_NE(call.itemId, 0u) << "the separator";
        EXPECT_NE(std::find(items.begin(), items.end(), call.itemData), items.end());
    }
    EXPECT_EQ(ReleaseNamedMenu(TEXT("TrayIcon")), 1);
}

}  // namespace
