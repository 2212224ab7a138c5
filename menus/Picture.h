// A small picture for the picture column of a menu entry: a GIF image from
// a "PICT" resource of the program, with a mask, drawn with transparency over
// whatever the device context already shows.
#pragma once

#include "menus/PicturePixels.h"

class Picture {
public:
    Picture() = default;
    virtual ~Picture();

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Reads resource `key` of type "PICT" from `module`, and `maskKey` as its
    // mask when it is not 0. False, leaving the picture empty, when the image
    // is missing or does not decode.
    bool Load(HMODULE module, LPCWSTR key, LPCWSTR maskKey);
    // Paints the picture with its top-left corner at (x, y); false only for
    // an empty picture.
    bool Draw(HDC dc, int x, int y) const;

    bool IsEmpty() const { return pixels.IsEmpty(); }
    int Width() const { return pixels.width; }
    int Height() const { return pixels.height; }

private:
    PicturePixels pixels;
};
