// Owner-drawn menu entries measured and painted into a bitmap: what is left
// alone, the entry's size, the fills, frames and picture positions of each
// state, and the device context's colours afterwards. Label pixels depend on
// the font's glyphs, so only the picture column and the entry's far end are
// read here; the simulated desktop's own suite reads the labels.
#include "menus/MenuItem.h"
#include "menus/MenuItemDraw.h"
#include "menus/Picture.h"

#include "common/PictureCanvas.h"
#include "common/PictureTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The colour of the canvas around the entry. It differs from both entry colours, so any pixel
// painted outside the entry's rectangle shows up as a mismatch.
const COLORREF kGround = RGB(10, 20, 30);
// The colours the device context has when the menu asks for an entry.
const COLORREF kEntryText = RGB(1, 2, 3);
// This is the fill the tests expect for entries that are not selected. The drawing takes it from
// the device context's background colour, not from a system colour.
const COLORREF kEntryBackground = RGB(236, 233, 216);

// The size stops before iPaddedBorderWidth, so that field is never filled and stays zero. The
// measured height comes from iMenuHeight of this call.
NONCLIENTMETRICSW MenuMetrics() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = static_cast<UINT>(offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth));
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
    return metrics;
}

// Unlike MenuMetrics, this asks for the full structure scaled to the given DPI instead of the
// session's own.
NONCLIENTMETRICSW MenuMetricsAt(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    EXPECT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, dpi));
    return metrics;
}

// The label's width in the menu font, as DrawTextW computes it.
int LabelWidth(LPCWSTR label, const NONCLIENTMETRICSW& metrics = MenuMetrics()) {
    // With a zero rectangle, DT_CALCRECT moves only the right edge out to the text's width, so
    // right - left is the width. The previous font is selected back before DeleteObject, so the
    // font is not deleted while the screen context still holds it.
    HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT extent{0, 0, 0, 0};
    DrawTextW(screen, label, -1, &extent, DT_CALCRECT);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return extent.right - extent.left;
}

// The width and height start at 1234 and 5678, values MeasureMenuItem never computes here. If
// either is still there afterwards, the call left that field alone. The item pointer travels in
// itemData, as a menu hands it over.
MEASUREITEMSTRUCT Measured(UINT type, const MenuItem* item) {
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = type;
    measure.itemWidth = 1234;
    measure.itemHeight = 5678;
    measure.itemData = reinterpret_cast<ULONG_PTR>(item);
    MeasureMenuItem(&measure);
    return measure;
}

// Every type other than ODT_MENU, including 0, must leave both fields at their starting values.
TEST(MenuItemMeasureTest, OnlyMenuEntriesAreMeasured) {
    MenuItem item(TEXT("Выход"), 1, 0x100, nullptr, nullptr);
    for (UINT type : {UINT{ODT_LISTBOX}, UINT{ODT_COMBOBOX}, UINT{ODT_BUTTON}, UINT{ODT_STATIC}, 0u}) {
        const MEASUREITEMSTRUCT measure = Measured(type, &item);
        EXPECT_EQ(measure.itemWidth, 1234u) << type;
        EXPECT_EQ(measure.itemHeight, 5678u) << type;
    }
}

// At the default DPI, the width is the label's DrawTextW width plus a 20-pixel column, and the
// height is iMenuHeight whatever the label. For an empty label that gives 0 + 20.
TEST(MenuItemMeasureTest, WidthIsTheLabelsPlusTheColumnHeightIsTheSystemsMenuHeight) {
    const UINT menuHeight = static_cast<UINT>(MenuMetrics().iMenuHeight);
    // If the metrics call failed, the zero-initialised height would stay 0. Every height check
    // below compares against it, so the test stops here instead.
    ASSERT_GT(menuHeight, 0u);
    struct Case {
        const char* what;
        LPCWSTR label;
    };
    const Case cases[] = {
        {"one letter", TEXT("A")},
        {"a word", TEXT("Выход")},
        {"a long label", TEXT("Настройки программы и её окна")},
        {"a tall character", TEXT("Й")},
        {"an empty label", TEXT("")},
    };
    for (const Case& c : cases) {
        MenuItem item(c.label, 1, 0x100, nullptr, nullptr);
        const MEASUREITEMSTRUCT measure = Measured(ODT_MENU, &item);
        EXPECT_EQ(measure.itemWidth, static_cast<UINT>(LabelWidth(c.label) + 20)) << c.what;
        EXPECT_EQ(measure.itemHeight, menuHeight) << c.what;
    }
    MenuItem unset(WString(), 1, 0x100, nullptr, nullptr);
    EXPECT_EQ(Measured(ODT_MENU, &unset).itemWidth, 20u) << "a label never set measures as an empty one";
    const MEASUREITEMSTRUCT none = Measured(ODT_MENU, nullptr);
    EXPECT_EQ(none.itemWidth, 58u) << "no item data";
    EXPECT_EQ(none.itemHeight, menuHeight);
}

