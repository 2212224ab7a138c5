// The release's installer and uninstaller on a real Win32 desktop (Wine), as
// a user and a packager meet them: silent installation, the files, the
// Start-menu shortcut and the uninstall entry; the installed program at its
// first start; installing again while a copy runs, at the agreement and
// hidden in the tray; the silent uninstallation with the program running.
//
//   vintra_e2e_installer.exe <setup.exe> <Vintra.exe of the release>
//
// Runs in a Wine prefix of its own (tools/test.sh): it installs into the
// account's real folders. Exit code 0 when every check passed.
#include "e2e/ProgramUi.h"
#include "e2e/Report.h"
#include "e2e/StoredSettings.h"
#include "e2e/VintraProcess.h"
#include "e2e/VintraWindows.h"

#include <tlhelp32.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kSetupMs = 120000;
// The uninstaller hands over to a copy of itself in the temporary folder and
// returns at once; that copy's work is awaited by its results.
constexpr DWORD kUninstallMs = 60000;

constexpr WCHAR kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vintra";
constexpr WCHAR kSettingsKey[] = L"Software\\Ostrelix\\Vintra";
constexpr WCHAR kFirmKey[] = L"Software\\Ostrelix";

std::wstring Folder(int csidl) {
    WCHAR path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

struct Layout {
    std::wstring folder = Folder(CSIDL_LOCAL_APPDATA) + L"\\Programs\\Vintra";
    std::wstring exe = folder + L"\\Vintra.exe";
    std::wstring uninstaller = folder + L"\\Uninstall.exe";
    std::wstring menuShortcut = Folder(CSIDL_PROGRAMS) + L"\\Vintra Light.lnk";
};

std::optional<std::vector<char>> ReadFileBytes(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::vector<char>> bytes;
    LARGE_INTEGER size = {};
    if (GetFileSizeEx(file, &size) && size.QuadPart < (64 << 20)) {
        std::vector<char> data(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        if (data.empty() || (ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &read, nullptr) &&
                             read == data.size()))
            bytes = std::move(data);
    }
    CloseHandle(file);
    return bytes;
}

bool WriteFileBytes(const std::wstring& path, const std::vector<char>& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

// A file in the driver's own folder, where the build puts the drivers.
std::wstring BesideDriver(const std::wstring& name) {
    WCHAR path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path, length);
    const std::size_t slash = text.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : text.substr(0, slash + 1)) + name;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Runs a program with arguments and waits for it; its exit code, or nothing
// when it could not start or did not end in time.
std::optional<DWORD> RunAndWait(const std::wstring& program, const std::wstring& arguments, DWORD milliseconds) {
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return std::nullopt;
    CloseHandle(info.hThread);
    std::optional<DWORD> code;
    DWORD exitCode = 0;
    if (WaitForSingleObject(info.hProcess, milliseconds) == WAIT_OBJECT_0 && GetExitCodeProcess(info.hProcess, &exitCode))
        code = exitCode;
    CloseHandle(info.hProcess);
    return code;
}

std::optional<std::wstring> RegistryText(HKEY root, LPCWSTR key, LPCWSTR name) {
    WCHAR buffer[1024] = {};
    DWORD size = sizeof(buffer);
    if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS) return std::nullopt;
    return std::wstring(buffer);
}

std::optional<DWORD> RegistryNumber(HKEY root, LPCWSTR key, LPCWSTR name) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(root, key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) return std::nullopt;
    return value;
}

bool KeyExists(HKEY root, LPCWSTR key, REGSAM view = 0) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key, 0, KEY_READ | view, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

// The target of a shell link, empty when it cannot be read.
std::wstring ShortcutTarget(const std::wstring& path) {
    std::wstring target;
    if (FAILED(CoInitialize(nullptr))) return target;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            WCHAR buffer[MAX_PATH] = {};
            if (SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
                SUCCEEDED(link->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH)))
                target = buffer;
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return target;
}

