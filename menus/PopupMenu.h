// Native popup menus with owner-drawn entries, kept in a process-wide
// registry by name so the code that builds a menu and the code that shows
// and discards it find the same one.
#pragma once

#include "menus/MenuItem.h"

#include <memory>
#include <vector>

class PopupMenu {
public:
    // Makes the native menu (a popup menu, or a menu bar when `popup` is
    // false) holding one placeholder entry until the first Rebuild.
    PopupMenu(LPCWSTR menuName, bool popup);
    ~PopupMenu();

    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Appends an entry to the list; the native menu follows at Rebuild.
    bool AddItem(const WString& text, UINT command, UINT flags, LPCWSTR pictureKey = nullptr,
                 LPCWSTR maskKey = nullptr);
    // Makes the native menu hold exactly the items, in order.
    bool Rebuild();
    // The DPI of the monitor the menu opens on, for the items there are and
    // those added later; 96 until set.
    void SetDpi(UINT monitorDpi);
    // Destroys the items. The native entries still point at them, so the
    // menu must not be shown again before the next Rebuild.
    void ClearItems();

    // The position of the first entry, after the last Rebuild, that a user
    // who types `typed` means (see TypedLetterStartsLabel): owner-drawn and
    // enabled. -1 when none.
    int PositionOfTypedLetter(WCHAR typed) const;

    HMENU MenuHandle() const { return handle; }
    const WString& Name() const { return name; }
    std::size_t ItemCount() const { return items.size(); }

private:
    HMENU handle = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items;
    bool popup = true;
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    WString name;
};

// A new popup menu registered under `name` (duplicates allowed); null when it
// cannot be allocated.
PopupMenu* CreateNamedMenu(LPCWSTR name);
// The first menu registered under exactly `name`; null when none or `name`
// is null.
PopupMenu* FindNamedMenu(LPCWSTR name);
// Unregisters and destroys the first menu of that name: 1, or 0 when none.
int ReleaseNamedMenu(LPCWSTR name);
