#include "menus/MenuItemDraw.h"

#include "menus/GdiGuards.h"
#include "menus/MenuItem.h"
#include "menus/Picture.h"

#include <cstddef>

namespace {

// The picture or check column at the entry's left, and where the label starts.
constexpr int kColumnWidth = 20;
constexpr int kLabelMargin = 4;
// The width of an entry that carries no item to measure.
constexpr int kWidthWithoutItem = 38;

const MenuItem* ItemOf(ULONG_PTR itemData) {
    return reinterpret_cast<const MenuItem*>(itemData);
}

// The metrics as the older structure without the padded border width, which
// every version of the system accepts; the same 500 bytes on 32 and 64 bits.
NONCLIENTMETRICSW NonClientMetrics() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = static_cast<UINT>(offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth));
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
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
void DrawCheckAndPicture(HDC dc, const RECT& item, bool checked, bool grayed, const Picture* picture) {
    const int h = item.bottom - item.top;
    if (checked) {
        DrawEdgeAround(dc, {item.left, item.top, item.left + kColumnWidth, item.bottom}, BDR_SUNKENOUTER);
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
    const NONCLIENTMETRICSW metrics = NonClientMetrics();
    int width = kWidthWithoutItem;
    {
        ScreenDC screen;
        UniqueFont font(CreateFontIndirectW(&metrics.lfMenuFont));
        SelectedObject selection(screen.get(), font.get());
        if (const MenuItem* item = ItemOf(measure->itemData)) {
            RECT extent{0, 0, 0, 0};
            DrawTextW(screen.get(), LabelText(*item), -1, &extent, DT_CALCRECT);
            width = extent.right - extent.left;
        }
    }
    measure->itemWidth = static_cast<UINT>(width + kColumnWidth);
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

    const COLORREF savedText = GetTextColor(dc);
    const COLORREF savedBackground = GetBkColor(dc);
    SetBkMode(dc, TRANSPARENT);

    if (selected) {
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    }
    FillItem(dc, rect);
    if (selected && !grayed && picture != nullptr) {
        DrawEdgeAround(dc, {rect.left, rect.top, rect.left + kColumnWidth, rect.top + h}, BDR_RAISEDINNER);
    }

    RECT label = rect;
    label.left += kLabelMargin;
    if (grayed) {
        // Embossed: a light copy one pixel right and down, under the grey label.
        if (!selected) {
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            DrawLabel(dc, item.text.Buffer(), label, kColumnWidth + 1, 1);
        }
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawLabel(dc, item.text.Buffer(), label, kColumnWidth, 0);

    SetTextColor(dc, savedText);
    SetBkColor(dc, savedBackground);

    DrawCheckAndPicture(dc, rect, checked, grayed, picture);
}
