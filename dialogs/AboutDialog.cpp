#include "dialogs/AboutDialog.h"

#include "dialogs/DialogPlacement.h"
#include "dialogs/VersionInfo.h"
#include "dialogs/WindowIcons.h"
#include "res/resource.h"

namespace {

// wsprintfW writes at most 1024 characters, terminator included, so a line
// never needs more room than this whatever the names hold.
constexpr int kLineLength = 1024;
constexpr DWORD kPathLength = 260;

LPCWSTR TextOrEmpty(const WString& text) {
    return text.Buffer() != nullptr ? text.Buffer() : TEXT("");
}

}  // namespace

INT_PTR AboutDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaptionIcons(window, IDI_PROGRAM, CaptionIcons::Small);

    // The version shown is the one the file itself carries, as the tray
    // icon's tip shows it.
    WCHAR path[kPathLength] = {};
    const DWORD length = GetModuleFileNameW(GetModuleHandleW(nullptr), path, kPathLength);
    // A path cut at the buffer's end is not terminated on every system, and
    // is not the file anyway.
    LPCWSTR version = length > 0 && length < kPathLength ? ReadVersionString(path, kVersionFileVersion) : TEXT("");

    WCHAR line[kLineLength];
    wsprintfW(line, TEXT("%s, %s"), TextOrEmpty(appName), version);
    SetDlgItemTextW(window, versionControl, line);
    wsprintfW(line, TEXT("© %s. Все права сохранены."), TextOrEmpty(firmName));
    SetDlgItemTextW(window, copyrightControl, line);
    PlaceOnWorkArea(window);
    return 1;
}

void AboutDialog::OnDestroy() {
    DestroyCaptionIcons(window);
    Dialog::OnDestroy();
}
