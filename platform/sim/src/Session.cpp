// The end of the user's session (a logoff): the program's windows are asked
// and told, then its process is ended the way the system ends it, without a
// WM_DESTROY or any other message.
#include "State.h"
#include "StorageState.h"

#include "simdesk/Desktop.h"

#include <vector>

namespace simdesk::detail {

bool ProcessAlive() {
    return !State().programEnded;
}

}  // namespace simdesk::detail

namespace simdesk {

using namespace detail;

bool EndSession(bool anotherProgramRefuses) {
    const std::vector<HWND> windows = ProgramTopLevelWindows();
    const LPARAM reason = static_cast<LPARAM>(ENDSESSION_LOGOFF);
    bool agreed = !anotherProgramRefuses;
    for (HWND window : windows) {
        if (!agreed) break;
        if (IsWindow(window) && SendMessageW(window, WM_QUERYENDSESSION, 0, reason) == FALSE) agreed = false;
    }
    for (HWND window : windows) {
        if (IsWindow(window)) SendMessageW(window, WM_ENDSESSION, agreed ? TRUE : FALSE, reason);
    }
    if (agreed) State().programEnded = true;
    return agreed;
}

bool ProgramProcessEnded() {
    return State().programEnded;
}

}  // namespace simdesk
