// Owner-drawn menu entries on the simulated desktop, whose fixed-cell font
// puts every label pixel where the test can compute it: the label's colours
// and place in each state, the embossed copy of a grayed label, the exact
// width of a measured entry, and no GDI object or device context left
// behind however often entries are measured and painted.
#include "menus/MenuItem.h"
#include "menus/MenuItemDraw.h"
#include "menus/Picture.h"

#include "common/PictureCanvas.h"
#include "common/PictureTestData.h"
#include "simdesk/Desktop.h"
#include "simdesk/Gdi.h"

#include <gtest/gtest.h>

namespace {

class MenuItemDrawSimTest : public ::testing::Test {
protected:
    void SetUp() override { simdesk::Reset(); }
    void TearDown() override { simdesk::Reset(); }
};

const COLORREF kGround = RGB(10, 20, 30);
const COLORREF kEntryText = RGB(1, 2, 3);
const COLORREF kEntryBackground = RGB(236, 233, 216);
// 19 pixels tall, as the simulated desktop's menu height.
constexpr RECT kRect{3, 2, 123, 21};

// The menu font's cell on the simulated desktop (lfHeight -12): 16 tall and
// 8 wide; a glyph is the block one pixel inside its cell. Vertically centred
// in 19 pixels, the cell starts 1 pixel down.
constexpr int kCellWidth = 8;
constexpr int kCellTop = 1;
// The first glyph of the label (left edge + 24, one pixel in) and of its
// embossed copy (one more pixel right and down).
constexpr int kGlyphLeft = 25;
constexpr int kGlyphTop = kCellTop + 1;
constexpr int kGlyphSize[2] = {kCellWidth - 2, 16 - 2};

void Draw(const PictureCanvas& canvas, const MenuItem& item, UINT state) {
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_MENU;
    draw.itemState = state;
    draw.hDC = canvas.dc();
    draw.rcItem = kRect;
    draw.itemData = reinterpret_cast<ULONG_PTR>(&item);
    DrawMenuItem(&draw);
}

int CountInEntry(const PictureCanvas& canvas, COLORREF colour) {
    const std::vector<COLORREF> pixels = canvas.Pixels();
    int count = 0;
    for (int y = kRect.top; y < kRect.bottom; ++y)
        for (int x = kRect.left; x < kRect.right; ++x)
            count += pixels[static_cast<std::size_t>(y * canvas.width() + x)] == colour ? 1 : 0;
    return count;
}

TEST_F(MenuItemDrawSimTest, TheLabelsColoursAndPlaceInEachState) {
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT), highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    struct Case {
        const char* what;
        UINT state;
        COLORREF fill;
        COLORREF label;
        bool embossed;  // a COLOR_HIGHLIGHTTEXT copy one pixel right and down
    };
    const Case cases[] = {
        {"plain: the context's own text colour", 0, kEntryBackground, kEntryText, false},
        {"selected: highlight colours", ODS_SELECTED, highlight, highlightText, false},
        {"grayed: grey over a light copy", ODS_GRAYED, kEntryBackground, grey, true},
        {"grayed and selected: only the grey label", ODS_GRAYED | ODS_SELECTED, highlight, grey, false},
        {"checked: as plain", ODS_CHECKED, kEntryBackground, kEntryText, false},
    };
    MenuItem item(TEXT("Вы"), 1, 0x100, nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureCanvas canvas(140, 25, kGround);
        SetTextColor(canvas.dc(), kEntryText);
        SetBkColor(canvas.dc(), kEntryBackground);
        Draw(canvas, item, c.state);

        const int left = kRect.left + kGlyphLeft, top = kRect.top + kGlyphTop;
        EXPECT_EQ(canvas.At(left - 1, top + 5), c.fill) << "the label starts 24 pixels in";
        EXPECT_EQ(canvas.At(left, top), c.label) << "first glyph, top-left";
        EXPECT_EQ(canvas.At(left + kGlyphSize[0] - 1, top + kGlyphSize[1] - 1), c.label) << "bottom-right";
        EXPECT_EQ(canvas.At(left + kCellWidth, top + 5), c.label) << "second glyph";
        // Just right of and below the first glyph: the embossed copy, or the fill.
        const COLORREF besides = c.embossed ? highlightText : c.fill;
        EXPECT_EQ(canvas.At(left + kGlyphSize[0], top + 5), besides) << "right of the glyph";
        EXPECT_EQ(canvas.At(left + 3, top + kGlyphSize[1]), besides) << "below the glyph";
        EXPECT_EQ(canvas.At(left + kGlyphSize[0], top), c.fill) << "the copy starts a row lower";
        // (The check frame's light lines share the colour, so a checked entry is left out.)
        if (!c.embossed && c.label != highlightText && (c.state & ODS_CHECKED) == 0) {
            EXPECT_EQ(CountInEntry(canvas, highlightText), 0);
        }
        // Two glyphs and, when embossed, the copy's L-shaped rims.
        const int glyph = kGlyphSize[0] * kGlyphSize[1];
        const int rims = 2 * (kGlyphSize[0] + kGlyphSize[1] - 1);
        EXPECT_EQ(CountInEntry(canvas, c.label), 2 * glyph);
        if (c.embossed) {
            EXPECT_EQ(CountInEntry(canvas, highlightText), rims);
        }
        EXPECT_EQ(CountInEntry(canvas, c.fill), (kRect.right - kRect.left) * (kRect.bottom - kRect.top) - 2 * glyph -
                                                     (c.embossed ? rims : 0) -
                                                     ((c.state & ODS_CHECKED) != 0 ? 2 * 20 + 2 * 17 : 0));
    }
}

