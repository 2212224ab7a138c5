#include "app/TrayApp.h"

#include "dialogs/VersionInfo.h"

namespace {

constexpr int kTipLength = 64;

}  // namespace

TrayApp::TrayApp() {
    minimizeToTray.SetValue(true);
    hideInTray.SetValue(false);
    keepInTray.SetValue(true);
}

TrayApp::~TrayApp() = default;

bool TrayApp::InitInstance() {
    options.Add(&minimizeToTray, TEXT("MinimizeToTray"));
    options.Add(&hideInTray, TEXT("HideInTray"));
    options.Add(&keepInTray, TEXT("KeepInTray"));
    return SingleInstanceApp::InitInstance();
}

bool TrayApp::AddTrayIcon(HWND owner, UINT callbackMessage, HICON icon, UINT iconId) {
    if (owner == nullptr) return false;
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(instance, path, MAX_PATH);
    // The tip is 63 characters at most, whatever the name: the shell's older
    // structures have no room for more.
    const WString tip = appName + TEXT("\n") + ReadVersionString(path, kVersionFileVersion) + TEXT(" ver.");
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof(data);
    data.hWnd = owner;
    data.uID = iconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = icon;
    lstrcpynW(data.szTip, tip.Buffer(), kTipLength);
    Shell_NotifyIconW(NIM_ADD, &data);
    return true;
}
