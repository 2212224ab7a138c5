// The user's side of the shown popup menu: what it shows, hovering,
// choosing and dismissing, and where the mouse pointer is.
#include "ShownMenu.h"
#include "simdesk/Menus.h"

using namespace simdesk::detail;

namespace {

std::u16string WithoutMnemonics(const std::u16string& text) {
    std::u16string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown.push_back(text[i]);
    }
    return shown;
}

// The entry showing `text`: what its owner drew, or its label without '&'.
int EntryShowing(const Tracked& tracked, const std::u16string& text) {
    const Menu* menu = FindMenu(tracked.menu);
    if (menu == nullptr) return -1;
    for (int i = 0; i < EntryCount(tracked); ++i) {
        const MenuEntry& entry = menu->entries[static_cast<std::size_t>(i)];
        if (IsSeparator(entry)) continue;
        const std::u16string& shown = IsOwnerDrawn(entry) ? tracked.drawn[static_cast<std::size_t>(i)] : entry.text;
        if ((IsOwnerDrawn(entry) ? shown : WithoutMnemonics(shown)) == text)
            return i;
    }
    return -1;
}

}  // namespace

namespace simdesk {

bool IsMenuShown() {
    return ShownMenu() != nullptr;
}

std::vector<ShownMenuEntry> ShownMenuEntries() {
    std::vector<ShownMenuEntry> out;
    const Tracked* tracked = ShownMenu();
    if (tracked == nullptr) return out;
    const Menu* menu = FindMenu(tracked->menu);
    for (int i = 0; menu != nullptr && i < EntryCount(*tracked); ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        const MenuEntry& entry = menu->entries[index];
        ShownMenuEntry shown;
        shown.separator = IsSeparator(entry);
        shown.ownerDrawn = IsOwnerDrawn(entry);
        if (shown.ownerDrawn) shown.text = ToUtf8(tracked->drawn[index]);
        else if (!shown.separator) shown.text = ToUtf8(entry.text);
        shown.rect = tracked->rects[index];
        shown.command = entry.id;
        shown.selected = i == tracked->selected;
        shown.grayed = IsGrayed(entry);
        shown.checked = (entry.flags & MF_CHECKED) != 0;
        out.push_back(shown);
    }
    return out;
}

HWND ShownMenuWindow() {
    const Tracked* tracked = ShownMenu();
    return tracked != nullptr ? tracked->window : nullptr;
}

bool HoverMenuItem(const std::string& text) {
    Tracked* tracked = ShownMenu();
    if (tracked == nullptr) return false;
    const int index = EntryShowing(*tracked, ToUtf16(text));
    if (index < 0) return false;
    SelectEntry(*tracked, index);
    return true;
}

bool ChooseMenuItem(const std::string& text) {
    Tracked* tracked = ShownMenu();
    if (tracked == nullptr) return false;
    const int index = EntryShowing(*tracked, ToUtf16(text));
    if (index < 0) return false;
    SelectEntry(*tracked, index);
    return ChooseEntry(*tracked, index);
}

bool DismissMenu() {
    Tracked* tracked = ShownMenu();
    if (tracked == nullptr) return false;
    // The click goes to the other window, and the menu of a window in the
    // background does not hear of it: the platform's rule, the reason a
    // notification icon's owner is brought to the foreground first.
    if (!tracked->ownerInForeground) return false;
    EndMenu(*tracked, 0);
    return true;
}

BitmapPixels ReadShownMenu() {
    const Tracked* tracked = ShownMenu();
    return tracked != nullptr ? ReadBitmap(tracked->bitmap) : BitmapPixels{};
}

void SetCursorPosition(int x, int y) {
    CursorPosition() = POINT{x, y};
}

}  // namespace simdesk
