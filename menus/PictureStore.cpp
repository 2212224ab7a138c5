#include "menus/PictureStore.h"

#include "dialogs/ProgramModule.h"

#include <new>
#include <utility>

PictureStore::~PictureStore() {
    // One entry at a time, so a long list does not unwind recursively.
    while (first != nullptr) {
        first = std::move(first->next);
    }
}

Picture* PictureStore::Acquire(LPCWSTR key, LPCWSTR maskKey) {
    std::unique_ptr<Entry>* slot = &first;
    for (; *slot != nullptr; slot = &(*slot)->next) {
        if ((*slot)->key == key) {
            ++(*slot)->count;
            return (*slot)->picture.get();
        }
    }
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry);
    std::unique_ptr<Picture> picture(new (std::nothrow) Picture);
    if (entry == nullptr || picture == nullptr) {
        return nullptr;
    }
    // A picture that does not load stays empty, counted like any other.
    picture->Load(ProgramModule(), key, maskKey);
    entry->key = key;
    entry->picture = std::move(picture);
    entry->count = 1;
    *slot = std::move(entry);
    return (*slot)->picture.get();
}

bool PictureStore::Release(LPCWSTR key) {
    for (std::unique_ptr<Entry>* slot = &first; *slot != nullptr; slot = &(*slot)->next) {
        if ((*slot)->key != key) {
            continue;
        }
        if (--(*slot)->count == 0) {
            std::unique_ptr<Entry> gone = std::move(*slot);
            *slot = std::move(gone->next);
        }
        return true;
    }
    return false;
}

namespace {

// Built by static initialisation before the entry function runs; destroyed
// after it returns, with every picture still held.
PictureStore thePictureStore;

}  // namespace

PictureStore& ThePictureStore() {
    return thePictureStore;
}
