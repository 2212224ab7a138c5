#include "options/SettingsPages.h"

INT_PTR SettingsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    SendMessageW(GetParent(window), WM_COMMAND, wParam, lParam);
    return Dialog::OnCommand(wParam, lParam);
}

INT_PTR SettingsPage::OnInitDialog() {
    Dialog::OnInitDialog();
    EnableThemeDialogTexture(window, ETDT_ENABLETAB);
    return 1;
}
