// The process-wide registry of named popup menus, in creation order. It owns
// the menus it lists, and only ReleaseNamedMenu destroys one; menus still
// listed when the process ends go with the process.
#include "menus/PopupMenu.h"

#include <new>

namespace {

// Constant-initialised, so it exists before any code runs and needs no
// guard on first use.
std::vector<PopupMenu*> registry;

std::vector<PopupMenu*>& Registry() {
    return registry;
}

// Unit by unit: no case folding, no linguistic rules.
bool SameName(const WString& name, LPCWSTR wanted) {
    if (!name.IsSet()) return false;
    LPCWSTR have = name.Buffer();
    while (*have != 0 && *have == *wanted) {
        ++have;
        ++wanted;
    }
    return *have == *wanted;
}

std::vector<PopupMenu*>::iterator FindSlot(LPCWSTR name) {
    auto& menus = Registry();
    if (name == nullptr) return menus.end();
    for (auto slot = menus.begin(); slot != menus.end(); ++slot)
        if (SameName((*slot)->Name(), name)) return slot;
    return menus.end();
}

}  // namespace

PopupMenu* CreateNamedMenu(LPCWSTR name) {
    PopupMenu* menu = new (std::nothrow) PopupMenu(name, true);
    if (menu == nullptr) return nullptr;
    Registry().push_back(menu);
    return menu;
}

PopupMenu* FindNamedMenu(LPCWSTR name) {
    auto slot = FindSlot(name);
    return slot != Registry().end() ? *slot : nullptr;
}

int ReleaseNamedMenu(LPCWSTR name) {
    auto slot = FindSlot(name);
    if (slot == Registry().end()) return 0;
    PopupMenu* menu = *slot;
    Registry().erase(slot);
    delete menu;
    return 1;
}
