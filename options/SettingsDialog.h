// "Настройки": a tab control with the pages "Программа", "Общие" and
// "Символы", whose controls edit six options. Every click changes its option
// at once; OK keeps the values, Cancel (the button, Esc or the close box)
// restores the ones the dialog opened with. The options belong to the caller; what depends
// on the new values follows in OnConfirmed, as OK is pressed (the Startup
// shortcut, the hook's copies of the combination), or in OnEdited, at once
// (what the user may try out before deciding).
#pragma once

#include "dialogs/Dialog.h"
#include "options/ControlBindingList.h"
#include "options/HiddenCharactersOption.h"
#include "options/OptionKinds.h"
#include "options/SettingsPages.h"

// The options the pages edit; the caller owns them, and they outlive the
// dialog.
struct SettingsDialogOptions {
    RadioGroupOption& hotKey2;
    DefaultedCheckBoxOption& ru;
    CheckBoxOption& autostart;
    TriStateOption& startMinimize;
    CheckBoxOption& minimizeToTray;
    HiddenCharactersOption& chars;
};

class SettingsDialog : public Dialog {
public:
    static constexpr UINT templateId = 104;
    static constexpr int tabControlId = 1002;
    static constexpr int programTab = 0;
    static constexpr int generalTab = 1;
    static constexpr int charactersTab = 2;

    explicit SettingsDialog(const SettingsDialogOptions& options);
    // A dialog that ended without OK or Cancel has already given its options
    // back (OnDestroy); nothing is left to do.
    ~SettingsDialog() override;

    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnNotify(int controlId, NMHDR* header) override;
    INT_PTR OnInitDialog() override;
    void OnDestroy() override;

    // Ctrl+Tab and Ctrl+PgDn show the next page, Ctrl+Shift+Tab and
    // Ctrl+PgUp the previous one, as in the system's property sheets: true
    // when `message` was such a key for this dialog and the page changed.
    bool TakePageKey(const MSG& message);

    HWND tabControl = nullptr;
    GeneralPage generalPage;
    ProgramPage programPage;
    CharactersPage charactersPage;
    ControlBindingList bindings;

protected:
    // OK was pressed and the options keep their new values. Called before
    // the dialog ends, not when its modal run returns: a loop opened inside
    // this one (a message box) would hold the run back after the dialog had
    // gone from the screen.
    virtual void OnConfirmed() {}
    // The options may hold other values now: a control changed one, or
    // Cancel (or an end without OK) gave back the values from the opening.
    virtual void OnEdited() {}

private:
    // The tab control's display area without its tabs, in client
    // coordinates; LeaveOutTabs then takes the rows of tabs off its top.
    RECT InsideBorder();
    void AddTabs();
    void LeaveOutTabs(RECT& area);
    void CreatePages(const RECT& area);
    void BindOptions();
    // The page of a tab; null for no tab (-1) or one the dialog lacks.
    Dialog* PageOfTab(int tab);
    // Changes the page as a click on its tab does, then focuses its first
    // control.
    void ShowPage(int tab);

    SettingsDialogOptions options;
    HHOOK pageKeys = nullptr;
};
