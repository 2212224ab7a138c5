// Ends every running copy of a program before the installer replaces its
// file or the uninstaller removes it, the way the system's restart manager
// closes an application for an installer: each top-level window of the copy,
// hidden ones included, is asked WM_QUERYENDSESSION and told WM_ENDSESSION
// with ENDSESSION_CLOSEAPP, and Vintra then quits as at a logoff, saving its
// settings (or, at the first start's agreement, ends as if it was declined).
// A copy still running after that is terminated, as a last resort.
//
//   CloseRunning.exe "C:\path\to\Vintra.exe"
//
// Copies are found by their program file, not by a window title: a copy may
// sit at the agreement or hidden in the tray. The file is compared by its
// final path (junctions, SUBST drives and short names resolved), and every
// copy this user can see counts, also one this helper may not end (an
// elevated one). Exit codes:
//   0  no copy was running;
//   3  copies ran and all have ended, each with the same rights as this
//      helper (elevated or not), so the installer may start the new file
//      again with its own;
//   4  copies ran and all have ended, one of them with other rights, or
//      rights this helper could not read: nothing should be started;
//   1  a copy still runs;
//   2  the path is missing.
// Never installed: the installer and the uninstaller carry it and run it
// from their temporary folder.
#include <windows.h>
#include <tlhelp32.h>

#include <utility>
#include <vector>

namespace {

// Each message may take this long to be answered before the copy counts
// as hung.
constexpr UINT kAnswerMs = 5000;
// Time for a copy to save its settings and exit after WM_ENDSESSION.
constexpr DWORD kQuitMs = 10000;
constexpr DWORD kTerminatedMs = 5000;

constexpr int kNoneRan = 0;
constexpr int kCopyLeft = 1;
constexpr int kWrongUse = 2;
constexpr int kEndedWithTheseRights = 3;
constexpr int kEndedWithOtherRights = 4;

// A kernel handle closed with its owner; movable, not copyable.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = other.release();
        }
        return *this;
    }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    HANDLE release() {
        HANDLE handle = handle_;
        handle_ = nullptr;
        return handle;
    }
    void reset() {
        if (handle_ != nullptr) CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

struct RunningCopy {
    DWORD processId = 0;
    UniqueHandle process;
};

// The full, long form of a path, so that "C:\Users\..." and a relative or
// short form of the same file compare equal. Empty when it cannot be made.
std::vector<WCHAR> CanonicalPath(LPCWSTR path) {
    std::vector<WCHAR> full(MAX_PATH);
    DWORD length = GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length + 1);
        length = GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size()) return {};
    // Short names (PROGRA~1) become long ones; a file that is gone keeps the
    // full form.
    std::vector<WCHAR> longForm(MAX_PATH);
    DWORD longLength = GetLongPathNameW(full.data(), longForm.data(), static_cast<DWORD>(longForm.size()));
    if (longLength >= longForm.size()) {
        longForm.resize(longLength + 1);
        longLength = GetLongPathNameW(full.data(), longForm.data(), static_cast<DWORD>(longForm.size()));
    }
    if (longLength == 0 || longLength >= longForm.size()) return full;
    return longForm;
}

// The path the file system resolves the file to, through junctions,
// symbolic links and SUBST drives; the canonical form when the file cannot
// be opened (it is gone, say).
std::vector<WCHAR> FinalPath(LPCWSTR path) {
    UniqueHandle file(CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return CanonicalPath(path);
    std::vector<WCHAR> final(MAX_PATH);
    DWORD length = GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= final.size()) return CanonicalPath(path);
    return final;
}

// File names compare without regard to case, as the file system does.
bool SamePath(const std::vector<WCHAR>& a, const std::vector<WCHAR>& b) {
    return !a.empty() && !b.empty() && CompareStringOrdinal(a.data(), -1, b.data(), -1, TRUE) == CSTR_EQUAL;
}

