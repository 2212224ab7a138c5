// The font of a built-in control ("WM_SETFONT", "WM_GETFONT",
// learn.microsoft.com/windows/win32/winmsg/wm-setfont): the control draws its
// text with the font it was last given and hands it back; the caller keeps
// owning it. Text is never drawn with it here, so keeping it is all there is.
#include "WindowManager.h"

using namespace simdesk::detail;

namespace simdesk::detail {

bool ControlFontMessage(HWND control, UINT message, WPARAM wParam, LRESULT& result) {
    if (message != WM_SETFONT && message != WM_GETFONT) return false;
    Window* window = FindWindow(control);
    result = 0;
    if (window == nullptr) return true;
    if (message == WM_SETFONT) window->controlFont = reinterpret_cast<HFONT>(wParam);
    else result = reinterpret_cast<LRESULT>(window->controlFont);
    return true;
}

}  // namespace simdesk::detail
