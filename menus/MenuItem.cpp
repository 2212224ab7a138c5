#include "menus/MenuItem.h"

#include "menus/PictureStore.h"

#include <cstddef>
#include <type_traits>

// The system finds the name at the very address the menu entry carries.
static_assert(std::is_standard_layout_v<MenuItem>);
static_assert(offsetof(MenuItem, accessibleName) == 0);

MenuItem::MenuItem(const WString& label, UINT commandId, UINT itemFlags, LPCWSTR pictureKeyArg, LPCWSTR maskKey)
    : text(label), command(commandId), pictureKey(pictureKeyArg), flags(itemFlags) {
    if (text.IsSet()) {
        accessibleName.dwMSAASignature = MSAA_MENU_SIG;
        accessibleName.cchWText = static_cast<DWORD>(text.Length());
        // The structure is the platform's, so its text is not const; nothing
        // writes through it.
        accessibleName.pszWText = const_cast<LPWSTR>(text.Buffer());
    }
    if (pictureKey != nullptr) {
        picture = ThePictureStore().Acquire(pictureKey, maskKey);
        // Nothing was taken when the store ran out of memory, so nothing
        // must be given back: the key may be another item's by then.
        if (picture == nullptr) {
            pictureKey = nullptr;
        }
    }
}

MenuItem::~MenuItem() {
    // A key of 0 took nothing from the store, so it gives nothing back.
    if (pictureKey != nullptr) {
        ThePictureStore().Release(pictureKey);
    }
}
