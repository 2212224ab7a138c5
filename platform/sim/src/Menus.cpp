// user32: menus as handles in a table, their entries, and what the program
// reads back from them. A menu of another kind of handle, or one destroyed,
// is refused with ERROR_INVALID_MENU_HANDLE, as the platform documents (Wine
// refuses it without setting the error).
#include "MenuState.h"
#include "simdesk/Menus.h"

#include <algorithm>
#include <cstring>
#include <map>

using namespace simdesk::detail;

namespace {

struct MenuTable {
    std::map<std::uintptr_t, Menu> menus;
    // Handle values are never reused within a run, so a stale handle stays
    // invalid.
    std::uintptr_t next = 0x000E0010;
};

MenuTable& Table() {
    static MenuTable table;
    return table;
}

const bool kRegistered = [] {
    // A new run of the program is a new process: its menus are gone.
    OnReset([] { Table() = MenuTable{}; });
    return true;
}();

HMENU AddMenu(bool popup) {
    (void)kRegistered;
    const std::uintptr_t value = Table().next;
    Table().next += 4;
    Menu menu;
    menu.popup = popup;
    Table().menus[value] = std::move(menu);
    return reinterpret_cast<HMENU>(value);
}

Menu* ValidMenu(HMENU handle) {
    Menu* menu = FindMenu(handle);
    if (menu == nullptr) SetLastError(ERROR_INVALID_MENU_HANDLE);
    return menu;
}

// The entry an item names: by position, or the first entry with that
// command, looked for in submenus too.
struct Found {
    Menu* menu = nullptr;
    std::size_t index = 0;
};

Found FindByCommand(Menu& menu, UINT command, int depth = 0) {
    for (std::size_t i = 0; i < menu.entries.size(); ++i) {
        const MenuEntry& entry = menu.entries[i];
        if (entry.submenu == nullptr && entry.id == command) return {&menu, i};
    }
    if (depth > 16) return {};
    for (MenuEntry& entry : menu.entries) {
        if (entry.submenu == nullptr) continue;
        if (Menu* sub = FindMenu(entry.submenu))
            if (Found found = FindByCommand(*sub, command, depth + 1); found.menu != nullptr) return found;
    }
    return {};
}

Found FindItem(Menu& menu, UINT item, bool byPosition) {
    if (byPosition) return item < menu.entries.size() ? Found{&menu, item} : Found{};
    return FindByCommand(menu, item);
}

}  // namespace

namespace simdesk::detail {

Menu* FindMenu(HMENU menu) {
    auto found = Table().menus.find(reinterpret_cast<std::uintptr_t>(menu));
    return found == Table().menus.end() ? nullptr : &found->second;
}

}  // namespace simdesk::detail

HMENU WINAPI CreatePopupMenu() {
    return AddMenu(true);
}

HMENU WINAPI CreateMenu() {
    return AddMenu(false);
}

// Submenus go with the menu that holds them, as on the platform.
BOOL WINAPI DestroyMenu(HMENU handle) {
    Menu* menu = ValidMenu(handle);
    if (menu == nullptr) return FALSE;
    std::vector<HMENU> submenus;
    for (const MenuEntry& entry : menu->entries)
        if (entry.submenu != nullptr) submenus.push_back(entry.submenu);
    Table().menus.erase(reinterpret_cast<std::uintptr_t>(handle));
    for (HMENU submenu : submenus)
        if (FindMenu(submenu) != nullptr) DestroyMenu(submenu);
    return TRUE;
}

BOOL WINAPI IsMenu(HMENU menu) {
    return FindMenu(menu) != nullptr ? TRUE : FALSE;
}

// A position past the end, or a command no entry has, appends (as Wine
// does; the platform documents neither). An owner-drawn entry keeps the last
// argument as its item data, untouched; a string entry copies the text.
BOOL WINAPI InsertMenuW(HMENU handle, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
    Menu* menu = ValidMenu(handle);
    if (menu == nullptr) return FALSE;
    Menu* target = menu;
    std::size_t index = menu->entries.size();
    if ((flags & MF_BYPOSITION) != 0) {
        index = std::min<std::size_t>(position, menu->entries.size());
    } else if (const Found found = FindByCommand(*menu, position); found.menu != nullptr) {
        target = found.menu;
        index = found.index;
    }
    MenuEntry entry;
    entry.flags = flags & (kEntryTypeMask | kEntryStateMask);
    if ((flags & MF_POPUP) != 0) {
        entry.submenu = reinterpret_cast<HMENU>(idNewItem);
        entry.id = static_cast<UINT>(idNewItem);
    } else {
        entry.id = static_cast<UINT>(idNewItem);
    }
    if ((flags & MF_OWNERDRAW) != 0 && (flags & MF_SEPARATOR) == 0) {
        entry.data = reinterpret_cast<ULONG_PTR>(newItem);
    } else if ((flags & (MF_SEPARATOR | MF_BITMAP)) == 0 && newItem != nullptr) {
        entry.hasText = true;
        entry.text = newItem;
    }
    target->entries.insert(target->entries.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
    return TRUE;
}

BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
    return InsertMenuW(menu, static_cast<UINT>(-1), (flags & ~static_cast<UINT>(MF_BYPOSITION)), idNewItem, newItem);
}

