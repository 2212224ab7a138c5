// user32: TrackPopupMenuEx, the popup menu the user chooses from. The menu
// is a modal state of the one nested loop: posted messages, hooks, timers
// and the user's script keep running while it is shown.
//
// What the owner sees follows the platform: WM_ENTERMENULOOP,
// WM_INITMENUPOPUP, WM_MEASUREITEM for each owner-drawn entry, WM_DRAWITEM
// (ODA_DRAWENTIRE) for each owner-drawn entry, WM_MENUSELECT and WM_DRAWITEM
// (ODA_SELECT) as the selection moves, and on closing WM_UNINITMENUPOPUP,
// WM_MENUSELECT with 0xFFFF, WM_EXITMENULOOP; without TPM_RETURNCMD the
// choice is posted as WM_COMMAND.
//
// The layout is the simulation's own, kept simple since the program cannot
// observe it beyond the rectangles it is given: entries stacked from the top
// inside a fixed border, every entry as wide as the widest one, an
// owner-drawn entry exactly as large as its owner measured it (the platform
// adds room for a check mark; the simulation does not), a string entry as
// tall as the system's menu height with a fixed margin around its label, a
// separator a fixed height with a grooved line across. The menu is drawn
// into a bitmap of the desktop's own, not counted among the program's
// objects.
#include "GdiState.h"
#include "MenuState.h"
#include "WindowManager.h"
#include "simdesk/Menus.h"

#include <algorithm>

using namespace simdesk::detail;

