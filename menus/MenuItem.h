// One entry of a popup menu. The native entry carries the item's address as
// its owner-draw data, so the drawing routines paint it from these fields,
// and screen readers read the entry's name from its start.
#pragma once

#include "settings/WString.h"

class Picture;

struct MenuItem {
    // Takes the picture under `pictureKey` from the picture store when the
    // key is not 0.
    MenuItem(const WString& label, UINT commandId, UINT itemFlags, LPCWSTR pictureKey, LPCWSTR maskKey);
    // Gives the picture back to the store.
    ~MenuItem();

    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // The entry's name for Active Accessibility: an owner-drawn entry has no
    // text of its own, and the system reads this from the start of the item
    // data instead. It points into `text`, which therefore never changes.
    MSAAMENUINFO accessibleName{};
    const WString text;
    Picture* picture = nullptr;
    UINT command = 0;
    LPCWSTR pictureKey = nullptr;
    // MF_OWNERDRAW for text entries, MF_SEPARATOR for separators.
    UINT flags = 0;
    // The DPI of the monitor the menu opens on: the entry's font and
    // lengths are sized for it.
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
};