TEST_F(MenuItemDrawSimTest, MeasuredWidthIsTheLabelsCellsPlusTheColumn) {
    struct Case {
        LPCWSTR label;
        UINT width;
    };
    const Case cases[] = {{TEXT("Выход"), 5 * 8 + 20}, {TEXT("О программе"), 11 * 8 + 20}, {TEXT("&Да"), 2 * 8 + 20}};
    for (const Case& c : cases) {
        MenuItem item(c.label, 1, 0x100, nullptr, nullptr);
        MEASUREITEMSTRUCT measure{};
        measure.CtlType = ODT_MENU;
        measure.itemData = reinterpret_cast<ULONG_PTR>(&item);
        MeasureMenuItem(&measure);
        EXPECT_EQ(measure.itemWidth, c.width);
        EXPECT_EQ(measure.itemHeight, 19u) << "the simulated desktop's menu height";
    }
}

TEST_F(MenuItemDrawSimTest, NothingIsLeftBehindByMeasuringAndPainting) {
    MenuItem withPicture(TEXT("Настройки"), 1, 0x100, MAKEINTRESOURCEW(IDP_MARK), nullptr);
    MenuItem plain(TEXT("Выход"), 2, 0x100, nullptr, nullptr);
    PictureCanvas canvas(140, 25, kGround);
    const int objects = simdesk::LiveGdiObjects(), contexts = simdesk::LiveDeviceContexts();
    const UINT states[] = {0, ODS_SELECTED, ODS_GRAYED, ODS_CHECKED, ODS_SELECTED | ODS_GRAYED,
                           ODS_SELECTED | ODS_CHECKED};
    for (int round = 0; round < 50; ++round)
        for (const MenuItem* item : {&withPicture, &plain}) {
            MEASUREITEMSTRUCT measure{};
            measure.CtlType = ODT_MENU;
            measure.itemData = reinterpret_cast<ULONG_PTR>(item);
            MeasureMenuItem(&measure);
            for (UINT state : states) Draw(canvas, *item, state);
        }
    EXPECT_EQ(simdesk::LiveGdiObjects(), objects);
    EXPECT_EQ(simdesk::LiveDeviceContexts(), contexts);
    EXPECT_EQ(simdesk::SelectedBitmap(canvas.dc()), canvas.bitmap()) << "the target keeps its bitmap";
}

}  // namespace