// An entry of a menu opened on a monitor of another DPI: the label in the menu
// font of that DPI, the column and the height scaled with it.
TEST(MenuItemMeasureTest, AnEntryIsSizedForTheDpiOfItsMonitor) {
    const LPCWSTR label = TEXT("Настройки программы и её окна");
    int widthAt96 = 0;
    // 96 comes first so widthAt96 is set before the growth check reads it. The column is
    // MulDiv(20, dpi, 96): 25 at 120, 30 at 144, 40 at 192.
    for (UINT dpi : {96u, 120u, 144u, 192u}) {
        SCOPED_TRACE(dpi);
        const NONCLIENTMETRICSW metrics = MenuMetricsAt(dpi);
        MenuItem item(label, 1, 0x100, nullptr, nullptr);
        // The DPI the measuring reads; the menu's metrics and column are taken for this value.
        item.dpi = dpi;
        const MEASUREITEMSTRUCT measure = Measured(ODT_MENU, &item);
        EXPECT_EQ(measure.itemWidth, static_cast<UINT>(LabelWidth(label, metrics) + MulDiv(20, dpi, 96)));
        EXPECT_EQ(measure.itemHeight, static_cast<UINT>(metrics.iMenuHeight));
        if (dpi == 96) widthAt96 = static_cast<int>(measure.itemWidth);
        // The font grew with the scale: not the session's font measured at
        // a larger size.
        EXPECT_GE(static_cast<int>(measure.itemWidth) * 96, widthAt96 * static_cast<int>(dpi) * 4 / 5);
    }
}

// A canvas with the device context as a menu hands it over, and the entry's
// rectangle inside it.
class EntryCanvas : public PictureCanvas {
public:
    // 120 wide, inset in the 140 × 25 canvas, so every side has ground pixels just outside it.
    static constexpr RECT kRect{3, 2, 123, 21};  // 19 pixels tall

    // The text and background colours are set here so a test can check that drawing hands them
    // back unchanged.
    EntryCanvas() : PictureCanvas(140, 25, kGround) {
        SetTextColor(dc(), kEntryText);
        SetBkColor(dc(), kEntryBackground);
    }

    // Builds the request for a whole-entry paint in the given state and rectangle. The item
    // pointer goes in as itemData. DrawMenuItem then paints into the canvas's context.
    void Draw(const MenuItem* item, UINT state, RECT rect = kRect, UINT type = ODT_MENU) const {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = type;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        draw.hDC = dc();
        draw.rcItem = rect;
        draw.itemData = reinterpret_cast<ULONG_PTR>(item);
        DrawMenuItem(&draw);
    }
};

// ODS_SELECTED would fill a drawn entry with the highlight colour, so unchanged bits prove nothing
// was painted. The background mode staying OPAQUE shows the context was not touched, unlike a
// drawn entry, which leaves TRANSPARENT.
TEST(MenuItemDrawTest, WhatIsNotOneOfOurEntriesIsLeftAlone) {
    MenuItem item(TEXT("Выход"), 1, 0x100, nullptr, nullptr);
    MenuItem unset(WString(), 1, 0x100, nullptr, nullptr);
    struct Case {
        const char* what;
        const MenuItem* item;
        UINT type;
    };
    const Case cases[] = {
        {"a button", &item, ODT_BUTTON},
        {"a list box", &item, ODT_LISTBOX},
        {"no item data", nullptr, ODT_MENU},
        {"a label never set", &unset, ODT_MENU},
    };
    for (const Case& c : cases) {
        EntryCanvas canvas;
        const std::vector<BYTE> before = canvas.Bits();
        canvas.Draw(c.item, ODS_SELECTED, EntryCanvas::kRect, c.type);
        EXPECT_EQ(canvas.Bits(), before) << c.what;
        EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE) << c.what;
        EXPECT_EQ(GetTextColor(canvas.dc()), kEntryText) << c.what;
    }
}

