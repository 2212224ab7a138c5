#include "dialogs/AgreementDialog.h"

#include "dialogs/ReadingPane.h"
#include "dialogs/WindowIcons.h"

namespace {

const int programIcon = 102;

}  // namespace

INT_PTR AgreementDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENDSESSION) {
        // The user never answered: the program goes as after a refusal,
        // having stored nothing, before the system ends the process (or,
        // for an installer closing it, instead of being ended).
        if (wParam != FALSE) EndDialog(window, IDCANCEL);
        SetWindowLongPtrW(window, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    return Dialog::Dispatch(message, wParam, lParam);
}

INT_PTR AgreementDialog::OnInitDialog() {
    // The dialog window is not known to the bindings until AttachAll.
    bindings.Add(nullptr, &agreementText, textControl);
    bindings.Add(nullptr, &accepted, acceptControl);
    Dialog::OnInitDialog();
    bindings.AttachAll(window);

    agreementText.SetValue(BuildText(appName, firmName));
    agreementText.Refresh();
    // The terms come first in the tab order and take the focus when the
    // dialog opens, at their first line.
    MakeReadingPane(GetDlgItem(window, textControl));

    SetCaptionIcons(window, programIcon, CaptionIcons::SmallAndBig);
    return 1;
}

INT_PTR AgreementDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND ok = GetDlgItem(window, IDOK);
    // An OK while the box is clear (another program can send one) leaves the
    // dialog open, so the bindings must stay attached: the user may still
    // tick the box and accept.
    if (LOWORD(wParam) == IDOK && IsDlgButtonChecked(window, acceptControl) != BST_CHECKED) {
        EnableWindow(ok, FALSE);
        return 0;
    }
    bindings.DispatchCommand(window, wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDOK:
        EndDialog(window, IDOK);
        break;
    case acceptControl:
        EnableWindow(ok, accepted.GetValue() ? TRUE : FALSE);
        break;
    default:
        break;
    }
    return Dialog::OnCommand(wParam, lParam);
}

void AgreementDialog::OnDestroy() {
    DestroyCaptionIcons(window);
    Dialog::OnDestroy();
}
