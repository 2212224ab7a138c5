// The blend of a picture into device bits, without a device context: both
// pixel layouts, rows with padding after the pixels, and layouts the blend
// must refuse without touching a byte.
#include "menus/PictureBlend.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// 3 × 2 pixels: colours 0-2, the third pixel of each row under the white mask.
PicturePixels SmallPicture() {
    // Each record is a colour index and a mask index, the tests below show. Mask 0 (black) shows
    // the colour alone, mask 1 (white) keeps the background, and mask 2 weighs each channel
    // separately. The six records run row by row.
    PicturePixels picture;
    picture.width = 3;
    picture.height = 2;
    picture.colours.count = 3;
    picture.colours.entries[0] = {255, 0, 0};
    picture.colours.entries[1] = {0, 255, 0};
    picture.colours.entries[2] = {100, 150, 200};
    picture.maskColours.count = 3;
    picture.maskColours.entries[0] = {0, 0, 0};
    picture.maskColours.entries[1] = {255, 255, 255};
    picture.maskColours.entries[2] = {51, 102, 204};
    picture.pixels.reset(new PixelRecord[6]);
    const PixelRecord records[6] = {{0, 0}, {1, 2}, {2, 1}, {2, 0}, {0, 2}, {1, 1}};
    for (std::size_t i = 0; i < 6; ++i) picture.pixels[i] = records[i];
    return picture;
}

// Any byte still holding this value after a blend was never written.
constexpr BYTE kPadding = 0xEE;

// Reads a little-endian 16-bit pixel.
WORD Word(const std::vector<BYTE>& bytes, std::size_t at) {
    return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
}

// A 5-6-5 field of the picture's 8-bit value p under mask k over field b.
int Field(int p, int k, int b, int maxValue) {
    // Uses the blend's integer steps in this order, each division truncating. For Field(255, 102,
    // 35, 63): 255 × 63 / 255 = 63, then 63 × 153 / 255 = 37, plus 35 × 102 / 255 = 14, giving 51.
    return p * maxValue / 255 * (255 - k) / 255 + b * k / 255;
}

TEST(PictureBlendTest, SixteenBitsFiveSixFiveWithPaddedRows) {
    const PicturePixels picture = SmallPicture();
    // Odd width: 6 bytes of pixels, padded here to 8 as a DWORD-aligned device would.
    const WORD ground = 0x8C71;  // red 17, green 35, blue 17: every field's low bit matters
    // Two rows of 8 bytes each: 6 bytes of pixels, then padding at 6-7 and 14-15.
    std::vector<BYTE> bytes(16, kPadding);
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t x = 0; x < 3; ++x) {
            bytes[row * 8 + x * 2] = static_cast<BYTE>(ground & 0xFF);
            bytes[row * 8 + x * 2 + 1] = static_cast<BYTE>(ground >> 8);
        }
    // Fields in order: bytes, size, width, height, bytes per row, bits per pixel.
    DeviceBits bits{bytes.data(), bytes.size(), 3, 2, 8, 16};
    ASSERT_TRUE(BlendPicture(picture, bits));

    EXPECT_EQ(Word(bytes, 0), 0xF800) << "opaque red";
    EXPECT_EQ(Word(bytes, 4), ground) << "the white mask leaves the background exactly";
    // Record {2, 0} is opaque: 100 × 31 / 255 = 12, 150 × 63 / 255 = 37, 200 × 31 / 255 = 24.
    EXPECT_EQ(Word(bytes, 8 + 0), (100 * 31 / 255 << 11) | (150 * 63 / 255 << 5) | (200 * 31 / 255));
    EXPECT_EQ(Word(bytes, 8 + 4), ground);
    const int red = Field(0, 51, 17, 31), green = Field(255, 102, 35, 63), blue = Field(0, 204, 17, 31);
    EXPECT_EQ(Word(bytes, 2), (red << 11) | (green << 5) | blue) << "each channel under its own mask value";
    for (std::size_t at : {6u, 7u, 14u, 15u}) EXPECT_EQ(bytes[at], kPadding) << "padding at " << at;
}

