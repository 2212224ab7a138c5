// The pages of the settings dialog: child dialogs laid over its tab
// control. The options are bound in the settings dialog, so a page hands the
// commands of its controls up to it; notifications stay with the page.
#pragma once

#include "dialogs/Dialog.h"

class SettingsPage : public Dialog {
public:
    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) override;
    // With visual styles the tab control's body is drawn in the theme's
    // colour: the page takes the same background instead of plain grey.
    INT_PTR OnInitDialog() override;
};

// "Общие": starting with Windows, starting minimised, minimising to the tray.
class GeneralPage : public SettingsPage {
public:
    static constexpr UINT templateId = 106;
    static constexpr int autostartControl = 1003;
    static constexpr int startMinimizeControl = 1004;
    static constexpr int minimizeToTrayControl = 1005;
};

// "Программа": the key combination and the Russian-layout restriction.
class ProgramPage : public SettingsPage {
public:
    static constexpr UINT templateId = 107;
    // The first of the two radio buttons ([Left Win], then [Alt]).
    static constexpr int hotKeyControl = 1004;
    static constexpr int hotKeyAltControl = 1005;
    static constexpr int russianOnlyControl = 1006;
};

// "Символы": one box per hidden character, in the order the set stores them
// (options/HiddenCharacters.h); the identifiers run on from the first.
class CharactersPage : public SettingsPage {
public:
    static constexpr UINT templateId = 108;
    static constexpr int firstBoxControl = 1010;
};