// The processes that run this file now.
std::vector<DWORD> ProcessesRunning(const std::wstring& path) {
    std::vector<DWORD> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return found;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (process == nullptr) continue;
        WCHAR image[MAX_PATH * 4] = {};
        DWORD length = static_cast<DWORD>(std::size(image));
        if (QueryFullProcessImageNameW(process, 0, image, &length) &&
            CompareStringOrdinal(image, static_cast<int>(length), path.c_str(), -1, TRUE) == CSTR_EQUAL)
            found.push_back(entry.th32ProcessID);
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    return found;
}

void EndProcess(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) return;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
}

bool SameText(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::string Shown(const std::optional<std::wstring>& value) {
    return value ? "\"" + Narrow(*value) + "\"" : "(none)";
}

template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds) {
    const DWORD begin = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - begin > milliseconds) return false;
        Sleep(100);
    }
    return true;
}

class InstallerStories {
public:
    InstallerStories(std::wstring setup, std::vector<char> release) : setup_(std::move(setup)), release_(std::move(release)) {}

    void SilentInstallation();
    void FirstStartOfTheInstalledProgram();
    void InstallingAgainOverTheAgreement();
    void InstallingAgainOverACopyInTheTray();
    void InstallingAgainOverAStubbornCopy();
    void UninstallingStopsWhileTheProgramStays();
    void UninstallingWhileItRuns();
    void UninstallingKeepsAnotherProgramOfTheFirm();

private:
    bool Install(const std::string& when);
    bool InstalledIsTheRelease() const { return ReadFileBytes(layout_.exe) == release_; }
    // The installed file made to differ from the release's (bytes after the
    // image do not stop it running), so that only a real replacement makes
    // it equal again.
    bool MakeInstalledDiffer();
    bool StartInstalled(const char* window);
    void UninstallSilently();
    // After an installation over a running copy: exactly one copy of the
    // installed file runs, started again by the installer; it is ended for
    // the next story. Its process id, 0 when the check failed.
    DWORD CheckStartedAgain();
    void CheckNoneRuns(const std::string& when);

    Layout layout_;
    std::wstring setup_;
    std::vector<char> release_;
    VintraProcess vintra_;
};

bool InstallerStories::Install(const std::string& when) {
    const std::optional<DWORD> code = RunAndWait(setup_, L"/S", kSetupMs);
    return Check(code == DWORD{0}, "the installer /S " + when + " ends with 0 (" +
                                       (code ? std::to_string(*code) : std::string("did not end")) + ")");
}

bool InstallerStories::MakeInstalledDiffer() {
    std::vector<char> differing = release_;
    differing.insert(differing.end(), 4096, '\x5A');
    return Check(WriteFileBytes(layout_.exe, differing) && !InstalledIsTheRelease(),
                 "the installed Vintra.exe replaced by a copy that differs");
}

bool InstallerStories::StartInstalled(const char* window) {
    std::string error;
    const bool launched = vintra_.Launch(layout_.exe, error);
    if (!Check(launched, "the installed Vintra.exe starts " + error)) return false;
    if (std::string(window) == "agreement")
        return Check(WaitForWindow(vintra_.ProcessId(), kDialogClass, kAgreementCaption, kAppearMs) != nullptr,
                     "the installed program shows its agreement (\"Dialog\")");
    // Shown, or in the tray where it was when it last quit.
    return Check(WaitUntil([&] { return FindProcessWindow(vintra_.ProcessId(), kDialogClass, kMainCaption) != nullptr; },
                           kAppearMs),
                 "the installed program runs with its main window");
}

DWORD InstallerStories::CheckStartedAgain() {
    std::vector<DWORD> running;
    WaitUntil([&] { return (running = ProcessesRunning(layout_.exe)).size() == 1; }, kAppearMs);
    if (!Check(running.size() == 1, "exactly one Vintra.exe runs again from " + Narrow(layout_.exe) + " (" +
                                        std::to_string(running.size()) + " run)"))
        return 0;
    Check(WaitUntil([&] { return FindProcessWindow(running[0], kDialogClass, kMainCaption) != nullptr ||
                                 FindProcessWindow(running[0], kDialogClass, kAgreementCaption) != nullptr; },
                    kAppearMs),
          "it has come up");
    return running[0];
}

