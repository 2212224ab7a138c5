// user32: the popup menu's picture. The layout is the simulation's own, kept
// simple since the program cannot observe it beyond the rectangles it is
// given: entries stacked from the top inside a fixed border, every entry as
// wide as the widest one, an owner-drawn entry exactly as large as its owner
// measured it (the platform adds room for a check mark; the simulation does
// not), a string entry as tall as the system's menu height with a fixed
// margin around its label, a separator a fixed height with a grooved line
// across. The menu is drawn into a bitmap of the desktop's own, not counted
// among the program's objects; the owner paints its entries there.
#include "GdiState.h"
#include "MonitorState.h"
#include "ShownMenu.h"
#include "WindowManager.h"

#include <algorithm>

using namespace simdesk::detail;

namespace {

constexpr int kBorder = 3;
constexpr int kSeparatorHeight = 8;
// Around a string entry's label: the check-mark column at the left and a
// margin at the right.
constexpr int kStringLeft = 20;
constexpr int kStringRight = 12;

NONCLIENTMETRICSW Metrics() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics;
}

// A device context with the menu font, for measuring labels and then for
// drawing once it holds the menu's bitmap.
void OpenSurface(Tracked& tracked, const NONCLIENTMETRICSW& metrics) {
    tracked.dc = CreateCompatibleDC(nullptr);
    tracked.font = CreateFontIndirectW(&metrics.lfMenuFont);
    MarkAsDesktops(tracked.dc, tracked.font);
    tracked.previousFont = SelectObject(tracked.dc, tracked.font);
}

