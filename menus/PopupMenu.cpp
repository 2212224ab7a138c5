// A popup menu over a native menu: the entries live in the item list and the
// native menu mirrors them after each Rebuild, pointing at the items.
#include "menus/PopupMenu.h"

#include "menus/MenuLetters.h"

#include <new>

namespace {

// Only an owner-drawn entry takes the item data as it is; any other kind
// would read the item's address as a string, a bitmap or a submenu. Such an
// item becomes a native string entry showing its own label.
constexpr UINT kNativeOnlyKinds = MF_BITMAP | MF_POPUP;

bool TakesItemData(UINT flags) {
    return (flags & (MF_OWNERDRAW | MF_SEPARATOR)) != 0;
}

}  // namespace

PopupMenu::PopupMenu(LPCWSTR menuName, bool isPopup) : popup(isPopup), name(menuName) {
    handle = popup ? CreatePopupMenu() : CreateMenu();
    // Until the first Rebuild the menu shows a placeholder.
    if (handle != nullptr) InsertMenuW(handle, 1, MF_BYPOSITION, 1, TEXT("stub"));
}

PopupMenu::~PopupMenu() {
    ClearItems();
    if (handle != nullptr) DestroyMenu(handle);
}

bool PopupMenu::AddItem(const WString& text, UINT command, UINT flags, LPCWSTR pictureKey, LPCWSTR maskKey) {
    std::unique_ptr<MenuItem> item(new (std::nothrow) MenuItem(text, command, flags, pictureKey, maskKey));
    if (!item) return false;
    item->dpi = dpi;
    items.push_back(std::move(item));
    return true;
}

void PopupMenu::SetDpi(UINT monitorDpi) {
    dpi = monitorDpi;
    for (auto& item : items) item->dpi = monitorDpi;
}

bool PopupMenu::Rebuild() {
    if (handle == nullptr) return false;
    while (RemoveMenu(handle, 0, MF_BYPOSITION)) {
    }
    bool complete = true;
    UINT position = 0;
    for (const auto& item : items) {
        UINT flags = item->flags & ~kNativeOnlyKinds;
        LPCWSTR newItem = reinterpret_cast<LPCWSTR>(item.get());
        if (!TakesItemData(flags)) newItem = item->text.IsSet() ? item->text.Buffer() : TEXT("");
        if (!InsertMenuW(handle, position, flags | MF_BYPOSITION, item->command, newItem)) complete = false;
        ++position;
    }
    return complete;
}

void PopupMenu::ClearItems() {
    for (auto& item : items) item.reset();
    items.clear();
}

int PopupMenu::PositionOfTypedLetter(WCHAR typed) const {
    int position = 0;
    for (const auto& item : items) {
        const UINT flags = item->flags;
        const bool drawnByUs = (flags & MF_OWNERDRAW) != 0 && (flags & MF_SEPARATOR) == 0;
        const bool enabled = (flags & (MF_GRAYED | MF_DISABLED)) == 0;
        if (drawnByUs && enabled && TypedLetterStartsLabel(typed, item->text)) return position;
        ++position;
    }
    return -1;
}