void InstallerStories::CheckNoneRuns(const std::string& when) {
    Sleep(kAbsentMs);
    Check(ProcessesRunning(layout_.exe).empty(), "no Vintra.exe runs " + when);
}

void InstallerStories::SilentInstallation() {
    Note("-- a silent installation into a fresh account");
    if (!Install("into a fresh account")) return;
    CheckNoneRuns("after an installation with none running");
    Check(InstalledIsTheRelease(), "Vintra.exe in %LOCALAPPDATA%\\Programs\\Vintra is the release's, byte for byte");
    Check(Exists(layout_.uninstaller), "Uninstall.exe beside it");
    const std::wstring target = ShortcutTarget(layout_.menuShortcut);
    Check(SameText(target, layout_.exe), "the Start-menu shortcut \"Vintra Light\" starts " + Narrow(layout_.exe) +
                                              " (it starts \"" + Narrow(target) + "\")");

    struct Expected {
        LPCWSTR name;
        std::wstring value;
    };
    const Expected texts[] = {
        {L"DisplayName", L"Vintra Light"},
        {L"DisplayVersion", VINTRA_RELEASE_VERSION},
        {L"Publisher", L"Ostrelix"},
        {L"DisplayIcon", layout_.exe + L",0"},
        {L"InstallLocation", layout_.folder},
        {L"UninstallString", L"\"" + layout_.uninstaller + L"\""},
        {L"QuietUninstallString", L"\"" + layout_.uninstaller + L"\" /S"},
    };
    for (const Expected& expected : texts) {
        const auto value = RegistryText(HKEY_CURRENT_USER, kUninstallKey, expected.name);
        Check(value == expected.value, "the uninstall entry's " + Narrow(expected.name) + " is " +
                                           Shown(expected.value) + " (it is " + Shown(value) + ")");
    }
    for (LPCWSTR flag : {L"NoModify", L"NoRepair"})
        Check(RegistryNumber(HKEY_CURRENT_USER, kUninstallKey, flag) == DWORD{1},
              "the uninstall entry's " + Narrow(flag) + " is 1");
    // The folder's size in KB, as the list of programs shows it.
    const auto uninstaller = ReadFileBytes(layout_.uninstaller);
    const std::size_t bytes = release_.size() + (uninstaller ? uninstaller->size() : 0);
    const auto size = RegistryNumber(HKEY_CURRENT_USER, kUninstallKey, L"EstimatedSize");
    Check(size && *size >= bytes / 1024 && *size <= bytes / 1024 + 2,
          "EstimatedSize is the installed files' " + std::to_string(bytes / 1024) + " KB (it is " +
              (size ? std::to_string(*size) : std::string("missing")) + ")");
    Check(!KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey, KEY_WOW64_64KEY) &&
              !KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey, KEY_WOW64_32KEY),
          "nothing written for all users");
    Check(!KeyExists(HKEY_CURRENT_USER, kSettingsKey), "no settings before the program's first start");
}

void InstallerStories::FirstStartOfTheInstalledProgram() {
    Note("-- the installed program's first start");
    if (!StartInstalled("agreement")) return;
    Check(StartupShortcutExists(), "the program made its Startup shortcut Vintra.lnk");
    vintra_.Stop();
}

void InstallerStories::InstallingAgainOverTheAgreement() {
    Note("-- installing again while a copy waits at the agreement");
    if (!MakeInstalledDiffer() || !StartInstalled("agreement")) return;
    if (!Install("over a copy at the agreement")) return;
    Check(vintra_.WaitForExit(0) && vintra_.ExitCode() == 0,
          "the copy has ended, as after a declined agreement (exit code " + std::to_string(vintra_.ExitCode()) + ")");
    Check(InstalledIsTheRelease(), "the installed Vintra.exe was replaced by the release's");
    // Started again, it is still at its first start.
    if (const DWORD again = CheckStartedAgain()) {
        Check(WaitForWindow(again, kDialogClass, kAgreementCaption, kAppearMs) != nullptr,
              "the copy started again shows the agreement: its first start was never done");
        EndProcess(again);
    }
    Check(!SectionExists(kMain), "the first start stays undone: nothing stored");
}

