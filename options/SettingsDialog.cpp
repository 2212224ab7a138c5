#include "options/SettingsDialog.h"

#include "dialogs/DialogPlacement.h"
#include "dialogs/WindowIcons.h"
#include "res/resource.h"
#include "settings/WindowPlacement.h"

namespace {

void InsertTab(HWND tabs, int index, LPCWSTR text) {
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(text);
    SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void RaiseOrLower(HWND control, HWND where) {
    SetWindowPos(control, where, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// OK and Cancel end the dialog only as plain clicks (the whole wParam), so
// only then may the bindings let go of their controls.
bool IsEndingCommand(WPARAM wParam) {
    return wParam == IDOK || wParam == IDCANCEL;
}

bool LooksLikeEndingCommand(WPARAM wParam) {
    return LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL;
}

bool IsRadioButton(HWND control) {
    const LONG type = GetWindowLongW(control, GWL_STYLE) & 0x0F;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The page's first tab stop; in a group of radio buttons, the one that is
// set, as a user tabbing into the group finds it.
void FocusFirstControlOf(HWND page) {
    HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
    if (first == nullptr) return;
    HWND focus = first;
    if (IsRadioButton(first)) {
        HWND control = first;
        do {
            if (IsRadioButton(control) && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                focus = control;
                break;
            }
            control = GetNextDlgGroupItem(page, control, FALSE);
        } while (control != nullptr && control != first);
    }
    SetFocus(focus);
}

// The dialog whose page keys the thread's message filter passes on; one
// settings dialog is open at a time.
SettingsDialog* pageKeysDialog = nullptr;

// The dialog runs in the system's modal loop, which hands each message to
// the thread's message filters before the dialog manager sees it.
LRESULT CALLBACK FilterPageKeys(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX && pageKeysDialog != nullptr && lParam != 0 &&
        pageKeysDialog->TakePageKey(*reinterpret_cast<const MSG*>(lParam)))
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

SettingsDialog::SettingsDialog(const SettingsDialogOptions& edited) : options(edited) {}

SettingsDialog::~SettingsDialog() = default;

INT_PTR SettingsDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaptionIcons(window, IDI_SETTINGS, CaptionIcons::Small);
    tabControl = GetDlgItem(window, tabControlId);
    // Measured before the tabs exist, so only the control's border comes off;
    // the rows of tabs come off once they are there.
    RECT area = InsideBorder();
    AddTabs();
    LeaveOutTabs(area);
    CreatePages(area);
    // The pages lie above the tab control, and the buttons above everything.
    RaiseOrLower(tabControl, HWND_BOTTOM);
    RaiseOrLower(GetDlgItem(window, IDOK), HWND_TOP);
    RaiseOrLower(GetDlgItem(window, IDCANCEL), HWND_TOP);
    BindOptions();
    // Every option remembers the value it had, for Cancel, and shows it.
    bindings.AttachAll(window);
    PlaceOnWorkArea(window);
    pageKeysDialog = this;
    pageKeys = SetWindowsHookExW(WH_MSGFILTER, FilterPageKeys, nullptr, GetCurrentThreadId());
    // The first control the system would pick is Cancel, the top of the
    // z-order: Enter right after opening would then throw the values away.
    FocusFirstControlOf(programPage.Handle());
    return 0;
}

RECT SettingsDialog::InsideBorder() {
    RECT area = {};
    GetWindowRect(tabControl, &area);
    ScreenRectToClient(window, &area);
    SendMessageW(tabControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
}

void SettingsDialog::LeaveOutTabs(RECT& area) {
    RECT firstTab = {};
    SendMessageW(tabControl, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&firstTab));
    const int rows = static_cast<int>(SendMessageW(tabControl, TCM_GETROWCOUNT, 0, 0));
    area.top += rows * (firstTab.bottom - firstTab.top);
    // In line with the first tab's left edge rather than the border's inside.
    area.left -= 2;
}

void SettingsDialog::AddTabs() {
    InsertTab(tabControl, programTab, TEXT("Программа"));
    InsertTab(tabControl, generalTab, TEXT("Общие"));
    InsertTab(tabControl, charactersTab, TEXT("Символы"));
}

void SettingsDialog::CreatePages(const RECT& area) {
    ShowWindow(programPage.Create(ProgramPage::templateId, window), SW_SHOW);
    ShowWindow(generalPage.Create(GeneralPage::templateId, window), SW_HIDE);
    ShowWindow(charactersPage.Create(CharactersPage::templateId, window), SW_HIDE);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    for (Dialog* page : {static_cast<Dialog*>(&programPage), static_cast<Dialog*>(&generalPage),
                         static_cast<Dialog*>(&charactersPage)})
        SetWindowPos(page->Handle(), nullptr, area.left, area.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Two pages use 1004 and 1005, so each binding is given the page that holds
// its control.
void SettingsDialog::BindOptions() {
    HWND program = programPage.Handle();
    HWND general = generalPage.Handle();
    bindings.Add(program, &options.hotKey2, ProgramPage::hotKeyControl);
    bindings.Add(program, &options.ru, ProgramPage::russianOnlyControl);
    bindings.Add(general, &options.autostart, GeneralPage::autostartControl);
    bindings.Add(general, &options.startMinimize, GeneralPage::startMinimizeControl);
    bindings.Add(general, &options.minimizeToTray, GeneralPage::minimizeToTrayControl);
    bindings.Add(charactersPage.Handle(), &options.chars, CharactersPage::firstBoxControl);
}

INT_PTR SettingsDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A command that names OK or Cancel with a notification code leaves the
    // dialog open (the base ends it only on a plain click); detaching or
    // reverting the options then would leave the user editing controls that
    // no longer change anything.
    if (IsEndingCommand(wParam) || !LooksLikeEndingCommand(wParam)) {
        bindings.DispatchCommand(window, wParam, lParam);
        OnEdited();
    }
    if (wParam == IDOK) OnConfirmed();
    return Dialog::OnCommand(wParam, lParam);
}

INT_PTR SettingsDialog::OnNotify(int controlId, NMHDR* header) {
    bindings.DispatchNotify(window, static_cast<WPARAM>(controlId), header);
    if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(tabControlId)) {
        const int current = static_cast<int>(SendMessageW(tabControl, TCM_GETCURSEL, 0, 0));
        Dialog* page = PageOfTab(current);
        if (page != nullptr) {
            if (header->code == static_cast<UINT>(TCN_SELCHANGING)) ShowWindow(page->Handle(), SW_HIDE);
            else if (header->code == static_cast<UINT>(TCN_SELCHANGE)) ShowWindow(page->Handle(), SW_SHOW);
        }
    }
    return Dialog::OnNotify(controlId, header);
}

void SettingsDialog::OnDestroy() {
    // After OK or Cancel the list is empty already. A dialog ended any other
    // way (EndDialog from elsewhere, its owner destroyed) gives the options
    // back as Cancel does: the keyboard hook's copies of the combination were
    // never updated, what follows the options at once follows them back, and
    // no option may stay bound to controls that are about to die.
    if (bindings.Count() > 0) {
        bindings.DispatchCommand(window, IDCANCEL, 0);
        OnEdited();
    }
    if (pageKeys != nullptr) UnhookWindowsHookEx(pageKeys);
    pageKeys = nullptr;
    if (pageKeysDialog == this) pageKeysDialog = nullptr;
    DestroyCaptionIcons(window);
    Dialog::OnDestroy();
}

bool SettingsDialog::TakePageKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
    if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
    int step = 0;
    if (message.wParam == VK_TAB) step = (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? -1 : 1;
    else if (message.wParam == VK_NEXT) step = 1;
    else if (message.wParam == VK_PRIOR) step = -1;
    else return false;
    const int count = static_cast<int>(SendMessageW(tabControl, TCM_GETITEMCOUNT, 0, 0));
    if (count <= 0) return true;
    const int current = static_cast<int>(SendMessageW(tabControl, TCM_GETCURSEL, 0, 0));
    ShowPage(((current < 0 ? 0 : current) + step + count) % count);
    return true;
}

void SettingsDialog::ShowPage(int tab) {
    NMHDR header = {};
    header.hwndFrom = tabControl;
    header.idFrom = static_cast<UINT_PTR>(tabControlId);
    header.code = static_cast<UINT>(TCN_SELCHANGING);
    SendMessageW(window, WM_NOTIFY, static_cast<WPARAM>(tabControlId), reinterpret_cast<LPARAM>(&header));
    SendMessageW(tabControl, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    header.code = static_cast<UINT>(TCN_SELCHANGE);
    SendMessageW(window, WM_NOTIFY, static_cast<WPARAM>(tabControlId), reinterpret_cast<LPARAM>(&header));
    if (Dialog* page = PageOfTab(tab)) FocusFirstControlOf(page->Handle());
}

Dialog* SettingsDialog::PageOfTab(int tab) {
    Dialog* page = nullptr;
    if (tab == programTab) page = &programPage;
    else if (tab == generalTab) page = &generalPage;
    else if (tab == charactersTab) page = &charactersPage;
    return page != nullptr && page->Handle() != nullptr ? page : nullptr;
}