bool RunsFile(HANDLE process, const std::vector<WCHAR>& program) {
    std::vector<WCHAR> image(32768);
    DWORD length = static_cast<DWORD>(image.size());
    if (!QueryFullProcessImageNameW(process, 0, image.data(), &length)) return false;
    return SamePath(program, FinalPath(image.data()));
}

// Every process of this user that runs `program`, except this one.
std::vector<RunningCopy> FindRunningCopies(const std::vector<WCHAR>& program) {
    std::vector<RunningCopy> copies;
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return copies;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        if (entry.th32ProcessID == 0 || entry.th32ProcessID == GetCurrentProcessId()) continue;
        // The least rights that tell which file a process runs: an elevated
        // copy, which this helper may not end, is found too and counts as
        // left. A process that cannot be opened even so (another user's, a
        // protected one) does not run in this session's way.
        UniqueHandle process(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ProcessID));
        if (!process || !RunsFile(process.get(), program)) continue;
        RunningCopy copy;
        copy.processId = entry.th32ProcessID;
        copy.process = std::move(process);
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Whether the process runs elevated; -1 when its token cannot be read.
int Elevation(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return -1;
    UniqueHandle owned(token);
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    if (!GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size)) return -1;
    return elevation.TokenIsElevated != 0 ? 1 : 0;
}

struct WindowSearch {
    DWORD processId = 0;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindowOfProcess(HWND window, LPARAM searchAddress) {
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(searchAddress);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId) search.windows.push_back(window);
    return TRUE;
}

// Shown or hidden: a copy in the tray or at its agreement has no visible
// main window.
std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    WindowSearch search;
    search.processId = processId;
    EnumWindows(CollectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

void AskToEnd(HWND window, UINT message, WPARAM wParam) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, message, wParam, static_cast<LPARAM>(ENDSESSION_CLOSEAPP), SMTO_ABORTIFHUNG,
                        kAnswerMs, &answer);
}

// The session-end messages, then a wait; termination only if the copy
// outlives both. An answer of FALSE to the question does not keep the copy:
// the installer cannot go on with it running.
void EndCopy(const RunningCopy& copy) {
    const std::vector<HWND> windows = TopLevelWindowsOf(copy.processId);
    for (HWND window : windows)
        if (IsWindow(window)) AskToEnd(window, WM_QUERYENDSESSION, 0);
    for (HWND window : windows)
        if (IsWindow(window)) AskToEnd(window, WM_ENDSESSION, TRUE);
    if (WaitForSingleObject(copy.process.get(), kQuitMs) == WAIT_OBJECT_0) return;
    // Refused for a copy of higher rights: it stays, and the exit code says so.
    UniqueHandle terminable(OpenProcess(PROCESS_TERMINATE, FALSE, copy.processId));
    if (terminable && TerminateProcess(terminable.get(), 1))
        WaitForSingleObject(copy.process.get(), kTerminatedMs);
}

// The program's path: the one argument, or null.
std::vector<WCHAR> ProgramArgument() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) return {};
    std::vector<WCHAR> program;
    if (count == 2 && arguments[1][0] != L'\0') program = CanonicalPath(arguments[1]);
    LocalFree(arguments);
    return program;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    std::vector<WCHAR> program = ProgramArgument();
    if (program.empty()) return kWrongUse;
    program = FinalPath(program.data());
    const std::vector<RunningCopy> copies = FindRunningCopies(program);
    if (copies.empty()) return kNoneRan;
    // A copy started again by the installer gets the installer's rights,
    // which are this helper's: only right when they are what the user ran.
    const int ownElevation = Elevation(GetCurrentProcess());
    bool sameRights = ownElevation >= 0;
    for (const RunningCopy& copy : copies) {
        if (Elevation(copy.process.get()) != ownElevation) sameRights = false;
        EndCopy(copy);
    }
    if (!FindRunningCopies(program).empty()) return kCopyLeft;
    return sameRights ? kEndedWithTheseRights : kEndedWithOtherRights;
}
