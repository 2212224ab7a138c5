#include "menus/PictureBlend.h"

namespace {

int BlendChannel(int picture, int background, int mask) {
    return (picture * (255 - mask) + background * mask) / 255;
}

// A channel of `maxValue + 1` levels: the picture's 8-bit value is scaled
// down to it first, then each product is divided on its own, so a white mask
// keeps the background's field exactly.
int BlendField(int picture, int background, int mask, int maxValue) {
    const int scaled = picture * maxValue / 255;
    return scaled * (255 - mask) / 255 + background * mask / 255;
}

void BlendPixel32(BYTE* pixel, const PaletteEntry& colour, const PaletteEntry& mask) {
    pixel[0] = static_cast<BYTE>(BlendChannel(colour.blue, pixel[0], mask.blue));
    pixel[1] = static_cast<BYTE>(BlendChannel(colour.green, pixel[1], mask.green));
    pixel[2] = static_cast<BYTE>(BlendChannel(colour.red, pixel[2], mask.red));
}

// A 16-bit device pixel is a little-endian 5-6-5 word: red in bits 11-15,
// green in bits 5-10, blue in bits 0-4. Reading and writing the fields where
// the device keeps them is what leaves a background pixel unchanged under a
// white mask.
void BlendPixel16(BYTE* pixel, const PaletteEntry& colour, const PaletteEntry& mask) {
    const unsigned word = static_cast<unsigned>(pixel[0]) | (static_cast<unsigned>(pixel[1]) << 8);
    const int red = BlendField(colour.red, static_cast<int>(word >> 11), mask.red, 31);
    const int green = BlendField(colour.green, static_cast<int>((word >> 5) & 0x3F), mask.green, 63);
    const int blue = BlendField(colour.blue, static_cast<int>(word & 0x1F), mask.blue, 31);
    const unsigned blended = (static_cast<unsigned>(red) << 11) | (static_cast<unsigned>(green) << 5) |
                             static_cast<unsigned>(blue);
    pixel[0] = static_cast<BYTE>(blended & 0xFF);
    pixel[1] = static_cast<BYTE>(blended >> 8);
}

}  // namespace

bool CanBlend(const PicturePixels& picture, const DeviceBits& bits) {
    if (picture.IsEmpty() || bits.bytes == nullptr || bits.width != picture.width || bits.height != picture.height ||
        bits.width <= 0 || bits.height <= 0 || bits.rowBytes <= 0) {
        return false;
    }
    if (bits.bitsPerPixel != 16 && bits.bitsPerPixel != 32) {
        return false;
    }
    const auto pixelBytes = static_cast<std::size_t>(bits.bitsPerPixel / 8);
    const auto rowBytes = static_cast<std::size_t>(bits.rowBytes);
    const auto rows = static_cast<std::size_t>(bits.height);
    return rowBytes >= pixelBytes * static_cast<std::size_t>(bits.width) && bits.size / rowBytes >= rows;
}

bool BlendPicture(const PicturePixels& picture, const DeviceBits& bits) {
    if (!CanBlend(picture, bits)) {
        return false;
    }
    const auto width = static_cast<std::size_t>(bits.width);
    const auto pixelBytes = static_cast<std::size_t>(bits.bitsPerPixel / 8);
    for (std::size_t y = 0; y < static_cast<std::size_t>(bits.height); ++y) {
        BYTE* row = bits.bytes + y * static_cast<std::size_t>(bits.rowBytes);
        const PixelRecord* records = picture.pixels.get() + y * width;
        for (std::size_t x = 0; x < width; ++x) {
            const PaletteEntry& colour = picture.colours.entries[records[x].colourIndex];
            const PaletteEntry& mask = picture.maskColours.entries[records[x].maskIndex];
            if (pixelBytes == 4) {
                BlendPixel32(row + x * 4, colour, mask);
            } else {
                BlendPixel16(row + x * 2, colour, mask);
            }
        }
    }
    return true;
}
