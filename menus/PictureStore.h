// The process-wide store of pictures: one Picture per resource key, shared by
// every menu entry that asks for it and counted, destroyed with its last user.
#pragma once

#include "menus/Picture.h"

#include <memory>

class PictureStore {
public:
    PictureStore() = default;
    ~PictureStore();

    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The picture under `key` (compared by value: an integer identifier or
    // the address of a name), loaded from the program's module on first use.
    // An entry is made even when the load fails: the picture is then empty.
    // Null only when memory runs out.
    Picture* Acquire(LPCWSTR key, LPCWSTR maskKey);
    // One user fewer; the last one destroys the picture. False when no entry
    // has this key.
    bool Release(LPCWSTR key);

private:
    // The entries in the order they were made, each owning the next.
    struct Entry {
        LPCWSTR key = nullptr;
        std::unique_ptr<Picture> picture;
        int count = 0;
        std::unique_ptr<Entry> next;
    };
    std::unique_ptr<Entry> first;
};

PictureStore& ThePictureStore();
