// The arithmetic of drawing a picture: its pixels blended into a device
// bitmap's bits, as GetBitmapBits gives them. Pure logic, so tests and the
// fuzz driver reach it without a device context.
#pragma once

#include "menus/PicturePixels.h"

#include <cstddef>

// The layout of a device bitmap's bits: `rowBytes` bytes a row (padding
// included), `bitsPerPixel` 32 (blue, green, red, unused) or 16 (5-6-5,
// little-endian words).
struct DeviceBits {
    BYTE* bytes = nullptr;
    std::size_t size = 0;
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    int bitsPerPixel = 0;
};

// Whether BlendPicture can draw `picture` into bits of this layout: the
// bitmap has the picture's size, a depth of 16 or 32 bits and rows long
// enough, and `size` holds every row.
bool CanBlend(const PicturePixels& picture, const DeviceBits& bits);

// Blends every pixel with its picture colour P and mask colour K, channel by
// channel: (P × (255 − K) + background × K) / 255, so a black mask shows the
// picture and a white mask leaves the background exactly as it was. At 16
// bits P is first scaled to the field's width and the two products are
// divided separately. The unused byte of a 32-bit pixel and the row padding
// are left alone. False, touching nothing, when CanBlend is false.
bool BlendPicture(const PicturePixels& picture, const DeviceBits& bits);