// Where the picture column and the far end of the entry show the fill.
std::vector<POINT> FillPoints(const RECT& r) {
    // These points sit in the 20-pixel picture column and at the entry's far end, away from the
    // label's glyphs. For kRect they are (3,2), (22,20), (13,11), (26,2), (122,2), (122,20) and
    // (103,11). r.left + 23 on the top row lies just past the column.
    return {{r.left, r.top}, {r.left + 19, r.bottom - 1}, {r.left + 10, r.top + 9}, {r.left + 23, r.top},
            {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.right - 20, r.top + 9}};
}

// Grayed does not change the fill; only ODS_SELECTED switches it to COLOR_HIGHLIGHT.
TEST(MenuItemDrawTest, TheEntryIsFilledAndTheContextsColoursComeBack) {
    MenuItem item(TEXT("Ab"), 1, 0x100, nullptr, nullptr);
    struct Case {
        const char* what;
        UINT state;
        COLORREF fill;
    };
    const Case cases[] = {
        {"plain", 0, kEntryBackground},
        {"grayed", ODS_GRAYED, kEntryBackground},
        {"selected", ODS_SELECTED, GetSysColor(COLOR_HIGHLIGHT)},
        {"selected and grayed", ODS_SELECTED | ODS_GRAYED, GetSysColor(COLOR_HIGHLIGHT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryCanvas canvas;
        canvas.Draw(&item, c.state);
        const RECT r = EntryCanvas::kRect;
        for (const POINT p : FillPoints(r)) EXPECT_EQ(canvas.At(p.x, p.y), c.fill) << "at " << p.x << "," << p.y;
        // One pixel beyond each edge; right and bottom are exclusive, so r.right and r.bottom are
        // already outside.
        for (const POINT p : {POINT{r.left - 1, r.top}, POINT{r.left, r.top - 1}, POINT{r.right, r.bottom - 1},
                              POINT{r.right - 1, r.bottom}})
            EXPECT_EQ(canvas.At(p.x, p.y), kGround) << "outside at " << p.x << "," << p.y;
        EXPECT_EQ(GetTextColor(canvas.dc()), kEntryText);
        EXPECT_EQ(GetBkColor(canvas.dc()), kEntryBackground);
        EXPECT_EQ(GetBkMode(canvas.dc()), TRANSPARENT) << "the mode stays transparent";
    }
}

// A check always gives a sunken frame, with or without a picture or selection. Selection gives a
// raised frame only with a picture and not grayed. The lines are sampled at offset 12, away from
// the corners.
TEST(MenuItemDrawTest, FramesOfTheCheckAndPictureColumn) {
    // The picture cases are meaningful only if the picture loads, hence the assert on picture
    // below.
    MenuItem withPicture(TEXT("Ab"), 1, 0x100, MAKEINTRESOURCEW(IDP_MARK), nullptr);
    MenuItem plain(TEXT("Ab"), 1, 0x100, nullptr, nullptr);
    ASSERT_NE(withPicture.picture, nullptr);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct Case {
        const char* what;
        const MenuItem* item;
        UINT state;
        COLORREF left;   // the column's left and top lines
        COLORREF right;  // its right and bottom lines
    };
    const Case cases[] = {
        {"checked: sunken", &plain, ODS_CHECKED, shadow, light},
        {"checked with a picture: sunken", &withPicture, ODS_CHECKED, shadow, light},
        {"checked and selected: sunken on the highlight", &plain, ODS_CHECKED | ODS_SELECTED, shadow, light},
        {"selected with a picture: raised", &withPicture, ODS_SELECTED, light, shadow},
        {"selected without a picture: no frame", &plain, ODS_SELECTED, highlight, highlight},
        {"selected and grayed with a picture: no frame", &withPicture, ODS_SELECTED | ODS_GRAYED, highlight,
         highlight},
        {"plain with a picture: no frame", &withPicture, 0, kEntryBackground, kEntryBackground},
    };
    const RECT r = EntryCanvas::kRect;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryCanvas canvas;
        canvas.Draw(c.item, c.state);
        EXPECT_EQ(canvas.At(r.left, r.top + 12), c.left) << "left line";
        EXPECT_EQ(canvas.At(r.left + 12, r.top), c.left) << "top line";
        EXPECT_EQ(canvas.At(r.left + 19, r.top + 12), c.right) << "right line";
        EXPECT_EQ(canvas.At(r.left + 12, r.bottom - 1), c.right) << "bottom line";
        const COLORREF fill = (c.state & ODS_SELECTED) != 0 ? highlight : kEntryBackground;
        // Column 20 already shows the fill, so the frame's right line at r.left + 19 closes a
        // 20-pixel column.
        EXPECT_EQ(canvas.At(r.left + 20, r.top + 12), fill) << "the frame is 20 pixels wide";
    }
}

// At 144 the column is 30, so its right line is at r.left + 29; at 192 it is 40, at r.left + 39.
// r.left + 19 must then be plain background, not a frame line.
TEST(MenuItemDrawTest, TheCheckColumnWidensWithTheDpi) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const RECT r = EntryCanvas::kRect;
    for (UINT dpi : {144u, 192u}) {
        SCOPED_TRACE(dpi);
        MenuItem item(TEXT("Ab"), 1, 0x100, nullptr, nullptr);
        item.dpi = dpi;
        EntryCanvas canvas;
        canvas.Draw(&item, ODS_CHECKED);
        const int column = MulDiv(20, dpi, 96);
        EXPECT_EQ(canvas.At(r.left, r.top + 12), shadow) << "left line";
        EXPECT_EQ(canvas.At(r.left + column - 1, r.top + 12), light) << "right line";
        EXPECT_EQ(canvas.At(r.left + 19, r.top + 12), kEntryBackground) << "not the 96-DPI column";
        EXPECT_EQ(canvas.At(r.left + column, r.top + 12), kEntryBackground);
    }
}

