// End-to-end stories of Vintra.exe's tray on a real Win32 desktop (Wine):
// hiding into the tray and coming back, the tray menu's entries (by the
// arrow keys and by their first letters), the About
// dialog, the settings dialog changing the key combination without a
// restart, starting hidden in the tray, and leaving through the tray menu.
// The driver is another process: it clicks the tray icon with SendInput
// and posts keys to the menu window, since another process cannot read a
// menu; each entry is known by what it opens.
//
//   vintra_e2e_tray.exe [path\to\Vintra.exe]   (default: beside the driver)
//
// Exit code 0 when every check passed.
#include "e2e/Keyboard.h"
#include "e2e/ProgramUi.h"
#include "e2e/Report.h"
#include "e2e/StoredSettings.h"
#include "e2e/TestWindow.h"
#include "e2e/TrayUi.h"
#include "e2e/Typing.h"
#include "e2e/VintraProcess.h"
#include "e2e/VintraWindows.h"

#include <string>
#include <utility>

namespace {

// The About dialog's line with the name and the version.
constexpr int kNameAndVersion = 1001;
// The page "Программа": the combination's radio buttons and the layout box.
constexpr int kWinButton = 1004;
constexpr int kAltButton = 1005;
constexpr int kRussianOnly = 1006;
constexpr int kTabControl = 1002;
constexpr int kAutostart = 1003;

// The tray menu's entries, by the number of [Down] presses that select each
// from no selection: the separator between "Настройки" and "Выход" is
// skipped, and a fourth press comes round to the first entry again.
constexpr int kAboutEntry = 1;
constexpr int kSettingsEntry = 2;
constexpr int kExitEntry = 3;
constexpr int kPastTheLastEntry = 4;

std::wstring vintraPath;

// What this Vintra.exe was seen to have, for the closing summary: a failure
// of every check that needs a piece is one missing piece, not many faults.
struct Seen {
    bool trayIcon = false;
    bool trayMenu = false;
    bool about = false;
    bool settings = false;
} seen;

void SummariseWhatWasMissing() {
    const std::pair<bool, const char*> pieces[] = {
        {seen.trayIcon, "an icon in the tray after \"Скрыть\""},
        {seen.trayMenu, "a tray menu on a right click (or the posted callback message)"},
        {seen.about, "the About dialog \"О программе...\""},
        {seen.settings, "the settings dialog \"Настройки\""},
    };
    std::string missing;
    for (const auto& [present, what] : pieces)
        if (!present) missing += std::string(missing.empty() ? "" : "; ") + what;
    if (!missing.empty()) Note("never seen in this Vintra.exe: " + missing);
}

template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= end) return false;
        ReceivedInput ignored;
        PumpMessages(50, ignored);
    }
}

