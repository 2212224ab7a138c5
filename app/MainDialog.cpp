#include "app/MainDialog.h"

#include "app/InserterApp.h"
#include "app/MonitorDpi.h"
#include "app/TrayMenu.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/SystemLibrary.h"
#include "dialogs/WindowIcons.h"
#include "menus/MenuItemDraw.h"
#include "options/SettingsDialog.h"
#include "res/resource.h"
#include "settings/WindowPlacement.h"

namespace {

const WCHAR kPlacementSection[] = TEXT("Options\\Windows\\Main");
constexpr UINT kTrayIconId = 0;

// Sent by the shell to every top-level window when its taskbar is made anew
// (the shell restarted): the icons it showed are gone.
// Registered on first use. Not a function-local static: its thread-safe
// guard would link the runtime's exception and thread support into the
// program, 60 KB for a program with one thread.
UINT taskbarCreated = 0;

UINT TaskbarCreatedMessage() {
    if (taskbarCreated == 0) taskbarCreated = RegisterWindowMessageW(TEXT("TaskbarCreated"));
    return taskbarCreated;
}

// The small icon size of the notification area's monitor, whatever the main
// window's.
UniqueIcon LoadTrayIcon() {
    return LoadProgramIcon(IDI_PROGRAM, GetSystemMetricsForDpi(SM_CXSMICON, PrimaryMonitorDpi()));
}

// What names the window's tray icon to the shell.
NOTIFYICONDATAW TrayIconOf(HWND owner, UINT flags) {
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof(data);
    data.hWnd = owner;
    data.uID = kTrayIconId;
    data.uFlags = flags;
    return data;
}

}  // namespace

MainDialog::MainDialog() = default;

MainDialog::~MainDialog() = default;

INT_PTR MainDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DRAWITEM:
        DrawMenuItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureMenuItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        break;
    case WM_MENUCHAR:
        // The tray menu's entries have no text for the system to find a
        // typed letter in.
        SetWindowLongPtrW(Handle(), DWLP_MSGRESULT,
                          TrayMenuCharacter(static_cast<WCHAR>(LOWORD(wParam)), reinterpret_cast<HMENU>(lParam)));
        return TRUE;
    case WM_WINDOWPOSCHANGED:
        FollowTray();
        break;
    case kTrayMessage:
        // The tray menu is a modal loop of its own.
        if (!sessionEnding) OnTrayMouse(static_cast<UINT>(wParam), static_cast<UINT>(lParam));
        break;
    case WM_DPICHANGED:
        // The scale changed, on the primary monitor too, perhaps.
        ResizeTrayIcon();
        break;
    case WM_WTSSESSION_CHANGE:
        OnSessionChange(wParam);
        break;
    case WM_POWERBROADCAST:
        OnPowerEvent(wParam);
        SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_QUERYENDSESSION:
        // Never holds up a logoff or shutdown.
        SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_ENDSESSION:
        if (wParam != FALSE) {
            // The session ends: once this returns the system may end the
            // process at any moment, without WM_DESTROY.
            EndWithTheSession();
        }
        SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, 0);
        return TRUE;
    default:
        if (message != 0 && message == TaskbarCreatedMessage() && inTray) AddTrayIcon();
        break;
    }
    return DefaultDispatch(message, wParam, lParam);
}

INT_PTR MainDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // The window keeps these until it is destroyed; OnDestroy frees them.
    SetCaptionIcons(Handle(), IDI_PROGRAM, CaptionIcons::SmallAndBig);
    // Unlocks and reconnections. Without them the hook still works until
    // Windows drops it; nothing else depends on them.
    const SystemLibrary sessions(TEXT("wtsapi32.dll"));
    if (const auto subscribe = sessions.Get<decltype(&WTSRegisterSessionNotification)>("WTSRegisterSessionNotification"))
        subscribe(Handle(), NOTIFY_FOR_THIS_SESSION);
    // Shows the window: where it was left, or centred on a first start.
    RestoreWindowPlacement(TheApp().store, Handle(), kPlacementSection, 1);
    return 1;
}

