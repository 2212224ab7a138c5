#include "dialogs/DialogPlacement.h"

#include <algorithm>

void PlaceOnWorkArea(HWND dialog) {
    RECT workArea = {};
    RECT rect = {};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0) || !GetWindowRect(dialog, &rect)) return;
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    HWND owner = GetWindow(dialog, GW_OWNER);
    const bool ownerAway = owner == nullptr || !IsWindowVisible(owner) || IsIconic(owner);
    LONG left = rect.left;
    LONG top = rect.top;
    if (ownerAway) {
        left = workArea.left + (workArea.right - workArea.left - width) / 2;
        top = workArea.top + (workArea.bottom - workArea.top - height) / 2;
    }
    // Larger than the work area: its top-left corner stays on it.
    left = std::clamp(left, workArea.left, std::max(workArea.left, workArea.right - width));
    top = std::clamp(top, workArea.top, std::max(workArea.top, workArea.bottom - height));
    if (left != rect.left || top != rect.top)
        SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
