// Pictures on a 16-bit screen: the device's 5-6-5 words read and written
// where their fields are, so a transparent pixel keeps the background word
// bit for bit, at an odd width and an odd position too.
#include "menus/Picture.h"

#include "common/PictureCanvas.h"
#include "common/PictureTestData.h"
#include "simdesk/Desktop.h"
#include "simdesk/Gdi.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using pictures::Rgb;

class PictureDepthTest : public ::testing::Test {
protected:
    void SetUp() override {
        simdesk::Reset();
        simdesk::SetScreenBitsPerPixel(16);
    }
    void TearDown() override { simdesk::Reset(); }
};

// Red 17, green 35, blue 17: the low bit of every field is set.
constexpr WORD kGround = 0x8C71;

int Field(int p, int k, int b, int maxValue) {
    return p * maxValue / 255 * (255 - k) / 255 + b * k / 255;
}

WORD Blend565(const Rgb& p, const Rgb& k, WORD ground) {
    const int red = Field(p.red, k.red, ground >> 11, 31);
    const int green = Field(p.green, k.green, (ground >> 5) & 0x3F, 63);
    const int blue = Field(p.blue, k.blue, ground & 0x1F, 31);
    return static_cast<WORD>((red << 11) | (green << 5) | blue);
}

void FillWords(PictureCanvas& canvas, WORD word) {
    std::vector<BYTE> bits = canvas.Bits();
    for (std::size_t i = 0; i + 1 < bits.size(); i += 2) {
        bits[i] = static_cast<BYTE>(word & 0xFF);
        bits[i + 1] = static_cast<BYTE>(word >> 8);
    }
    canvas.SetBits(bits);
}

TEST_F(PictureDepthTest, TransparentPixelsKeepTheBackgroundWordOthersShowThePicture) {
    struct Case {
        const char* what;
        int maskId;
    };
    const Case cases[] = {
        {"without a mask: entry 2 is transparent", 0},
        {"with a mask resource", IDP_MASK},
    };
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture picture;
        ASSERT_TRUE(picture.Load(nullptr, MAKEINTRESOURCEW(IDP_BLUE_255),
                                 c.maskId == 0 ? nullptr : MAKEINTRESOURCEW(c.maskId)));
        PictureCanvas canvas(9, 7, RGB(0, 0, 0));
        ASSERT_EQ(canvas.Info().bmBitsPixel, 16);
        ASSERT_EQ(canvas.Info().bmWidthBytes, 18) << "16-bit rows need no padding at an odd width";
        FillWords(canvas, kGround);
        const int x = 3, y = 2;
        ASSERT_TRUE(picture.Draw(canvas.dc(), x, y));

        const std::vector<BYTE> bits = canvas.Bits();
        for (int row = 0; row < canvas.height(); ++row)
            for (int column = 0; column < canvas.width(); ++column) {
                const int px = column - x, py = row - y;
                WORD want = kGround;
                if (px >= 0 && py >= 0 && px < pictures::kWidth && py < pictures::kHeight) {
                    const auto at = static_cast<std::size_t>(py * pictures::kWidth + px);
                    const int index = pictures::kPattern[at];
                    const Rgb k = c.maskId != 0 ? pictures::kMaskColours[static_cast<std::size_t>(
                                                      pictures::kMaskPattern[at])]
                                                : (index == 2 ? white : black);
                    want = Blend565(pictures::kBlue255[static_cast<std::size_t>(index)], k, kGround);
                }
                const auto offset = static_cast<std::size_t>(row * 18 + column * 2);
                EXPECT_EQ(bits[offset] | (bits[offset + 1] << 8), want) << "at " << column << "," << row;
            }
    }
    // Spelled out: opaque (200, 0, 0) is red 24 of 31, and (40, 80, 120) is 4, 19, 14.
    EXPECT_EQ(Blend565({200, 0, 0}, black, kGround), 0xC000);
    EXPECT_EQ(Blend565({40, 80, 120}, black, kGround), (4 << 11) | (19 << 5) | 14);
    EXPECT_EQ(Blend565({1, 2, 3}, white, kGround), kGround);
}

}  // namespace