namespace {

constexpr int kBorder = 3;
constexpr int kSeparatorHeight = 8;
// Around a string entry's label: the check-mark column at the left and a
// margin at the right.
constexpr int kStringLeft = 20;
constexpr int kStringRight = 12;
constexpr POINT kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

struct Extent {
    LONG cx = 0;
    LONG cy = 0;
};

struct Tracked {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    HWND window = nullptr;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    HFONT font = nullptr;
    HGDIOBJ previousFont = nullptr;
    std::vector<RECT> rects;
    // What each owner-drawn entry last drew into its rectangle.
    std::vector<std::u16string> drawn;
    int selected = -1;
    bool ended = false;
    UINT chosen = 0;
};

struct TrackingState {
    Tracked* current = nullptr;
    POINT cursor = kScreenCentre;
};

TrackingState& Tracking() {
    static TrackingState state;
    return state;
}

const bool kRegistered = [] {
    OnReset([] { Tracking().cursor = kScreenCentre; });
    return true;
}();

void MarkAsDesktops(HDC dc, HGDIOBJ object) {
    if (DeviceContext* context = FindDeviceContext(dc)) context->system = true;
    if (GdiObject* found = FindGdiObject(object)) found->system = true;
}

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

int EntryCount(const Tracked& tracked) {
    const Menu* menu = FindMenu(tracked.menu);
    return menu == nullptr ? 0 : static_cast<int>(std::min(menu->entries.size(), tracked.rects.size()));
}

void Select(Tracked& tracked, int index) {
    if (index == tracked.selected) return;
    const int previous = tracked.selected;
    tracked.selected = index;
    if (previous >= 0) DrawEntry(tracked, static_cast<std::size_t>(previous), ODA_SELECT);
    if (index < 0) return;
    const Menu* menu = FindMenu(tracked.menu);
    if (menu == nullptr) return;
    const MenuEntry& entry = menu->entries[static_cast<std::size_t>(index)];
    const UINT item = entry.submenu != nullptr ? static_cast<UINT>(index) : entry.id;
    UINT flags = (entry.flags & (kEntryTypeMask | kEntryStateMask)) | MF_HILITE;
    SendMessageW(tracked.owner, WM_MENUSELECT, MAKEWPARAM(item, flags), reinterpret_cast<LPARAM>(tracked.menu));
    DrawEntry(tracked, static_cast<std::size_t>(index), ODA_SELECT);
}

// The next entry up or down that can be selected, wrapping around; from
// nothing selected, the first (or last) one.
int NextSelectable(const Tracked& tracked, int step) {
    const Menu* menu = FindMenu(tracked.menu);
    const int count = EntryCount(tracked);
    if (menu == nullptr || count == 0) return -1;
    int index = tracked.selected;
    for (int tries = 0; tries < count; ++tries) {
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        if (!IsSeparator(menu->entries[static_cast<std::size_t>(index)])) return index;
    }
    return -1;
}

void End(Tracked& tracked, UINT chosen) {
    tracked.chosen = chosen;
    tracked.ended = true;
}

// A click or Enter on an entry: a grayed entry or a separator keeps the
// menu open.
bool Choose(Tracked& tracked, int index) {
    const Menu* menu = FindMenu(tracked.menu);
    if (menu == nullptr || index < 0 || index >= EntryCount(tracked)) return false;
    const MenuEntry& entry = menu->entries[static_cast<std::size_t>(index)];
    if (IsSeparator(entry) || IsGrayed(entry) || entry.submenu != nullptr) return false;
    End(tracked, entry.id);
    return true;
}

void MenuKey(WPARAM key) {
    Tracked* tracked = Tracking().current;
    if (tracked == nullptr || tracked->ended) return;
    switch (key) {
        case VK_DOWN:
            Select(*tracked, NextSelectable(*tracked, +1));
            break;
        case VK_UP:
            Select(*tracked, NextSelectable(*tracked, -1));
            break;
        case VK_RETURN:
            if (tracked->selected < 0) End(*tracked, 0);
            else Choose(*tracked, tracked->selected);
            break;
        case VK_ESCAPE:
            End(*tracked, 0);
            break;
        default:
            break;
    }
}

bool IsKeyboardMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// The menu loop takes every key of the program's thread for the menu; other
// messages go to their windows as usual.
void DeliverDuringMenu(MSG& message) {
    if (IsKeyboardMessage(message.message) && message.hwnd != nullptr) {
        if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) MenuKey(message.wParam);
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Kept on the screen: moved back inside where it would cross an edge.
POINT PlaceOnScreen(int x, int y, Extent size) {
    const LONG left = std::clamp<LONG>(x, 0, std::max<LONG>(0, kScreenWidth - size.cx));
    const LONG top = std::clamp<LONG>(y, 0, std::max<LONG>(0, kScreenHeight - size.cy));
    return {left, top};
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

Tracked* Shown() {
    Tracked* tracked = Tracking().current;
    return tracked != nullptr && !tracked->ended ? tracked : nullptr;
}

std::u16string WithoutMnemonics(const std::u16string& text) {
    std::u16string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown.push_back(text[i]);
    }
    return shown;
}

// The entry showing `text`: what its owner drew, or its label without '&'.
int EntryShowing(const Tracked& tracked, const std::u16string& text) {
    const Menu* menu = FindMenu(tracked.menu);
    if (menu == nullptr) return -1;
    for (int i = 0; i < EntryCount(tracked); ++i) {
        const MenuEntry& entry = menu->entries[static_cast<std::size_t>(i)];
        if (IsSeparator(entry)) continue;
        const std::u16string& shown = IsOwnerDrawn(entry) ? tracked.drawn[static_cast<std::size_t>(i)] : entry.text;
        if ((IsOwnerDrawn(entry) ? shown : WithoutMnemonics(shown)) == text)
            return i;
    }
    return -1;
}

}  // namespace

namespace simdesk::detail {

HWND MenuKeyboardTarget() {
    Tracked* tracked = Shown();
    return tracked != nullptr ? tracked->window : nullptr;
}

LRESULT CALLBACK MenuWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Tracked* tracked = Shown();
    if (tracked != nullptr && tracked->window == window && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)) {
        MenuKey(wParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace simdesk::detail

BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS) {
    (void)kRegistered;
    if (FindMenu(menu) == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (owner == nullptr || FindProgramWindow(owner) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // One menu at a time: the platform refuses a second while one is shown.
    if (Tracking().current != nullptr) return FALSE;

    Tracked tracked;
    tracked.menu = menu;
    tracked.owner = owner;
    Tracking().current = &tracked;
    SendMessageW(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    // A menu left empty is not shown: the loop ends at once, with the
    // owner's last two messages the other way round (as Wine sends them).
    const Menu* filled = FindMenu(menu);
    if (filled == nullptr || filled->entries.empty()) {
        Tracking().current = nullptr;
        if (IsWindow(owner)) {
            SendMessageW(owner, WM_EXITMENULOOP, TRUE, 0);
            SendMessageW(owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        }
        return FALSE;
    }
    if (ShowMenu(tracked, x, y)) {
        RunModalLoop([&tracked] { return tracked.ended || FindMenu(tracked.menu) == nullptr || !IsWindow(tracked.owner); },
                     DeliverDuringMenu, "a popup menu");
    }
    Tracking().current = nullptr;
    if (tracked.window != nullptr && IsWindow(tracked.window)) DestroyWindow(tracked.window);
    GiveSurfaceBack(tracked);
    const UINT chosen = tracked.chosen;
    if (IsWindow(owner)) {
        SendMessageW(owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        SendMessageW(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        SendMessageW(owner, WM_EXITMENULOOP, TRUE, 0);
    }
    if ((flags & TPM_RETURNCMD) != 0) return static_cast<BOOL>(chosen);
    // Without TPM_RETURNCMD a dismissal is a success too.
    if (chosen != 0 && IsWindow(owner)) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (point == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *point = Tracking().cursor;
    return TRUE;
}

namespace simdesk {

bool IsMenuShown() {
    return Shown() != nullptr;
}

std::vector<ShownMenuEntry> ShownMenuEntries() {
    std::vector<ShownMenuEntry> out;
    const Tracked* tracked = Shown();
    if (tracked == nullptr) return out;
    const Menu* menu = FindMenu(tracked->menu);
    for (int i = 0; menu != nullptr && i < EntryCount(*tracked); ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        const MenuEntry& entry = menu->entries[index];
        ShownMenuEntry shown;
        shown.separator = IsSeparator(entry);
        shown.ownerDrawn = IsOwnerDrawn(entry);
        if (shown.ownerDrawn) shown.text = ToUtf8(tracked->drawn[index]);
        else if (!shown.separator) shown.text = ToUtf8(entry.text);
        shown.rect = tracked->rects[index];
        shown.command = entry.id;
        shown.selected = i == tracked->selected;
        shown.grayed = IsGrayed(entry);
        shown.checked = (entry.flags & MF_CHECKED) != 0;
        out.push_back(shown);
    }
    return out;
}

HWND ShownMenuWindow() {
    const Tracked* tracked = Shown();
    return tracked != nullptr ? tracked->window : nullptr;
}

bool HoverMenuItem(const std::string& text) {
    Tracked* tracked = Shown();
    if (tracked == nullptr) return false;
    const int index = EntryShowing(*tracked, ToUtf16(text));
    if (index < 0) return false;
    Select(*tracked, index);
    return true;
}

bool ChooseMenuItem(const std::string& text) {
    Tracked* tracked = Shown();
    if (tracked == nullptr) return false;
    const int index = EntryShowing(*tracked, ToUtf16(text));
    if (index < 0) return false;
    Select(*tracked, index);
    return Choose(*tracked, index);
}

bool DismissMenu() {
    Tracked* tracked = Shown();
    if (tracked == nullptr) return false;
    End(*tracked, 0);
    return true;
}

BitmapPixels ReadShownMenu() {
    const Tracked* tracked = Shown();
    return tracked != nullptr ? ReadBitmap(tracked->bitmap) : BitmapPixels{};
}

void SetCursorPosition(int x, int y) {
    Tracking().cursor = POINT{x, y};
}

}  // namespace simdesk
