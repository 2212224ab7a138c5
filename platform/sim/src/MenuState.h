// Internals the menu parts share: the menu table and the popup menu being
// tracked.
#pragma once

#include "State.h"

#include <string>
#include <vector>

namespace simdesk::detail {

struct MenuEntry {
    // The flags given to InsertMenuW, without how the position was given:
    // the kind (string, owner-drawn, separator, popup) and the state.
    UINT flags = 0;
    UINT id = 0;
    HMENU submenu = nullptr;
    bool hasText = false;
    std::u16string text;
    ULONG_PTR data = 0;
};

struct Menu {
    bool popup = true;
    std::vector<MenuEntry> entries;
};

Menu* FindMenu(HMENU menu);

// Kinds and states of an entry's flags.
constexpr UINT kEntryTypeMask = MF_BITMAP | MF_POPUP | MF_OWNERDRAW | MF_SEPARATOR;
constexpr UINT kEntryStateMask = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

inline bool IsSeparator(const MenuEntry& entry) { return (entry.flags & MF_SEPARATOR) != 0; }
inline bool IsOwnerDrawn(const MenuEntry& entry) { return !IsSeparator(entry) && (entry.flags & MF_OWNERDRAW) != 0; }
inline bool IsGrayed(const MenuEntry& entry) { return (entry.flags & (MF_GRAYED | MF_DISABLED)) != 0; }

}  // namespace simdesk::detail
