#include "app/ProgramEntry.h"

#include "app/InserterApp.h"

namespace {

// The modeless main window takes the dialog keys like any dialog: Tab between
// its buttons, Enter for the default one, Esc as "Выйти". Modal dialogs run
// loops of their own.
void RunMessageLoop(InserterApp& app) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND mainWindow = app.MainWindowHandle();
        if (mainWindow != nullptr && IsDialogMessageW(mainWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int RunProgram(InserterApp& app) {
    // Before any window, COM object or library: no later load, the shell's,
    // COM's and the themes' included, looks in the program's own folder.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!app.InitInstance()) {
        if (app.errorText.IsSet() && app.errorText.Length() > 0)
            MessageBoxW(nullptr, app.errorText.Buffer(), TEXT("Error"), MB_SYSTEMMODAL | MB_ICONERROR);
        return kExitRefused;
    }
    RunMessageLoop(app);
    return kExitNormal;
}