void MainDialog::OnDestroy() {
    // On the first run this creates the section whose absence marks a first
    // start.
    SaveWindowPlacement(TheApp().store, Handle(), kPlacementSection);
    DestroyCaptionIcons(Handle());
    const SystemLibrary sessions(TEXT("wtsapi32.dll"));
    if (const auto unsubscribe =
            sessions.Get<decltype(&WTSUnRegisterSessionNotification)>("WTSUnRegisterSessionNotification"))
        unsubscribe(Handle());
    RemoveTrayIcon(true);
    Dialog::OnDestroy();
}

INT_PTR MainDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Commands still queued when the session ended (a click in the tray
    // menu just before) would open dialogs or ask "Выйти?" while the system
    // ends the process; the program is quitting anyway.
    if (sessionEnding) return 0;
    switch (LOWORD(wParam)) {
    case IDOK:  // "Скрыть": into the tray, whatever "MinimizeToTray" says
        AddTrayIcon();
        ShowWindow(Handle(), SW_SHOWMINIMIZED);
        ShowWindow(Handle(), SW_HIDE);
        break;
    case IDCANCEL:
        // While "Выйти?" waits, the session may have ended the program.
        if (!ConfirmExit() || sessionEnding) return 0;
        Quit();
        break;
    case IDC_MAIN_SETTINGS:
        OpenSettings();
        break;
    case kCommandAbout:
        OpenAbout();
        break;
    default:
        break;
    }
    return Dialog::OnCommand(wParam, lParam);
}

void MainDialog::Quit() {
    // The window stores its placement and takes its tray icon along, then
    // the application removes the hooks, stores the options and the profile
    // and deletes the "Handle" record.
    DestroyWindow(Handle());
    TheApp().Exit();
}

void MainDialog::EndWithTheSession() {
    sessionEnding = true;
    // Settings still open give their options back, as Cancel does: what is
    // stored is what the program ran with. Sent, so it happens now.
    if (openDialog != nullptr && openDialog->Handle() != nullptr)
        SendMessageW(openDialog->Handle(), WM_COMMAND, IDCANCEL, 0);
    // Destroying the window stores its placement too, but only after taking
    // the tray icon away, which dispatches whatever is queued.
    SaveWindowPlacement(TheApp().store, Handle(), kPlacementSection);
    TheApp().StoreBeforeTheEnd();
    Quit();
}

bool MainDialog::ConfirmExit() {
    InserterApp& app = TheApp();
    if (!app.confirmExit.GetValue()) return true;
    // A second "Выход" while the question waits asks nothing more.
    if (askingToExit) return false;
    askingToExit = true;
    const int answer = MessageBoxW(Handle(), TEXT("Выйти?"), app.appName.Buffer(),
                                   MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_SYSTEMMODAL);
    askingToExit = false;
    return answer == IDOK;
}

namespace {

// The settings of the running program: OK puts the Startup shortcut in line
// with the box and gives the hook the new combination at once; the hidden
// characters follow their boxes while the dialog is open.
class ProgramSettingsDialog final : public SettingsDialog {
public:
    using SettingsDialog::SettingsDialog;

protected:
    void OnConfirmed() override {
        InserterApp& app = TheApp();
        app.ApplyAutostart();
        app.RefreshHookCopies();
    }
    void OnEdited() override { TheApp().FollowCharacters(); }
};

}  // namespace

bool MainDialog::OpenDialogComesForward() {
    // The question is system-modal: in front of everything already.
    if (askingToExit) return true;
    if (openDialog == nullptr) return false;
    HWND open = openDialog->Handle();
    // One that has just ended is on its way out of its loop: nothing to show.
    if (open != nullptr && IsWindowVisible(open)) SetForegroundWindow(open);
    return true;
}

