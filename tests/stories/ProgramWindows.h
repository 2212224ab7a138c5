// The program's windows as a story finds them: by caption and class, the
// settings page by the control only it has.
#pragma once

#include "scenario/Story.h"

namespace story_windows {

inline HWND MainWindow() {
    return story::FindProgramWindow(u"Vintra Light", u"#32770");
}

inline HWND Agreement() {
    return story::FindProgramWindow(u"Dialog", u"#32770");
}

inline HWND Settings() {
    return story::FindProgramWindow(u"Настройки", u"#32770");
}

inline HWND About() {
    return story::FindProgramWindow(u"О программе...", u"#32770");
}

// The settings dialog's page that has this control.
inline HWND SettingsPageWith(int controlId) {
    HWND settings = Settings();
    if (settings == nullptr) return nullptr;
    for (HWND child = GetWindow(settings, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, controlId) != nullptr) return child;
    return nullptr;
}

// The settings dialog's page "Программа": the one with the Russian-layout box.
inline HWND ProgramPage() {
    return SettingsPageWith(1006);
}

// The page "Общие": the one with "Запускать при старте Windows".
inline HWND GeneralPage() {
    return SettingsPageWith(1003);
}

// The page "Символы": the one with the box of "#", 1010, the first of its
// fourteen boxes.
inline HWND CharactersPage() {
    return SettingsPageWith(1010);
}

}  // namespace story_windows
