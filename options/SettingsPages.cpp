#include "options/SettingsPages.h"

#include "dialogs/SystemLibrary.h"

INT_PTR SettingsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    SendMessageW(GetParent(window), WM_COMMAND, wParam, lParam);
    return Dialog::OnCommand(wParam, lParam);
}

INT_PTR SettingsPage::OnInitDialog() {
    Dialog::OnInitDialog();
    // The tab control's themed background behind the page; without the
    // theme library the page keeps the plain dialog colour.
    const SystemLibrary theme(TEXT("uxtheme.dll"));
    if (const auto enable = theme.Get<decltype(&EnableThemeDialogTexture)>("EnableThemeDialogTexture"))
        enable(window, ETDT_ENABLETAB);
    return 1;
}