void MainDialog::OpenSettings() {
    if (OpenDialogComesForward()) return;
    // The box shows what Windows does now: the user may have turned the
    // item off in Task Manager since the start, and OK with a stale tick
    // would turn it on again behind their back.
    InserterApp& app = TheApp();
    app.ReadAutostart();
    ProgramSettingsDialog settings(app.SettingsOptions());
    RunDialog(settings, SettingsDialog::templateId);
}

void MainDialog::OpenAbout() {
    if (OpenDialogComesForward()) return;
    AboutDialog about(TheApp().appName, TheApp().firmName);
    RunDialog(about, AboutDialog::templateId);
}

void MainDialog::RunDialog(Dialog& dialog, UINT dialogTemplate) {
    openDialog = &dialog;
    dialog.ShowModal(dialogTemplate, Handle());
    openDialog = nullptr;
}

void MainDialog::FollowTray() {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(Handle(), &placement)) return;
    InserterApp& app = TheApp();
    if (placement.showCmd == SW_SHOWMINIMIZED && app.minimizeToTray.GetValue()) {
        AddTrayIcon();
        ShowWindow(Handle(), SW_HIDE);
    } else if (placement.showCmd == SW_SHOWNORMAL && !app.keepInTray.GetValue()) {
        RemoveTrayIcon(false);
    }
}

void MainDialog::OnTrayMouse(UINT iconId, UINT mouseMessage) {
    if (iconId != kTrayIconId) return;
    if (mouseMessage == WM_LBUTTONUP) {
        RestoreFromMinimized(Handle());
        SetForegroundWindow(Handle());
    } else if (mouseMessage == WM_RBUTTONUP) {
        ShowTrayMenu(Handle());
    }
}

void MainDialog::AddTrayIcon() {
    UniqueIcon icon = LoadTrayIcon();
    TheApp().AddTrayIcon(Handle(), kTrayMessage, icon.get(), kTrayIconId);
    inTray = true;
    ++trayIconAdds;
}

void MainDialog::ResizeTrayIcon() {
    if (!inTray) return;
    UniqueIcon icon = LoadTrayIcon();
    NOTIFYICONDATAW data = TrayIconOf(Handle(), NIF_ICON);
    data.hIcon = icon.get();
    // The shell keeps a copy of the icon.
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

void MainDialog::RemoveTrayIcon(bool windowClosing) {
    // What is already queued (a click on the icon, say) is handled while the
    // icon still exists.
    const unsigned addsBefore = trayIconAdds;
    DispatchPendingMessages();
    // A handler run from there ("Скрыть" waiting in the queue) may have put
    // the window back into the tray: its icon must stay, or the hidden
    // window could never be brought back. A closing window takes it along.
    if (!windowClosing && trayIconAdds != addsBefore) return;
    NOTIFYICONDATAW data = TrayIconOf(Handle(), NIF_MESSAGE | NIF_ICON | NIF_TIP);
    Shell_NotifyIconW(NIM_DELETE, &data);
    inTray = false;
}

void MainDialog::DispatchPendingMessages() {
    MSG message = {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The quit belongs to the message loop; taking it here would
            // leave the program running with no window.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A locked or disconnected session keeps running, and what ran meanwhile
// (the machine under load, a long lock screen) may have kept this thread
// from answering the hook in time.
void MainDialog::OnSessionChange(WPARAM event) {
    if (event == WTS_SESSION_UNLOCK || event == WTS_CONSOLE_CONNECT || event == WTS_REMOTE_CONNECT)
        TheApp().ReinstallKeyboardHook();
}

// After a sleep the first keys come while the whole system pages itself
// back in: the usual moment for Windows to drop a low-level hook.
// PBT_APMRESUMEAUTOMATIC comes on every resume, PBT_APMRESUMESUSPEND too
// when the user woke the computer; each puts the hook in again.
void MainDialog::OnPowerEvent(WPARAM event) {
    if (event == PBT_APMRESUMEAUTOMATIC || event == PBT_APMRESUMESUSPEND) TheApp().ReinstallKeyboardHook();
}
