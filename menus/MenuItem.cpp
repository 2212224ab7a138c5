#include "menus/MenuItem.h"

#include "menus/PictureStore.h"

MenuItem::MenuItem(const WString& label, UINT commandId, UINT itemFlags, LPCWSTR pictureKeyArg, LPCWSTR maskKey)
    : text(label), command(commandId), pictureKey(pictureKeyArg), flags(itemFlags) {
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