// A text with its line breaks shown as \n, for one line of the report.
std::string OneLine(const std::wstring& text) {
    std::string line;
    for (char c : Narrow(text)) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

void Pause(DWORD milliseconds) {
    ReceivedInput ignored;
    PumpMessages(milliseconds, ignored);
}

// One run of Vintra.exe with its main window and tray icon as the driver
// knows them.
struct Session {
    VintraProcess vintra;
    TrayTarget tray;

    DWORD Id() const { return vintra.ProcessId(); }
    HWND MainWindow() const { return tray.owner; }
};

bool Launch(Session& session) {
    std::string error;
    if (session.vintra.Launch(vintraPath, error)) return true;
    Fail("starting Vintra.exe: " + error);
    return false;
}

// Not a first start (no agreement); everything else as a fresh account.
void PrepareAccount() {
    ForgetVintra();
    CreateSection(kMain);
}

bool EndsWith(Session& session, DWORD code, const std::string& story) {
    if (!session.vintra.WaitForExit(kExitMs)) {
        Fail(story + ": Vintra.exe is still running");
        Note("Vintra's windows: " + session.vintra.DescribeWindows());
        return false;
    }
    return Check(session.vintra.ExitCode() == code, story + ": Vintra.exe ends with exit code " +
                                                         std::to_string(code) + " (got " +
                                                         std::to_string(session.vintra.ExitCode()) + ")");
}

// Opens the tray menu and presses [Down] `downs` times and [Enter] (or only
// [Esc] when `downs` is 0); true when the menu opened and closed again.
bool ChooseFromTrayMenu(Session& session, int downs, const std::string& entry) {
    bool posted = false;
    HWND menu = OpenTrayMenu(session.tray, session.Id(), &posted);
    if (menu != nullptr && posted && session.tray.icon != nullptr)
        Note("the menu for \"" + entry + "\" came from the callback message: the real click's menu closed at once");
    seen.trayMenu = seen.trayMenu || menu != nullptr;
    if (menu == nullptr) {
        Fail("a right click on the tray icon (" + session.tray.How() + ") opens no popup menu, so \"" + entry +
             "\" cannot be chosen");
        Note("Vintra's windows: " + session.vintra.DescribeWindows());
        return false;
    }
    if (downs == 0) {
        PostMenuKeys(menu, {VK_ESCAPE});
    } else {
        for (int i = 0; i < downs; ++i) PostMenuKeys(menu, {VK_DOWN});
        PostMenuKeys(menu, {VK_RETURN});
    }
    if (!WaitUntilGone(menu, kAppearMs)) {
        Fail("the tray menu stays open after the keys for \"" + entry + "\"");
        PostMenuKeys(menu, {VK_ESCAPE, VK_ESCAPE});
        return false;
    }
    return true;
}

// Opens the tray menu and types one character into it, as a key typed in
// the menu reaches it; true when the menu opened and closed again.
bool TypeIntoTrayMenu(Session& session, WCHAR typed, const std::string& entry) {
    HWND menu = OpenTrayMenu(session.tray, session.Id());
    seen.trayMenu = seen.trayMenu || menu != nullptr;
    if (menu == nullptr) {
        Fail("no tray menu opened to type the letter of \"" + entry + "\" into");
        return false;
    }
    PostMessageW(menu, WM_CHAR, typed, 1);
    if (!WaitUntilGone(menu, kAppearMs)) {
        Fail("the tray menu stays open after the letter of \"" + entry + "\"");
        PostMenuKeys(menu, {VK_ESCAPE, VK_ESCAPE});
        return false;
    }
    return true;
}

// An entry's first letter picks it: the Russian letter, or the Latin one a
// US layout types on that key.
void EntriesByTheirLetters(Session& session) {
    if (TypeIntoTrayMenu(session, L'н', "Настройки")) {
        HWND settings = WaitForWindow(session.Id(), kDialogClass, kSettingsCaption, kAppearMs);
        if (Check(settings != nullptr, "typing \"н\" in the tray menu opens \"Настройки\"")) {
            ClickControl(settings, IDCANCEL);
            WaitUntilGone(settings, kAppearMs);
        }
    }
    if (TypeIntoTrayMenu(session, L'J', "О программе...")) {
        HWND about = WaitForWindow(session.Id(), kDialogClass, kAboutCaption, kAppearMs);
        if (Check(about != nullptr, "typing \"J\" (the key of \"О\" on a US layout) opens \"О программе...\"")) {
            ClickControl(about, IDOK);
            WaitUntilGone(about, kAppearMs);
        }
    }
}

std::string Downs(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += "[Down] ";
    return keys + "[Enter]";
}

bool StartWithMainWindow(Session& session) {
    if (!Launch(session)) return false;
    session.tray.owner = WaitForWindow(session.Id(), kDialogClass, kMainCaption, kAppearMs);
    if (!Check(session.tray.owner != nullptr, "Vintra shows its main window \"Vintra Light\"")) {
        Note("Vintra's windows: " + session.vintra.DescribeWindows());
        return false;
    }
    return true;
}

// "Скрыть" hides the window into the tray; a left click on the icon brings
// it back, in front.
void HideIntoTrayAndBack(Session& session) {
    HWND mainWindow = session.MainWindow();
    const std::vector<HWND> before = TrayIconWindows();
    ClickControl(mainWindow, kHide);
    Check(WaitUntilGone(mainWindow, kAppearMs) && IsWindow(mainWindow), "\"Скрыть\" hides the main window");
    session.tray.icon = WaitForNewTrayIcon(before, kAppearMs);
    seen.trayIcon = session.tray.icon != nullptr;
    if (Check(session.tray.icon != nullptr, "\"Скрыть\" puts an icon into the tray")) {
        const std::wstring tip = ReadableTrayTip(session.tray.icon);
        if (tip.empty())
            Note("the icon's tip cannot be read from another process");
        else
            Check(tip == L"Vintra\n1.0 ver.", "the icon's tip reads \"Vintra\", then \"1.0 ver.\" (got \"" +
                                                  OneLine(tip) + "\")");
    } else {
        Note("the tray: " + DescribeTrayIcons());
        Note("the stories go on with the tray's callback message posted to the main window");
    }
    ClickTray(session.tray, false);
    const bool shown = WaitFor([&] { return IsWindowVisible(mainWindow) && !IsIconic(mainWindow); }, kAppearMs);
    Check(shown, "a left click on the tray icon (" + session.tray.How() + ") shows the main window, restored");
    Check(WaitFor([&] { return GetForegroundWindow() == mainWindow; }, kAppearMs),
          "the restored main window is the foreground window");
    if (session.tray.icon != nullptr)
        Check(IsWindow(session.tray.icon) && IsWindowVisible(session.tray.icon),
              "the icon stays in the tray after the restore (\"KeepInTray\" is on)");
}

// Esc closes the menu with nothing happening.
void MenuClosedWithEscape(Session& session) {
    if (!ChooseFromTrayMenu(session, 0, "[Esc]")) return;
    Pass("[Esc] closes the tray menu");
    Pause(kAbsentMs);
    const bool nothingOpened = StaysAbsent(session.Id(), kDialogClass, kAboutCaption, 0) &&
                               StaysAbsent(session.Id(), kDialogClass, kSettingsCaption, 0) &&
                               StaysAbsent(session.Id(), kDialogClass, kConfirmCaption, 0);
    Check(nothingOpened && session.vintra.IsRunning(), "closing the tray menu with [Esc] opens nothing");
}

// The About dialog from the menu's first entry, with its name and version.
void AboutFromMenu(Session& session, int downs, const std::string& story) {
    if (!ChooseFromTrayMenu(session, downs, "О программе...")) return;
    HWND about = WaitForWindow(session.Id(), kDialogClass, kAboutCaption, kAppearMs);
    if (!Check(about != nullptr, story + " opens \"О программе...\"")) {
        Note("Vintra's windows: " + session.vintra.DescribeWindows());
        return;
    }
    seen.about = true;
    const std::wstring line = ControlText(about, kNameAndVersion);
    Check(line == L"Vintra, 1.0", "\"О программе...\" reads \"Vintra, 1.0\" (got \"" + Narrow(line) + "\")");
    ClickControl(about, IDOK);
    Check(WaitUntilGone(about, kAppearMs), "OK closes \"О программе...\"");
}

// The settings from the menu's second entry, closed with Cancel.
void SettingsFromMenu(Session& session) {
    if (!ChooseFromTrayMenu(session, kSettingsEntry, "Настройки")) return;
    HWND settings = WaitForWindow(session.Id(), kDialogClass, kSettingsCaption, kAppearMs);
    if (!Check(settings != nullptr, "tray menu " + Downs(kSettingsEntry) + " opens \"Настройки\"")) return;
    seen.settings = true;
    ClickControl(settings, IDCANCEL);
    Check(WaitUntilGone(settings, kAppearMs), "Cancel closes \"Настройки\"");
}

// The menu's "Выход" asks "Выйти?"; the answer decides.
bool ExitFromMenu(Session& session, bool confirm) {
    if (!ChooseFromTrayMenu(session, kExitEntry, "Выход")) return false;
    HWND box = WaitForWindow(session.Id(), kDialogClass, kConfirmCaption, kAppearMs);
    if (!Check(box != nullptr, "tray menu " + Downs(kExitEntry) + " (\"Выход\") asks for confirmation")) return false;
    Check(ControlText(box, 0xFFFF) == L"Выйти?", "the confirmation asks \"Выйти?\"");
    ClickControl(box, confirm ? IDOK : IDCANCEL);
    return WaitUntilGone(box, kAppearMs);
}

void TrayMenuEntries(Session& session) {
    MenuClosedWithEscape(session);
    AboutFromMenu(session, kAboutEntry, "tray menu " + Downs(kAboutEntry));
    SettingsFromMenu(session);
    if (ExitFromMenu(session, false))
        Check(session.vintra.IsRunning() && IsWindowVisible(session.MainWindow()),
              "\"Выйти?\" cancelled keeps the program running");
    AboutFromMenu(session, kPastTheLastEntry,
                  "tray menu " + Downs(kPastTheLastEntry) + " (past \"Выход\", round to the first entry)");
    EntriesByTheirLetters(session);
}

// The settings dialog opened with the main window's "Настройки..." and its
// page "Программа"; null when either is missing.
HWND OpenProgramPage(Session& session, HWND& settings, const std::string& story) {
    ClickControl(session.MainWindow(), kOpenSettings);
    settings = WaitForWindow(session.Id(), kDialogClass, kSettingsCaption, kAppearMs);
    if (!Check(settings != nullptr, story + ": \"Настройки...\" opens \"Настройки\"")) return nullptr;
    seen.settings = true;
    HWND page = ChildDialogWith(settings, kRussianOnly);
    if (!Check(page != nullptr && IsWindowVisible(page), story + ": the settings open on the page \"Программа\"")) {
        ClickControl(settings, IDCANCEL);
        return nullptr;
    }
    return page;
}

void CheckCombinations(bool altMode, const std::string& story) {
    TestWindow decoy(L"Vintra e2e: decoy");
    TestWindow target(L"Vintra e2e: target");
    if (!WakeFocusEvents(decoy, target)) return;
    struct Combination {
        std::initializer_list<WORD> keys;
        const char* name;
        bool inserts;
    };
    const Combination combinations[] = {
        {{VK_MENU, VK_SHIFT, '2'}, "[Alt]+[Shift]+[2]", altMode},
        {{VK_LWIN, VK_SHIFT, '2'}, "[Left Win]+[Shift]+[2]", !altMode},
    };
    for (const Combination& combination : combinations) {
        const ReceivedInput received = TypeCombination(combination.keys, decoy, target, combination.inserts);
        const bool ok = combination.inserts ? received.atCharacters == 1 : received.atCharacters == 0;
        if (!Check(ok, story + ": " + combination.name + (combination.inserts ? " gives '@'" : " gives no '@'")))
            Note("received: " + received.Describe());
    }
}

// "Кнопка [Alt]" with OK switches the combination at once; a second run
// with "Левая кнопка [Win]" and Cancel changes nothing.
void SettingsChangeTheCombination(Session& session) {
    HWND settings = nullptr;
    HWND page = OpenProgramPage(session, settings, "settings, first run");
    if (page == nullptr) return;
    Check(ButtonChecked(page, kWinButton) && !ButtonChecked(page, kAltButton),
          "\"Левая кнопка [Win]\" is set and \"Кнопка [Alt]\" clear");
    Check(ControlText(page, kAltButton) == L"Кнопка [Alt]", "the second radio button reads \"Кнопка [Alt]\"");
    ClickControl(page, kAltButton);
    Check(ButtonChecked(page, kAltButton) && !ButtonChecked(page, kWinButton), "a click sets \"Кнопка [Alt]\"");
    ClickControl(settings, IDOK);
    if (!Check(WaitUntilGone(settings, kAppearMs), "OK closes \"Настройки\"")) return;
    CheckCombinations(true, "after OK with \"Кнопка [Alt]\", no restart");

    page = OpenProgramPage(session, settings, "settings, second run");
    if (page == nullptr) return;
    Check(ButtonChecked(page, kAltButton) && !ButtonChecked(page, kWinButton),
          "the second run shows \"Кнопка [Alt]\" set");
    ClickControl(page, kWinButton);
    Check(ButtonChecked(page, kWinButton), "a click sets \"Левая кнопка [Win]\"");
    ClickControl(settings, IDCANCEL);
    if (!Check(WaitUntilGone(settings, kAppearMs), "Cancel closes \"Настройки\"")) return;
    CheckCombinations(true, "after Cancel with \"Левая кнопка [Win]\"");
}

// The box "start with Windows" on the page "Общие", set and then cleared,
// each time confirmed with OK: the Startup shortcut follows at once. The
// account was prepared without the shortcut, so the box starts clear.
void SettingsFollowTheStartupShortcut(Session& session) {
    Check(!StartupShortcutExists(), "no Startup shortcut before the settings change it");
    for (const bool wanted : {true, false}) {
        const std::string story = wanted ? "autostart set" : "autostart cleared again";
        ClickControl(session.MainWindow(), kOpenSettings);
        HWND settings = WaitForWindow(session.Id(), kDialogClass, kSettingsCaption, kAppearMs);
        if (!Check(settings != nullptr, story + ": \"Настройки...\" opens \"Настройки\"")) return;
        // The user picks the tab; the tab control tells the dialog.
        SendMessageW(GetDlgItem(settings, kTabControl), TCM_SETCURFOCUS, 1, 0);
        HWND page = ChildDialogWith(settings, kAutostart);
        if (!Check(page != nullptr && WaitFor([&] { return IsWindowVisible(page) != FALSE; }, kAppearMs),
                   story + ": the tab \"Общие\" shows its page")) {
            ClickControl(settings, IDCANCEL);
            return;
        }
        if (!Check(ButtonChecked(page, kAutostart) == !wanted, story + ": the box shows the state before")) {
            ClickControl(settings, IDCANCEL);
            return;
        }
        ClickControl(page, kAutostart);
        ClickControl(settings, IDOK);
        if (!Check(WaitUntilGone(settings, kAppearMs), story + ": OK closes \"Настройки\"")) return;
        Check(WaitFor([&] { return StartupShortcutExists() == wanted; }, kAppearMs),
              story + ": after OK the Startup shortcut " + (wanted ? "is there" : "is gone"));
    }
}

void ExitThroughTheMenu(Session& session, const std::string& story) {
    if (!ExitFromMenu(session, true)) {
        Note(story + ": Vintra's windows: " + session.vintra.DescribeWindows());
        return;
    }
    if (!EndsWith(session, 0, story + ": \"Выход\" confirmed")) return;
    if (session.tray.icon != nullptr)
        Check(WaitFor([&] { return !IsWindow(session.tray.icon); }, kAppearMs),
              story + ": the icon leaves the tray at exit");
}

void TrayStories() {
    PrepareAccount();
    Session session;
    if (!StartWithMainWindow(session)) return;
    HideIntoTrayAndBack(session);
    TrayMenuEntries(session);
    SettingsChangeTheCombination(session);
    SettingsFollowTheStartupShortcut(session);
    ExitThroughTheMenu(session, "tray stories");
    const auto hotKey2 = StoredText(kCommon, L"HotKey2");
    Check(hotKey2 && *hotKey2 == L"1", "at exit \"HotKey2\" is stored as 1 (got " +
                                           (hotKey2 ? "\"" + Narrow(*hotKey2) + "\"" : std::string("none")) + ")");
}

// A stored "StartMinimize" of 1, "MinimizeToTray" on as it starts: only the
// tray icon shows.
void StartsHiddenInTheTray() {
    PrepareAccount();
    StoreText(kCommon, L"StartMinimize", L"1");
    const std::vector<HWND> before = TrayIconWindows();
    const std::string trayBefore = DescribeTrayIcons();
    Session session;
    if (!Launch(session)) return;
    const bool created = WaitFor(
        [&] { return (session.tray.owner = FindProcessWindow(session.Id(), kDialogClass, kMainCaption)) != nullptr; },
        kAppearMs);
    if (!Check(created, "\"StartMinimize\" 1: Vintra creates its main window")) return;
    session.tray.icon = WaitForNewTrayIcon(before, kAppearMs);
    Pause(kAbsentMs);
    HWND mainWindow = session.MainWindow();
    Check(!IsWindowVisible(mainWindow), "\"StartMinimize\" 1: the main window starts hidden");
    if (!Check(session.tray.icon != nullptr, "\"StartMinimize\" 1: the program's icon is in the tray")) {
        Note("Vintra's windows: " + session.vintra.DescribeWindows());
        Note("the tray: " + DescribeTrayIcons() + "; before the start: " + trayBefore);
        session.tray.icon = WaitForNewTrayIcon(before, kAppearMs);
        Note(session.tray.icon != nullptr ? "the icon came late" : "10 s later still no icon");
    }
    ExitThroughTheMenu(session, "started hidden");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    vintraPath = argc > 1 ? argv[1] : VintraBesideDriver();
    // Seen with Wine 8 here: after the tray stories, a start hidden in the
    // tray showed no icon in about one run of three (the window hidden, Wine's
    // tray never made again), while started first it always showed one. The
    // program starts from a wiped account each time, so what differs is
    // Wine's desktop; the start runs first.
    StartsHiddenInTheTray();
    TrayStories();
    ReleaseModifiers();
    ForgetVintra();
    SummariseWhatWasMissing();
    return Finish();
}
