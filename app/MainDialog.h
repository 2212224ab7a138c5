// The program's main window: a small modeless dialog with the program icon
// and the buttons to hide the window, open the settings and quit. It owns the
// tray icon, follows the window into the tray and back, and shows the tray
// icon's menu.
#pragma once

#include "dialogs/Dialog.h"

// The main window's caption in its template; a second copy of the program
// recognises the first one's window by it.
inline constexpr WCHAR kMainWindowCaption[] = TEXT("Vintra Light");
// The tray icon's callback message to the main window.
inline constexpr UINT kTrayMessage = 40001;

class MainDialog : public Dialog {
public:
    static constexpr UINT templateId = 101;

    MainDialog();
    ~MainDialog() override;

    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnInitDialog() override;
    void OnDestroy() override;

private:
    // "Выйти", and the caption's close box: false when the user cancelled.
    bool ConfirmExit();
    // Ends the program, storing everything.
    void Quit();
    // The session ends: the system may end the process once this window has
    // heard of it, so everything is stored before anything that dispatches
    // queued messages, and no modal loop opens any more.
    void EndWithTheSession();
    // Each opens its dialog, unless one of the program's dialogs is open:
    // that one comes to the front instead. The dialogs are modal, so a
    // second one would run its loop inside the first one's; the first,
    // closed before it, would only hide until the second closed. And a
    // second settings dialog would bind the same options and, closing, take
    // them from the first.
    void OpenSettings();
    void OpenAbout();
    void RunDialog(Dialog& dialog, UINT dialogTemplate);
    // True when a dialog (or the exit question) is open; it comes forward.
    bool OpenDialogComesForward();
    // The window follows its show state into the tray and out of it.
    void FollowTray();
    void OnTrayMouse(UINT iconId, UINT mouseMessage);
    void AddTrayIcon();
    // The icon shown in the tray, again at the sizes of the current DPI.
    void ResizeTrayIcon();
    // Handles what is queued first; the icon stays when a handler run from
    // there put the window back into the tray, unless the window is closing.
    void RemoveTrayIcon(bool windowClosing);
    void DispatchPendingMessages();
    // After these Windows may have taken the keyboard hook away.
    void OnSessionChange(WPARAM event);
    void OnPowerEvent(WPARAM event);

    // The window wants its icon in the tray: set when the icon is added,
    // cleared when it is removed, so a restarted shell gets it back.
    bool inTray = false;
    unsigned trayIconAdds = 0;
    // The About or settings dialog that is open now, while it runs.
    Dialog* openDialog = nullptr;
    // "Выйти?" waits for an answer.
    bool askingToExit = false;
    // WM_ENDSESSION came: the process may be ended at any moment.
    bool sessionEnding = false;
};