void InstallerStories::InstallingAgainOverACopyInTheTray() {
    Note("-- installing again while a copy is hidden in the tray");
    if (!MakeInstalledDiffer() || !StartInstalled("agreement")) return;
    HWND agreement = FindProcessWindow(vintra_.ProcessId(), kDialogClass, kAgreementCaption);
    ClickControl(agreement, kAcceptBox);
    ClickControl(agreement, IDOK);
    HWND main = WaitForWindow(vintra_.ProcessId(), kDialogClass, kMainCaption, kAppearMs);
    if (!Check(main != nullptr, "accepted: the main window")) return;
    ClickControl(main, kHide);
    Check(WaitUntil([&] { return !IsWindowVisible(main); }, kAppearMs), "\"Скрыть\" hides it into the tray");
    Check(!SectionExists(kMain), "nothing stored yet while it runs for the first time");

    if (!Install("over a copy in the tray")) return;
    Check(vintra_.WaitForExit(0) && vintra_.ExitCode() == 0,
          "the copy has ended normally (exit code " + std::to_string(vintra_.ExitCode()) + ")");
    Check(InstalledIsTheRelease(), "the installed Vintra.exe was replaced by the release's");
    // What an exit stores, as the lifecycle test reads it.
    Check(StoredBytes(kMain, L"plmnt").has_value(), "its window placement was saved");
    Check(StoredText(kCommon, L"ConfirmExit") == L"1" && StoredText(kCommon, L"StartMinimize") == L"2",
          "its options were saved");
    Check(StoredText(L"Profiles", L"Profile") == L"Default", "its profile was saved");
    if (const DWORD again = CheckStartedAgain()) {
        Check(InstalledIsTheRelease(), "it runs the new file");
        Check(StaysAbsent(again, kDialogClass, kAgreementCaption, kAbsentMs),
              "it shows no agreement: the settings were kept");
        Check(FindProcessWindow(again, kDialogClass, kMainCaption) != nullptr, "it has its main window");
        EndProcess(again);
    }
}

// A copy that refuses the session end and ignores it outlives the helper's
// wait, and is ended by force: the installation still goes through.
void InstallerStories::InstallingAgainOverAStubbornCopy() {
    Note("-- installing again over a copy that will not end with the session");
    const auto stubborn = ReadFileBytes(BesideDriver(L"vintra_e2e_stubborn.exe"));
    if (!Check(stubborn && WriteFileBytes(layout_.exe, *stubborn), "a stubborn program in Vintra.exe's place"))
        return;
    std::string error;
    if (!Check(vintra_.Launch(layout_.exe, error), "the stubborn copy starts " + error)) return;
    // Hidden, as a copy in the tray: the helper looks at hidden windows too.
    Check(WaitUntil([&] {
              return FindProcessWindow(vintra_.ProcessId(), L"VintraE2eStubborn", L"Vintra e2e: stubborn") != nullptr;
          }, kAppearMs),
          "its window is up");
    if (!Install("over the stubborn copy")) return;
    Check(vintra_.WaitForExit(0) && vintra_.ExitCode() == 1,
          "the stubborn copy was terminated (exit code " + std::to_string(vintra_.ExitCode()) + ")");
    Check(InstalledIsTheRelease(), "the installed Vintra.exe was replaced by the release's");
    if (const DWORD again = CheckStartedAgain()) EndProcess(again);
}

