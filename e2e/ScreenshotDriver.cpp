// Brings Vintra.exe's windows up one after another for tools/screenshots.sh,
// which takes the pictures: for each state the driver writes the file
// "request.txt" into the folder it is given, holding the picture's name and
// the screen rectangle to keep ("name left top right bottom"), and waits
// until the script has removed it. A state that does not come is reported
// and skipped.
//
//   vintra_e2e_screenshots.exe <folder> [path\to\Vintra.exe]
//
// Exit code 0 when every state was pictured.
#include "e2e/ProgramUi.h"
#include "e2e/Report.h"
#include "e2e/StoredSettings.h"
#include "e2e/TestWindow.h"
#include "e2e/TrayUi.h"
#include "e2e/VintraProcess.h"
#include "e2e/VintraWindows.h"

#include <algorithm>
#include <string>

namespace {

constexpr DWORD kShotMs = 30000;
// Room around a window; its rectangle already holds the frame Wine draws.
constexpr LONG kMargin = 0;

constexpr int kTabs = 1002;
constexpr int kGeneralTab = 1;
constexpr int kCharactersTab = 2;
// The boxes of "#", "$" and the backtick on the page "Символы".
constexpr int kHashBox = 1010;
constexpr int kDollarBox = 1011;
constexpr int kBacktickBox = 1020;

std::wstring folder;

void Pause(DWORD milliseconds) {
    ReceivedInput ignored;
    PumpMessages(milliseconds, ignored);
}

RECT WithMargin(RECT rect) {
    rect.left = std::max<LONG>(0, rect.left - kMargin);
    rect.top = std::max<LONG>(0, rect.top - kMargin);
    rect.right = std::min<LONG>(GetSystemMetrics(SM_CXSCREEN), rect.right + kMargin);
    rect.bottom = std::min<LONG>(GetSystemMetrics(SM_CYSCREEN), rect.bottom + kMargin);
    return rect;
}

RECT RectOf(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// Asks the script for a picture of `rect` and waits until it is taken.
void Picture(const char* name, RECT rect) {
    Pause(500);  // let the window finish painting
    rect = WithMargin(rect);
    const std::wstring request = folder + L"\\request.txt";
    const std::string line = std::string(name) + " " + std::to_string(rect.left) + " " + std::to_string(rect.top) +
                             " " + std::to_string(rect.right) + " " + std::to_string(rect.bottom) + "\n";
    HANDLE file = CreateFileW(request.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Fail(std::string("cannot write the request for ") + name);
        return;
    }
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    const ULONGLONG end = GetTickCount64() + kShotMs;
    while (GetFileAttributesW(request.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount64() >= end) {
            Fail(std::string("nobody took the picture ") + name);
            DeleteFileW(request.c_str());
            return;
        }
        Pause(100);
    }
    Pass(std::string("pictured ") + name);
}

bool PictureWindow(const char* name, HWND window, const char* what) {
    if (!Check(window != nullptr, std::string(what) + " shows")) return false;
    Picture(name, RectOf(window));
    return true;
}

void Quit(VintraProcess& vintra, HWND mainWindow) {
    ClickControl(mainWindow, kQuit);
    if (HWND box = WaitForWindow(vintra.ProcessId(), kDialogClass, kConfirmCaption, kAppearMs)) {
        ClickControl(box, IDOK);
        vintra.WaitForExit(kAppearMs);
    }
}

void TakePictures(const std::wstring& vintraPath) {
    ForgetVintra();
    VintraProcess vintra;
    std::string error;
    if (!vintra.Launch(vintraPath, error)) {
        Fail("starting Vintra.exe: " + error);
        return;
    }
    const DWORD id = vintra.ProcessId();
    HWND agreement = WaitForWindow(id, kDialogClass, kAgreementCaption, kAppearMs);
    if (!PictureWindow("agreement", agreement, "the first start's agreement")) return;
    ClickControl(agreement, kAcceptBox);
    ClickControl(agreement, IDOK);

    HWND mainWindow = WaitForWindow(id, kDialogClass, kMainCaption, kAppearMs);
    if (!PictureWindow("main-window", mainWindow, "the main window")) return;

    // The tray menu, opened from the icon, its first entry selected.
    const std::vector<HWND> before = TrayIconWindows();
    ClickControl(mainWindow, kHide);
    TrayTarget tray{WaitForNewTrayIcon(before, kAppearMs), mainWindow};
    Check(tray.icon != nullptr, "the tray icon shows");
    HWND menu = OpenTrayMenu(tray, id);
    if (Check(menu != nullptr, "the tray menu shows")) {
        PostMenuKeys(menu, {VK_DOWN});
        RECT rect = RectOf(menu);
        if (tray.icon != nullptr) {
            const RECT icons = RectOf(GetParent(tray.icon));
            UnionRect(&rect, &rect, &icons);
        }
        Picture("tray-menu", rect);
        PostMenuKeys(menu, {VK_ESCAPE});
        WaitUntilGone(menu, kAppearMs);
    }

    menu = OpenTrayMenu(tray, id);
    if (menu != nullptr) {
        PostMenuKeys(menu, {VK_DOWN, VK_RETURN});
        HWND about = WaitForWindow(id, kDialogClass, kAboutCaption, kAppearMs);
        if (PictureWindow("about", about, "the About dialog")) {
            ClickControl(about, IDOK);
            WaitUntilGone(about, kAppearMs);
        }
    }

    menu = OpenTrayMenu(tray, id);
    if (menu != nullptr) {
        PostMenuKeys(menu, {VK_DOWN, VK_DOWN, VK_RETURN});
        HWND settings = WaitForWindow(id, kDialogClass, kSettingsCaption, kAppearMs);
        if (PictureWindow("settings-program", settings, "the settings dialog")) {
            // From another process TCM_SETCURFOCUS changes the tab as a
            // click would, with its notifications.
            SendDlgItemMessageW(settings, kTabs, TCM_SETCURFOCUS, kGeneralTab, 0);
            Pause(300);
            Picture("settings-general", RectOf(settings));
            SendDlgItemMessageW(settings, kTabs, TCM_SETCURFOCUS, kCharactersTab, 0);
            Pause(300);
            // A few boxes ticked, as a user would have them; Cancel below
            // takes them back.
            if (HWND page = ChildDialogWith(settings, kHashBox)) {
                for (int box : {kHashBox, kDollarBox, kBacktickBox}) ClickControl(page, box);
                Pause(300);
            }
            Picture("settings-characters", RectOf(settings));
            ClickControl(settings, IDCANCEL);
            WaitUntilGone(settings, kAppearMs);
        }
    }

    ClickTray(tray, false);
    Pause(500);
    Quit(vintra, mainWindow);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        Fail("usage: vintra_e2e_screenshots.exe <folder> [path\\to\\Vintra.exe]");
        return Finish();
    }
    folder = argv[1];
    TakePictures(argc > 2 ? argv[2] : VintraBesideDriver());
    ForgetVintra();
    return Finish();
}