Extent EntrySize(Tracked& tracked, const MenuEntry& entry, const NONCLIENTMETRICSW& metrics) {
    if (IsSeparator(entry)) return {0, kSeparatorHeight};
    if (IsOwnerDrawn(entry)) {
        MEASUREITEMSTRUCT measure{};
        measure.CtlType = ODT_MENU;
        measure.itemID = entry.id;
        measure.itemData = entry.data;
        SendMessageW(tracked.owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        return {static_cast<LONG>(std::min<UINT>(measure.itemWidth, 4096)),
                static_cast<LONG>(std::min<UINT>(measure.itemHeight, 4096))};
    }
    RECT label{0, 0, 0, 0};
    DrawTextW(tracked.dc, entry.text.c_str(), -1, &label, DT_SINGLELINE | DT_CALCRECT);
    return {kStringLeft + label.right + kStringRight, metrics.iMenuHeight};
}

// Measures every entry (the owner's answers may change the menu, so it is
// looked up again for each) and lays them out.
bool Layout(Tracked& tracked, const NONCLIENTMETRICSW& metrics, Extent& total) {
    std::vector<Extent> sizes;
    for (std::size_t i = 0;; ++i) {
        const Menu* menu = FindMenu(tracked.menu);
        if (menu == nullptr) return false;
        if (i >= menu->entries.size()) break;
        const MenuEntry entry = menu->entries[i];
        sizes.push_back(EntrySize(tracked, entry, metrics));
    }
    LONG width = 0;
    for (const Extent& size : sizes) width = std::max(width, size.cx);
    LONG top = kBorder;
    for (const Extent& size : sizes) {
        tracked.rects.push_back(RECT{kBorder, top, kBorder + width, top + size.cy});
        top += size.cy;
    }
    tracked.drawn.assign(sizes.size(), std::u16string());
    total = {width + 2 * kBorder, top + kBorder};
    return true;
}

void DrawSeparator(HDC dc, const RECT& rect) {
    Surface* surface = DrawingSurface(dc);
    surface->Fill(rect, GetSysColor(COLOR_MENU));
    const LONG middle = (rect.top + rect.bottom) / 2;
    surface->Fill(RECT{rect.left + 1, middle - 1, rect.right - 1, middle}, GetSysColor(COLOR_BTNSHADOW));
    surface->Fill(RECT{rect.left + 1, middle, rect.right - 1, middle + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
}

void DrawString(HDC dc, const MenuEntry& entry, const RECT& rect, bool selected) {
    DrawingSurface(dc)->Fill(rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    SetTextColor(dc, GetSysColor(selected       ? COLOR_HIGHLIGHTTEXT
                                 : IsGrayed(entry) ? COLOR_GRAYTEXT
                                                   : COLOR_MENUTEXT));
    SetBkMode(dc, TRANSPARENT);
    RECT label{rect.left + kStringLeft, rect.top, rect.right - kStringRight, rect.bottom};
    DrawTextW(dc, entry.text.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER);
}

UINT OwnerDrawState(const MenuEntry& entry, bool selected) {
    UINT state = selected ? ODS_SELECTED : 0;
    if ((entry.flags & MF_GRAYED) != 0) state |= ODS_GRAYED;
    if ((entry.flags & MF_DISABLED) != 0) state |= ODS_DISABLED;
    if ((entry.flags & MF_CHECKED) != 0) state |= ODS_CHECKED;
    return state;
}

// The owner paints on a device context set to the menu's colours, as the
// platform sets it; the texts it draws are kept as what the entry shows.
void DrawOwnerDrawn(Tracked& tracked, std::size_t index, const MenuEntry& entry, UINT action, bool selected) {
    SetTextColor(tracked.dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SetBkColor(tracked.dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    SetBkMode(tracked.dc, OPAQUE);
    GdiObject* bitmap = FindGdiObject(tracked.bitmap, GdiKind::Bitmap);
    if (bitmap != nullptr) bitmap->texts.clear();
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_MENU;
    draw.itemID = entry.id;
    draw.itemAction = action;
    draw.itemState = OwnerDrawState(entry, selected);
    draw.hwndItem = reinterpret_cast<HWND>(tracked.menu);
    draw.hDC = tracked.dc;
    draw.rcItem = tracked.rects[index];
    draw.itemData = entry.data;
    SendMessageW(tracked.owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    bitmap = FindGdiObject(tracked.bitmap, GdiKind::Bitmap);
    if (bitmap == nullptr || index >= tracked.drawn.size()) return;
    if (action == ODA_DRAWENTIRE) tracked.drawn[index].clear();
    if (!bitmap->texts.empty()) tracked.drawn[index] = bitmap->texts.back().text;
}

// Kept on the monitor of the point it opens at: moved back inside where it
// would cross an edge.
POINT PlaceOnScreen(int x, int y, Extent size) {
    const RECT area = MonitorNearest(POINT{x, y}).area;
    const RECT placed = KeptInside(RECT{x, y, x + size.cx, y + size.cy}, area);
    return {placed.left, placed.top};
}

}  // namespace

namespace simdesk::detail {

void GiveSurfaceBack(Tracked& tracked) {
    if (tracked.dc == nullptr) return;
    SelectObject(tracked.dc, tracked.previousFont);
    if (tracked.previousBitmap != nullptr) SelectObject(tracked.dc, tracked.previousBitmap);
    DeleteDC(tracked.dc);
    DeleteObject(tracked.font);
    if (tracked.bitmap != nullptr) DeleteObject(tracked.bitmap);
    tracked.dc = nullptr;
    tracked.bitmap = nullptr;
    tracked.font = nullptr;
}

void DrawEntry(Tracked& tracked, std::size_t index, UINT action) {
    const Menu* menu = FindMenu(tracked.menu);
    if (menu == nullptr || index >= menu->entries.size() || index >= tracked.rects.size()) return;
    const MenuEntry entry = menu->entries[index];
    const bool selected = static_cast<int>(index) == tracked.selected;
    if (IsSeparator(entry)) {
        DrawSeparator(tracked.dc, tracked.rects[index]);
    } else if (IsOwnerDrawn(entry)) {
        DrawOwnerDrawn(tracked, index, entry, action, selected);
    } else {
        DrawString(tracked.dc, entry, tracked.rects[index], selected);
    }
}

bool ShowMenu(Tracked& tracked, int x, int y) {
    const NONCLIENTMETRICSW metrics = Metrics();
    OpenSurface(tracked, metrics);
    Extent size{};
    if (!Layout(tracked, metrics, size)) return false;
    HDC screen = GetDC(nullptr);
    tracked.bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    MarkAsDesktops(nullptr, tracked.bitmap);
    tracked.previousBitmap = SelectObject(tracked.dc, tracked.bitmap);
    DrawingSurface(tracked.dc)->Fill(RECT{0, 0, size.cx, size.cy}, GetSysColor(COLOR_MENU));

    const POINT place = PlaceOnScreen(x, y, size);
    tracked.window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TEXT("#32768"), TEXT(""), WS_POPUP, place.x,
                                     place.y, size.cx, size.cy, tracked.owner, nullptr, nullptr, nullptr);
    if (tracked.window != nullptr)
        SetWindowPos(tracked.window, HWND_TOPMOST, place.x, place.y, size.cx, size.cy,
                     SWP_SHOWWINDOW | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < tracked.rects.size(); ++i) DrawEntry(tracked, i, ODA_DRAWENTIRE);
    return true;
}

}  // namespace simdesk::detail
