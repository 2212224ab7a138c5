#include "dialogs/ReadingPane.h"

namespace {

// The edit control's own procedure is kept in the edit's user data, which
// nothing else of the program uses.
WNDPROC OriginalProcedure(HWND edit) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_USERDATA));
}

LRESULT CALLBACK ReadingPaneProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = OriginalProcedure(edit);
    if (original == nullptr) return DefWindowProcW(edit, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        SetWindowLongPtrW(edit, GWLP_USERDATA, 0);
        return CallWindowProcW(original, edit, message, wParam, lParam);
    }
    const LRESULT result = CallWindowProcW(original, edit, message, wParam, lParam);
    // Without DLGC_HASSETSEL the dialog manager sends no EM_SETSEL when it
    // moves the focus here.
    if (message == WM_GETDLGCODE) return result & ~static_cast<LRESULT>(DLGC_HASSETSEL);
    return result;
}

}  // namespace

void MakeReadingPane(HWND edit) {
    if (edit == nullptr || OriginalProcedure(edit) != nullptr) return;
    const LONG_PTR original = GetWindowLongPtrW(edit, GWLP_WNDPROC);
    if (original == 0) return;
    SetWindowLongPtrW(edit, GWLP_USERDATA, original);
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReadingPaneProcedure));
}
