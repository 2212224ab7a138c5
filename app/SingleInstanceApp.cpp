#include "app/SingleInstanceApp.h"

#include "dialogs/Dialog.h"
#include "settings/WindowPlacement.h"

SingleInstanceApp::SingleInstanceApp() {
    startMinimize.SetValue(2);
    closeMinimize.SetValue(false);
    singleInstance = true;
}

SingleInstanceApp::~SingleInstanceApp() = default;

bool SingleInstanceApp::InitInstance() {
    options.Add(&startMinimize, TEXT("StartMinimize"));
    options.Add(&closeMinimize, TEXT("CloseMinimize"));
    bool result = InitCore();
    // A refused InitCore has set up no store to read the record from.
    if (result && singleInstance && BringRunningInstanceForward()) result = false;
    return result;
}

bool SingleInstanceApp::ShowMainWindow() {
    HWND window = CreateMainWindow(nullptr);
    ApplyStartupWindowState(window);
    if (singleInstance && !firstStart) RecordMainWindow(window);
    return window != nullptr;
}

bool SingleInstanceApp::Exit() {
    HWND window = MainWindow().Handle();
    if (window != nullptr && IsWindow(window)) EndDialog(window, IDCANCEL);
    if (singleInstance) ClearMainWindowRecord();
    return AppBase::Exit();
}

bool SingleInstanceApp::StoreBeforeTheEnd() {
    SaveSettings();
    if (singleInstance) ClearMainWindowRecord();
    return true;
}

void SingleInstanceApp::ApplyStartupWindowState(HWND window) {
    if (window == nullptr) return;
    switch (startMinimize.GetValue()) {
    case 1: {
        // A program that starts into the tray gives its start-up pages back.
        // The trim needs PROCESS_SET_QUOTA; without it Windows refuses.
        if (HANDLE self = OpenProcess(PROCESS_SET_QUOTA, FALSE, GetCurrentProcessId())) {
            SetProcessWorkingSetSize(self, static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
            CloseHandle(self);
        }
        if (SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0) != 0) ShowWindow(window, SW_MINIMIZE);
        SendMessageW(window, WM_ACTIVATEAPP, 0, 0);
        break;
    }
    case 0:
        RestoreFromMinimized(window);
        SetForegroundWindow(window);
        break;
    default:
        // 2, and anything out of range: as the saved placement left it.
        break;
    }
}