// The entry goes; a submenu it opened stays, the caller's to destroy.
BOOL WINAPI RemoveMenu(HMENU handle, UINT position, UINT flags) {
    Menu* menu = ValidMenu(handle);
    if (menu == nullptr) return FALSE;
    const Found found = FindItem(*menu, position, (flags & MF_BYPOSITION) != 0);
    if (found.menu == nullptr) return FALSE;
    found.menu->entries.erase(found.menu->entries.begin() + static_cast<std::ptrdiff_t>(found.index));
    return TRUE;
}

int WINAPI GetMenuItemCount(HMENU handle) {
    const Menu* menu = ValidMenu(handle);
    return menu == nullptr ? -1 : static_cast<int>(menu->entries.size());
}

UINT WINAPI GetMenuItemID(HMENU handle, int position) {
    const Menu* menu = ValidMenu(handle);
    if (menu == nullptr || position < 0 || static_cast<std::size_t>(position) >= menu->entries.size())
        return static_cast<UINT>(-1);
    const MenuEntry& entry = menu->entries[static_cast<std::size_t>(position)];
    return entry.submenu != nullptr ? static_cast<UINT>(-1) : entry.id;
}

// Copies at most maxCount - 1 units and a terminator; without a buffer (or
// with no room) the text's length. An entry without text gives 0.
int WINAPI GetMenuStringW(HMENU handle, UINT item, LPWSTR text, int maxCount, UINT flags) {
    Menu* menu = ValidMenu(handle);
    if (menu == nullptr) return 0;
    const Found found = FindItem(*menu, item, (flags & MF_BYPOSITION) != 0);
    if (found.menu == nullptr) return 0;
    const MenuEntry& entry = found.menu->entries[found.index];
    if (text != nullptr && maxCount > 0) text[0] = 0;
    if (!entry.hasText) return 0;
    const int length = static_cast<int>(entry.text.size());
    if (text == nullptr || maxCount <= 0) return length;
    const int copied = std::min(length, maxCount - 1);
    std::copy_n(entry.text.data(), copied, text);
    text[copied] = 0;
    return copied;
}

// Takes this build's structure and the older one without hbmpItem.
BOOL WINAPI GetMenuItemInfoW(HMENU handle, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
    Menu* menu = ValidMenu(handle);
    if (menu == nullptr) return FALSE;
    if (info == nullptr ||
        (info->cbSize != sizeof(MENUITEMINFOW) && info->cbSize != offsetof(MENUITEMINFOW, hbmpItem))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Found found = FindItem(*menu, item, byPosition != FALSE);
    if (found.menu == nullptr) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    const MenuEntry& entry = found.menu->entries[found.index];
    const UINT mask = info->fMask;
    if ((mask & MIIM_FTYPE) != 0) info->fType = entry.flags & (kEntryTypeMask & ~static_cast<UINT>(MF_POPUP));
    // A separator reads as grayed, whatever it was inserted with.
    if ((mask & MIIM_STATE) != 0) info->fState = IsSeparator(entry) ? MFS_GRAYED : entry.flags & kEntryStateMask;
    if ((mask & MIIM_ID) != 0) info->wID = entry.id;
    if ((mask & MIIM_SUBMENU) != 0) info->hSubMenu = entry.submenu;
    if ((mask & MIIM_DATA) != 0) info->dwItemData = entry.data;
    if ((mask & MIIM_STRING) != 0) {
        const UINT length = entry.hasText ? static_cast<UINT>(entry.text.size()) : 0;
        if (info->dwTypeData != nullptr && info->cch > 0) {
            const UINT copied = std::min(length, info->cch - 1);
            std::copy_n(entry.text.data(), copied, info->dwTypeData);
            info->dwTypeData[copied] = 0;
        }
        info->cch = length;
    }
    return TRUE;
}

namespace simdesk {

int LiveMenus() {
    return static_cast<int>(Table().menus.size());
}

}  // namespace simdesk
