// Pictures from the test program's own "PICT" resources: the store that
// shares them, what a load makes of a missing image or mask, and what a
// drawn picture shows over a uniform background at the screen's depth.
// Only the Win32 surface is used, so the suite runs on Windows too.
#include "menus/MenuItem.h"
#include "menus/Picture.h"
#include "menus/PictureStore.h"

#include "common/PictureCanvas.h"
#include "common/PictureTestData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using pictures::Rgb;

LPCWSTR Id(int id) {
    return MAKEINTRESOURCEW(id);
}

HMODULE Module() {
    return GetModuleHandleW(nullptr);
}

const COLORREF kGround = RGB(10, 20, 30);

TEST(PictureStoreTest, OneKeyOnePictureCountedByItsUsers) {
    PictureStore store;
    Picture* first = store.Acquire(Id(IDP_BLUE_255), nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsEmpty());
    EXPECT_EQ(first->Width(), pictures::kWidth);
    EXPECT_EQ(first->Height(), pictures::kHeight);
    EXPECT_EQ(store.Acquire(Id(IDP_BLUE_255), Id(IDP_MASK)), first) << "the mask of a later user changes nothing";
    Picture* other = store.Acquire(Id(IDP_NO_BLUE_255), nullptr);
    EXPECT_NE(other, first);

    EXPECT_TRUE(store.Release(Id(IDP_BLUE_255)));
    PictureCanvas canvas(8, 8, kGround);
    EXPECT_TRUE(first->Draw(canvas.dc(), 1, 1)) << "still alive for its second user";
    EXPECT_TRUE(store.Release(Id(IDP_BLUE_255)));
    EXPECT_FALSE(store.Release(Id(IDP_BLUE_255))) << "the last release removed the entry";
    EXPECT_TRUE(store.Release(Id(IDP_NO_BLUE_255)));
}

TEST(PictureStoreTest, KeysAreComparedByValueIntegersOrNameAddresses) {
    PictureStore store;
    static const WCHAR name[] = TEXT("MARK");
    static const WCHAR sameText[] = TEXT("mark");
    Picture* byName = store.Acquire(name, nullptr);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->Width(), pictures::kMarkWidth) << "found by its name";
    EXPECT_EQ(store.Acquire(name, nullptr), byName);
    Picture* byOtherAddress = store.Acquire(sameText, nullptr);
    EXPECT_NE(byOtherAddress, byName) << "another address is another key";
    EXPECT_FALSE(byOtherAddress->IsEmpty()) << "resource names ignore case";
    EXPECT_NE(store.Acquire(Id(IDP_MARK), nullptr), byName);
    EXPECT_TRUE(store.Release(name));
    EXPECT_TRUE(store.Release(name));
    EXPECT_FALSE(store.Release(name));
    // The store's destruction frees what is still held (the leak checker
    // of the simulated build watches this).
}

TEST(PictureStoreTest, UnknownKeysAndMissingResources) {
    PictureStore store;
    EXPECT_FALSE(store.Release(Id(IDP_BLUE_255))) << "never acquired";
    EXPECT_FALSE(store.Release(nullptr));

    Picture* missing = store.Acquire(Id(IDP_MISSING), nullptr);
    ASSERT_NE(missing, nullptr) << "the entry is made even when the load fails";
    EXPECT_TRUE(missing->IsEmpty());
    PictureCanvas canvas(8, 8, kGround);
    const std::vector<BYTE> before = canvas.Bits();
    EXPECT_FALSE(missing->Draw(canvas.dc(), 0, 0));
    EXPECT_EQ(canvas.Bits(), before) << "an empty picture paints nothing";
    EXPECT_EQ(store.Acquire(Id(IDP_MISSING), nullptr), missing) << "counted like any entry";
    EXPECT_TRUE(store.Release(Id(IDP_MISSING)));
    EXPECT_TRUE(store.Release(Id(IDP_MISSING)));
    EXPECT_FALSE(store.Release(Id(IDP_MISSING)));
}