// Rows of 16 bytes hold 12 bytes of blue, green, red and a fourth byte, then 4 of padding. The
// fourth byte differs per pixel, so a byte copied from the wrong pixel would show.
TEST(PictureBlendTest, ThirtyTwoBitsKeepTheUnusedByteAndThePadding) {
    const PicturePixels picture = SmallPicture();
    std::vector<BYTE> bytes(2 * 16, kPadding);
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t x = 0; x < 3; ++x) {
            BYTE* p = bytes.data() + row * 16 + x * 4;
            p[0] = 30;  // blue
            p[1] = 20;  // green
            p[2] = 10;  // red
            p[3] = static_cast<BYTE>(0x50 + x);
        }
    DeviceBits bits{bytes.data(), bytes.size(), 3, 2, 16, 32};
    ASSERT_TRUE(BlendPicture(picture, bits));
    const BYTE* second = bytes.data() + 4;  // colour 1 (0, 255, 0) under mask 2 (51, 102, 204)
    // Unlike the 16-bit path, each channel is one weighted sum divided once. Red: 510 / 255 = 2.
    // Green: (39015 + 2040) / 255 = 161. Blue: 6120 / 255 = 24.
    EXPECT_EQ(second[2], (0 * 204 + 10 * 51) / 255);
    EXPECT_EQ(second[1], (255 * 153 + 20 * 102) / 255);
    EXPECT_EQ(second[0], (0 * 51 + 30 * 204) / 255);
    EXPECT_EQ(second[3], 0x51);
    EXPECT_EQ(bytes[8], 30) << "the white mask keeps blue";
    EXPECT_EQ(bytes[10], 10) << "and red";
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[2], 255);
    for (std::size_t at = 12; at < 16; ++at) EXPECT_EQ(bytes[at], kPadding) << "padding at " << at;
}

TEST(PictureBlendTest, LayoutsThatDoNotFitAreRefusedUntouched) {
    const PicturePixels picture = SmallPicture();
    struct Case {
        const char* what;
        int width;
        int height;
        int rowBytes;
        int bitsPerPixel;
        std::size_t size;
    };
    // The refused layouts cover three failures: 24 and 1 bits per pixel, rows or a buffer too
    // small for 2 rows of 6 bytes (11 < 12), and a size other than the picture's 3 × 2.
    const Case cases[] = {
        {"24 bits per pixel", 3, 2, 10, 24, 20},
        {"monochrome", 3, 2, 2, 1, 4},
        {"rows shorter than their pixels", 3, 2, 4, 16, 8},
        {"fewer bytes than rows", 3, 2, 6, 16, 11},
        {"another width", 4, 2, 8, 16, 16},
        {"another height", 3, 1, 6, 16, 6},
        {"no rows", 3, 2, 0, 16, 12},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes(c.size, kPadding);
        DeviceBits bits{bytes.data(), bytes.size(), c.width, c.height, c.rowBytes, c.bitsPerPixel};
        EXPECT_FALSE(CanBlend(picture, bits)) << c.what;
        // CanBlend and BlendPicture must agree, and a refusal leaves every byte at kPadding.
        EXPECT_FALSE(BlendPicture(picture, bits)) << c.what;
        EXPECT_EQ(bytes, std::vector<BYTE>(c.size, kPadding)) << c.what;
    }
    std::vector<BYTE> bytes(12, kPadding);
    EXPECT_FALSE(BlendPicture(PicturePixels{}, DeviceBits{bytes.data(), 12, 3, 2, 6, 16})) << "an empty picture";
    EXPECT_FALSE(BlendPicture(picture, DeviceBits{nullptr, 12, 3, 2, 6, 16})) << "no bytes";
}

}  // namespace
