// Temporary: a menu entry without pictures, until the picture store's entry
// code arrives. Remove at the merge.
#include "menus/MenuItem.h"

MenuItem::MenuItem(const WString& label, UINT commandId, UINT itemFlags, LPCWSTR, LPCWSTR)
    : text(label), command(commandId), flags(itemFlags) {}

MenuItem::~MenuItem() = default;
