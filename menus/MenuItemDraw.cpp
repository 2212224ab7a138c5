#include "menus/MenuItemDraw.h"

#include "menus/GdiGuards.h"
#include "menus/MenuItem.h"
#include "menus/Picture.h"

namespace {

// Lengths at 96 DPI, scaled to the DPI of the monitor the menu is on: the
// picture or check column at the entry's left, where the label starts, the
// offset of a disabled label's light copy, and the width of an entry that
// carries no item to measure. Pictures keep their own pixels.
constexpr int kColumnWidth = 20;
constexpr int kLabelMargin = 4;
constexpr int kShadowOffset = 1;
constexpr int kWidthWithoutItem = 38;

int Scaled(int pixelsAt96, UINT dpi) {
    return MulDiv(pixelsAt96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

const MenuItem* ItemOf(ULONG_PTR itemData) {
    return reinterpret_cast<const MenuItem*>(itemData);
}

// The system's metrics at that DPI. The whole structure: every system that
// answers for a DPI knows the padded border width.
NONCLIENTMETRICSW NonClientMetrics(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, dpi);
    return metrics;
}

// A label never set is measured as an empty one.
LPCWSTR LabelText(const MenuItem& item) {
    return item.text.IsSet() ? item.text.Buffer() : TEXT("");
}

void FillItem(HDC dc, const RECT& rect) {
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void DrawLabel(HDC dc, LPCWSTR text, RECT rect, int dx, int dy) {
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
    DrawTextW(dc, text, -1, &rect, DT_SINGLELINE | DT_VCENTER);
}

void DrawEdgeAround(HDC dc, RECT rect, UINT edge) {
    DrawEdge(dc, &rect, edge, BF_RECT);
}

// The picture column's contents, after the label: the check frame (with the
// picture inside it), or the picture where a grayed or a plain entry has it.
void DrawCheckAndPicture(HDC dc, const RECT& item, int columnWidth, bool checked, bool grayed,
                         const Picture* picture) {
    const int h = item.bottom - item.top;
    if (checked) {
        DrawEdgeAround(dc, {item.left, item.top, item.left + columnWidth, item.bottom}, BDR_SUNKENOUTER);
        if (picture != nullptr) picture->Draw(dc, item.left + 2, item.top + h / 2 - 6);
    } else if (grayed && picture != nullptr) {
        picture->Draw(dc, item.left + 6, item.top + h / 2 - 6);
    } else if (picture != nullptr) {
        picture->Draw(dc, item.left + h / 2 - 7, item.top + h / 2 - 8);
    }
}

}  // namespace

void MeasureMenuItem(MEASUREITEMSTRUCT* measure) {
    if (measure == nullptr || measure->CtlType != ODT_MENU) {
        return;
    }
    const MenuItem* item = ItemOf(measure->itemData);
    // Without an item there is no menu to ask: the system's DPI.
    const UINT dpi = item != nullptr ? item->dpi : GetDpiForSystem();
    const NONCLIENTMETRICSW metrics = NonClientMetrics(dpi);
    int width = Scaled(kWidthWithoutItem, dpi);
    {
        ScreenDC screen;
        UniqueFont font(CreateFontIndirectW(&metrics.lfMenuFont));
        SelectedObject selection(screen.get(), font.get());
        if (item != nullptr) {
            RECT extent{0, 0, 0, 0};
            DrawTextW(screen.get(), LabelText(*item), -1, &extent, DT_CALCRECT);
            width = extent.right - extent.left;
        }
    }
    measure->itemWidth = static_cast<UINT>(width + Scaled(kColumnWidth, dpi));
    measure->itemHeight = static_cast<UINT>(metrics.iMenuHeight);
}

void DrawMenuItem(const DRAWITEMSTRUCT* draw) {
    // Item data 0 is not one of our entries (an entry inserted without its
    // item): there is nothing to paint it from.
    if (draw == nullptr || draw->CtlType != ODT_MENU || draw->itemData == 0) {
        return;
    }
    const MenuItem& item = *ItemOf(draw->itemData);
    if (!item.text.IsSet()) {
        return;
    }
    HDC dc = draw->hDC;
    const RECT& rect = draw->rcItem;
    const int h = rect.bottom - rect.top;
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    const bool grayed = (draw->itemState & ODS_GRAYED) != 0;
    const bool checked = (draw->itemState & ODS_CHECKED) != 0;
    const Picture* picture = item.picture;
    const int column = Scaled(kColumnWidth, item.dpi);
    const int shadow = Scaled(kShadowOffset, item.dpi);

    const COLORREF savedText = GetTextColor(dc);
    const COLORREF savedBackground = GetBkColor(dc);
    SetBkMode(dc, TRANSPARENT);

    if (selected) {
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    }
    FillItem(dc, rect);
    if (selected && !grayed && picture != nullptr) {
        DrawEdgeAround(dc, {rect.left, rect.top, rect.left + column, rect.top + h}, BDR_RAISEDINNER);
    }

    RECT label = rect;
    label.left += Scaled(kLabelMargin, item.dpi);
    if (grayed) {
        // Embossed: a light copy one pixel right and down, under the grey label.
        if (!selected) {
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            DrawLabel(dc, item.text.Buffer(), label, column + shadow, shadow);
        }
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawLabel(dc, item.text.Buffer(), label, column, 0);

    SetTextColor(dc, savedText);
    SetBkColor(dc, savedBackground);

    DrawCheckAndPicture(dc, rect, column, checked, grayed, picture);
}