TEST(PictureStoreTest, MenuItemsTakeTheirPictureFromTheProgramsStoreAndGiveItBack) {
    {
        MenuItem plain(TEXT("Выход"), 7, 0x100, nullptr, nullptr);
        EXPECT_EQ(plain.picture, nullptr);
        EXPECT_EQ(plain.command, 7u);
        EXPECT_EQ(plain.flags, 0x100u);

        MenuItem first(TEXT("Один"), 1, 0x100, Id(IDP_MARK), nullptr);
        MenuItem second(TEXT("Два"), 2, 0x100, Id(IDP_MARK), nullptr);
        ASSERT_NE(first.picture, nullptr);
        EXPECT_EQ(second.picture, first.picture) << "shared";
        EXPECT_EQ(first.pictureKey, Id(IDP_MARK));
        EXPECT_FALSE(first.picture->IsEmpty());
    }
    EXPECT_FALSE(ThePictureStore().Release(Id(IDP_MARK))) << "both items gave it back";
}

// Each pixel of `canvas` inside the picture drawn at (x, y) is compared with
// what `expected` says of the picture's pixel at that position; outside,
// the background must be untouched.
template <class Expected>
void ExpectDrawn(const PictureCanvas& canvas, int x, int y, int width, int height, Expected expected) {
    const std::vector<COLORREF> pixels = canvas.Pixels();
    for (int row = 0; row < canvas.height(); ++row)
        for (int column = 0; column < canvas.width(); ++column) {
            const int px = column - x, py = row - y;
            const bool inside = px >= 0 && py >= 0 && px < width && py < height;
            const COLORREF want = inside ? expected(px, py) : kGround;
            EXPECT_EQ(pixels[static_cast<std::size_t>(row * canvas.width() + column)], want)
                << "at " << column << "," << row;
        }
}

COLORREF ToColour(const Rgb& c) {
    return RGB(c.red, c.green, c.blue);
}

