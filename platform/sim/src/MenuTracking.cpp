// user32: TrackPopupMenuEx, the popup menu the user chooses from. The menu
// is a modal state of the one nested loop: posted messages, hooks, timers
// and the user's script keep running while it is shown, and the menu takes
// every key of the program's thread.
//
// What the owner sees follows the platform: WM_ENTERMENULOOP,
// WM_INITMENUPOPUP, WM_MEASUREITEM for each owner-drawn entry, WM_DRAWITEM
// (ODA_DRAWENTIRE) for each owner-drawn entry, WM_MENUSELECT and WM_DRAWITEM
// (ODA_SELECT) as the selection moves, WM_MENUCHAR for a typed character no
// entry's access key takes, and on closing WM_UNINITMENUPOPUP,
// WM_MENUSELECT with 0xFFFF, WM_EXITMENULOOP; without TPM_RETURNCMD the
// choice is posted as WM_COMMAND.
#include "CaseFolding.h"
#include "ShownMenu.h"
#include "WindowManager.h"

#include <algorithm>

using namespace simdesk::detail;

namespace {

constexpr POINT kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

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

// The navigation keys; false for any other key, which may type a character.
bool MenuKey(WPARAM key) {
    Tracked* tracked = Tracking().current;
    if (tracked == nullptr || tracked->ended) return true;
    switch (key) {
        case VK_DOWN:
            SelectEntry(*tracked, NextSelectable(*tracked, +1));
            return true;
        case VK_UP:
            SelectEntry(*tracked, NextSelectable(*tracked, -1));
            return true;
        case VK_RETURN:
            if (tracked->selected < 0) EndMenu(*tracked, 0);
            else ChooseEntry(*tracked, tracked->selected);
            return true;
        case VK_ESCAPE:
            EndMenu(*tracked, 0);
            return true;
        default:
            return false;
    }
}

// The access key of an entry with text: the character after a lone "&"
// ("&&" shows one "&"); 0 when it has none.
char16_t MnemonicOf(const MenuEntry& entry) {
    if (!entry.hasText || IsSeparator(entry) || IsOwnerDrawn(entry)) return 0;
    const std::u16string& text = entry.text;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1];
        ++i;
    }
    return 0;
}

// A typed character. An entry whose access key it is (either case) is
// chosen; with none the owner is asked with WM_MENUCHAR, which is how the
// owner of entries without text (owner-drawn ones) lets them be typed.
// "WM_MENUCHAR message" and "About Menus" (menu access keys),
// learn.microsoft.com/windows/win32/menurc. Simplified where the program
// cannot tell: several entries with one access key choose the first instead
// of moving the selection between them, and no beep is simulated.
void MenuCharacter(WCHAR typed) {
    Tracked* tracked = Tracking().current;
    if (tracked == nullptr || tracked->ended) return;
    const Menu* menu = FindMenu(tracked->menu);
    if (menu == nullptr) return;
    const int count = EntryCount(*tracked);
    for (int index = 0; index < count; ++index) {
        const char16_t mnemonic = MnemonicOf(menu->entries[static_cast<std::size_t>(index)]);
        if (mnemonic != 0 && FoldCase(mnemonic) == FoldCase(static_cast<char16_t>(typed))) {
            ChooseEntry(*tracked, index);
            return;
        }
    }
    const LRESULT answer = SendMessageW(tracked->owner, WM_MENUCHAR, MAKEWPARAM(typed, MF_POPUP),
                                        reinterpret_cast<LPARAM>(tracked->menu));
    if (tracked->ended || FindMenu(tracked->menu) == nullptr) return;
    const int position = LOWORD(answer);
    switch (HIWORD(answer)) {
        case MNC_CLOSE:
            EndMenu(*tracked, 0);
            break;
        case MNC_EXECUTE:
            ChooseEntry(*tracked, position);
            break;
        case MNC_SELECT:
            if (position < count && !IsSeparator(menu->entries[static_cast<std::size_t>(position)]))
                SelectEntry(*tracked, position);
            break;
        default:  // MNC_IGNORE: the platform beeps
            break;
    }
}

bool IsKeyboardMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// The menu loop takes every key of the program's thread for the menu: the
// navigation keys act at once, other keys become characters
// (TranslateMessage), which the menu takes in turn. Other messages go to
// their windows as usual.
void DeliverDuringMenu(MSG& message) {
    if (IsKeyboardMessage(message.message) && message.hwnd != nullptr) {
        if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
            if (!MenuKey(message.wParam)) TranslateMessage(&message);
        } else if (message.message == WM_CHAR || message.message == WM_SYSCHAR) {
            MenuCharacter(static_cast<WCHAR>(message.wParam));
        }
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

namespace simdesk::detail {

Tracked* ShownMenu() {
    Tracked* tracked = Tracking().current;
    return tracked != nullptr && !tracked->ended ? tracked : nullptr;
}

POINT& CursorPosition() {
    return Tracking().cursor;
}

int EntryCount(const Tracked& tracked) {
    const Menu* menu = FindMenu(tracked.menu);
    return menu == nullptr ? 0 : static_cast<int>(std::min(menu->entries.size(), tracked.rects.size()));
}

void SelectEntry(Tracked& tracked, int index) {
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

void EndMenu(Tracked& tracked, UINT chosen) {
    tracked.chosen = chosen;
    tracked.ended = true;
}

// A click or Enter on an entry: a grayed entry or a separator keeps the
// menu open.
bool ChooseEntry(Tracked& tracked, int index) {
    const Menu* menu = FindMenu(tracked.menu);
    if (menu == nullptr || index < 0 || index >= EntryCount(tracked)) return false;
    const MenuEntry& entry = menu->entries[static_cast<std::size_t>(index)];
    if (IsSeparator(entry) || IsGrayed(entry) || entry.submenu != nullptr) return false;
    EndMenu(tracked, entry.id);
    return true;
}

HWND MenuKeyboardTarget() {
    Tracked* tracked = ShownMenu();
    return tracked != nullptr ? tracked->window : nullptr;
}

LRESULT CALLBACK MenuWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Tracked* tracked = ShownMenu();
    if (tracked != nullptr && tracked->window == window && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)) {
        MenuKey(wParam);
        return 0;
    }
    if (tracked != nullptr && tracked->window == window && (message == WM_CHAR || message == WM_SYSCHAR)) {
        MenuCharacter(static_cast<WCHAR>(wParam));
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
    tracked.ownerInForeground = GetForegroundWindow() == RootOf(owner);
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
    *point = CursorPosition();
    return TRUE;
}