// Vintra.exe that cannot be removed (here: held open without delete sharing)
// stops the uninstaller before it removes anything, with exit code 2. It runs
// in place (_?=) so that its own exit code is the one seen.
void InstallerStories::UninstallingStopsWhileTheProgramStays() {
    Note("-- the uninstallation while Vintra.exe cannot be removed");
    if (!Check(CreateSection(kMain), "settings stored")) return;
    HANDLE held = CreateFileW(layout_.exe.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!Check(held != INVALID_HANDLE_VALUE, "Vintra.exe held open without delete sharing")) return;
    const std::optional<DWORD> code = RunAndWait(layout_.uninstaller, L"/S _?=" + layout_.folder, kSetupMs);
    CloseHandle(held);
    Check(code == DWORD{2}, "Uninstall.exe /S stops with exit code 2 (" +
                                (code ? std::to_string(*code) : std::string("did not end")) + ")");
    for (const std::wstring& path : {layout_.exe, layout_.uninstaller, layout_.menuShortcut})
        Check(Exists(path), Narrow(path) + " stays");
    Check(KeyExists(HKEY_CURRENT_USER, kSettingsKey), "the settings stay");
    Check(KeyExists(HKEY_CURRENT_USER, kUninstallKey), "the uninstall entry stays");
}

void InstallerStories::UninstallSilently() {
    const std::optional<DWORD> code = RunAndWait(layout_.uninstaller, L"/S", kSetupMs);
    Check(code == DWORD{0}, "Uninstall.exe /S ends with 0");
    // The entry goes last.
    Check(WaitUntil([] { return !KeyExists(HKEY_CURRENT_USER, kUninstallKey); }, kUninstallMs),
          "the uninstall entry is gone");
}

void InstallerStories::UninstallingWhileItRuns() {
    Note("-- the silent uninstallation while the program runs");
    if (!StartInstalled("main window")) return;
    UninstallSilently();
    Check(vintra_.WaitForExit(0) && vintra_.ExitCode() == 0,
          "the running copy has ended normally (exit code " + std::to_string(vintra_.ExitCode()) + ")");
    CheckNoneRuns("after the uninstallation: the uninstaller starts nothing");
    for (const std::wstring& path : {layout_.exe, layout_.uninstaller, layout_.folder, layout_.menuShortcut,
                                     StartupShortcutPath()})
        Check(!Exists(path), Narrow(path) + " is gone");
    Check(!KeyExists(HKEY_CURRENT_USER, kSettingsKey), "the settings key Software\\Ostrelix\\Vintra is gone");
    Check(!KeyExists(HKEY_CURRENT_USER, kFirmKey), "Software\\Ostrelix, left empty, is gone");
}

void InstallerStories::UninstallingKeepsAnotherProgramOfTheFirm() {
    Note("-- uninstalling beside another program of the firm");
    if (!Install("again")) return;
    CheckNoneRuns("after an installation with none running");
    HKEY other = nullptr;
    const bool made = RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Ostrelix\\Other", 0, nullptr, 0, KEY_WRITE,
                                      nullptr, &other, nullptr) == ERROR_SUCCESS;
    if (other != nullptr) RegCloseKey(other);
    if (!Check(made && CreateSection(kMain), "settings of Vintra and of another program under Software\\Ostrelix"))
        return;
    UninstallSilently();
    Check(!KeyExists(HKEY_CURRENT_USER, kSettingsKey), "Vintra's settings are gone");
    Check(KeyExists(HKEY_CURRENT_USER, L"Software\\Ostrelix\\Other"), "the other program's key stays");
    Check(!Exists(layout_.folder), "the program's folder is gone");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        Fail("usage: vintra_e2e_installer.exe <setup.exe> <Vintra.exe of the release>");
        return Finish();
    }
    const auto release = ReadFileBytes(argv[2]);
    if (!Check(release && !release->empty(), "the release's Vintra.exe is readable: " + Narrow(argv[2])))
        return Finish();
    if (!Check(Exists(argv[1]), "the installer is there: " + Narrow(argv[1]))) return Finish();

    InstallerStories stories(argv[1], *release);
    stories.SilentInstallation();
    stories.FirstStartOfTheInstalledProgram();
    stories.InstallingAgainOverTheAgreement();
    stories.InstallingAgainOverACopyInTheTray();
    stories.InstallingAgainOverAStubbornCopy();
    stories.UninstallingStopsWhileTheProgramStays();
    stories.UninstallingWhileItRuns();
    stories.UninstallingKeepsAnotherProgramOfTheFirm();
    return Finish();
}