TEST(PictureDrawTest, WithoutAMaskTheTransparentColourShowsTheBackgroundExactly) {
    struct Case {
        const char* what;
        int id;
        std::array<Rgb, 4> colours;
        int transparent;
    };
    const Case cases[] = {
        {"the highest entry with blue 255", IDP_BLUE_255, pictures::kBlue255, 2},
        {"no entry with blue 255: the last entry", IDP_NO_BLUE_255, pictures::kNoBlue255, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture picture;
        ASSERT_TRUE(picture.Load(Module(), Id(c.id), nullptr));
        PictureCanvas canvas(9, 7, kGround);
        ASSERT_TRUE(picture.Draw(canvas.dc(), 3, 2));
        ExpectDrawn(canvas, 3, 2, pictures::kWidth, pictures::kHeight, [&](int px, int py) {
            const int index = pictures::kPattern[static_cast<std::size_t>(py * pictures::kWidth + px)];
            return index == c.transparent ? kGround : ToColour(c.colours[static_cast<std::size_t>(index)]);
        });
    }
}

TEST(PictureDrawTest, AMaskResourceBlendsEveryChannelOnItsOwn) {
    Picture picture;
    ASSERT_TRUE(picture.Load(Module(), Id(IDP_BLUE_255), Id(IDP_MASK)));
    PictureCanvas canvas(9, 7, kGround);
    ASSERT_TRUE(picture.Draw(canvas.dc(), 1, 4));
    const Rgb ground{GetRValue(kGround), GetGValue(kGround), GetBValue(kGround)};
    ExpectDrawn(canvas, 1, 4, pictures::kWidth, pictures::kHeight, [&](int px, int py) {
        const auto at = static_cast<std::size_t>(py * pictures::kWidth + px);
        const Rgb p = pictures::kBlue255[static_cast<std::size_t>(pictures::kPattern[at])];
        const Rgb k = pictures::kMaskColours[static_cast<std::size_t>(pictures::kMaskPattern[at])];
        return RGB(pictures::Blend(p.red, k.red, ground.red), pictures::Blend(p.green, k.green, ground.green),
                   pictures::Blend(p.blue, k.blue, ground.blue));
    });
    // Spelled out once: entry 3 (40, 80, 120) under the grey mask over (10, 20, 30).
    EXPECT_EQ(canvas.At(1 + 3, 4), RGB((40 * 127 + 10 * 128) / 255, (80 * 127 + 20 * 128) / 255,
                                       (120 * 127 + 30 * 128) / 255));
}

TEST(PictureDrawTest, AMaskThatCannotBeUsedShowsEveryPixel) {
    struct Case {
        const char* what;
        int maskId;
    };
    const Case cases[] = {
        {"a mask of another size", IDP_MASK_4X3},
        {"a missing mask", IDP_MISSING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture picture;
        ASSERT_TRUE(picture.Load(Module(), Id(IDP_BLUE_255), Id(c.maskId)));
        PictureCanvas canvas(9, 7, kGround);
        ASSERT_TRUE(picture.Draw(canvas.dc(), 2, 2));
        ExpectDrawn(canvas, 2, 2, pictures::kWidth, pictures::kHeight, [](int px, int py) {
            const int index = pictures::kPattern[static_cast<std::size_t>(py * pictures::kWidth + px)];
            return ToColour(pictures::kBlue255[static_cast<std::size_t>(index)]);
        });
    }
}

TEST(PictureDrawTest, APictureHangingOffTheTargetDrawsItsVisiblePart) {
    Picture picture;
    ASSERT_TRUE(picture.Load(Module(), Id(IDP_NO_BLUE_255), nullptr));
    for (const POINT at : {POINT{-2, -1}, POINT{6, 5}}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
        PictureCanvas canvas(9, 7, kGround);
        EXPECT_TRUE(picture.Draw(canvas.dc(), at.x, at.y));
        ExpectDrawn(canvas, at.x, at.y, pictures::kWidth, pictures::kHeight, [](int px, int py) {
            const int index = pictures::kPattern[static_cast<std::size_t>(py * pictures::kWidth + px)];
            return index == 3 ? kGround : ToColour(pictures::kNoBlue255[static_cast<std::size_t>(index)]);
        });
    }
}

TEST(PictureDrawTest, TheUnusedByteOfEveryPixelIsLeftAsItWas) {
    Picture picture;
    ASSERT_TRUE(picture.Load(Module(), Id(IDP_BLUE_255), nullptr));
    PictureCanvas canvas(7, 5, kGround);
    std::vector<BYTE> bits = canvas.Bits();
    for (std::size_t i = 3; i < bits.size(); i += 4) bits[i] = static_cast<BYTE>(0x40 + i);
    canvas.SetBits(bits);
    ASSERT_TRUE(picture.Draw(canvas.dc(), 1, 1));
    const std::vector<BYTE> after = canvas.Bits();
    for (std::size_t i = 3; i < after.size(); i += 4) EXPECT_EQ(after[i], static_cast<BYTE>(0x40 + i)) << i;
}

// Depths other than 16 and 32 bits per pixel are not drawn: a monochrome
// target is left as it was.
TEST(PictureDrawTest, AMonochromeTargetIsLeftAlone) {
    Picture picture;
    ASSERT_TRUE(picture.Load(Module(), Id(IDP_BLUE_255), nullptr));
    HDC dc = CreateCompatibleDC(nullptr);
    const BYTE white[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    HBITMAP mono = CreateBitmap(8, 2, 1, 1, white);
    HGDIOBJ previous = SelectObject(dc, mono);
    // Read back rather than compared with what went in: the row padding
    // need not keep what CreateBitmap was given.
    BYTE before[4] = {};
    EXPECT_EQ(GetBitmapBits(mono, sizeof(before), before), 4);
    EXPECT_FALSE(picture.Draw(dc, 0, 0));
    BYTE after[4] = {};
    EXPECT_EQ(GetBitmapBits(mono, sizeof(after), after), 4);
    EXPECT_EQ(std::memcmp(before, after, sizeof(after)), 0);
    EXPECT_EQ(before[0], 0xFF);
    SelectObject(dc, previous);
    DeleteObject(mono);
    DeleteDC(dc);
}

TEST(PictureDrawTest, ALoadReplacesWhatThePictureHeld) {
    Picture picture;
    EXPECT_TRUE(picture.IsEmpty());
    ASSERT_TRUE(picture.Load(Module(), Id(IDP_MARK), nullptr));
    EXPECT_EQ(picture.Width(), pictures::kMarkWidth);
    EXPECT_FALSE(picture.Load(Module(), Id(IDP_MISSING), nullptr));
    EXPECT_TRUE(picture.IsEmpty()) << "a failed load leaves the picture empty";
    EXPECT_EQ(picture.Width(), 0);
}

}  // namespace