// The box starts inverted, so the first matching pixel sets all four edges. Right and bottom are
// exclusive. With no match, count stays 0 and the width and height come out negative.
struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    int count = 0;
};

// Reads Pixels() as rows of width() entries, index y × width + x. The result is the bounding box
// and number of pixels equal to colour.
Box FindColour(const PictureCanvas& canvas, COLORREF colour) {
    Box box;
    const std::vector<COLORREF> pixels = canvas.Pixels();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (pixels[static_cast<std::size_t>(y * canvas.width() + x)] == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
                ++box.count;
            }
    return box;
}

// For kRect, h / 2 is 9, so a plain entry puts the picture at (3 + 2, 2 + 1) = (5, 3). For the
// even rectangle at (5, 1) it goes to (5 + 3, 1 + 2) = (8, 3). A check takes precedence over gray.
TEST(MenuItemDrawTest, WhereThePictureGoesInEachState) {
    MenuItem item(TEXT("Ab"), 1, 0x100, MAKEINTRESOURCEW(IDP_MARK), nullptr);
    ASSERT_NE(item.picture, nullptr);
    const RECT odd = EntryCanvas::kRect;  // 19 tall: h / 2 = 9
    const RECT even{5, 1, 125, 21};       // 20 tall: h / 2 = 10
    struct Case {
        const char* what;
        UINT state;
        RECT rect;
        int x;  // from the rectangle's top-left corner
        int y;
    };
    const Case cases[] = {
        {"plain", 0, odd, 9 - 7, 9 - 8},
        {"plain, even height", 0, even, 10 - 7, 10 - 8},
        {"selected", ODS_SELECTED, odd, 9 - 7, 9 - 8},
        {"checked", ODS_CHECKED, odd, 2, 9 - 6},
        {"checked, even height", ODS_CHECKED, even, 2, 10 - 6},
        {"checked and grayed: the check wins", ODS_CHECKED | ODS_GRAYED, odd, 2, 9 - 6},
        {"grayed", ODS_GRAYED, odd, 6, 9 - 6},
        {"grayed and selected", ODS_GRAYED | ODS_SELECTED, odd, 6, 9 - 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryCanvas canvas;
        canvas.Draw(&item, c.state, c.rect);
        const Box box = FindColour(canvas, pictures::kMarkColour);
        EXPECT_EQ(box.left, c.rect.left + c.x);
        EXPECT_EQ(box.top, c.rect.top + c.y);
        EXPECT_EQ(box.right - box.left, pictures::kMarkWidth);
        EXPECT_EQ(box.bottom - box.top, pictures::kMarkHeight);
        // A box exactly the picture's size with width × height matching pixels means every pixel
        // inside it is the mark colour and none lies outside.
        EXPECT_EQ(box.count, pictures::kMarkWidth * pictures::kMarkHeight) << "in its own colours, whole";
    }
}

}  // namespace
