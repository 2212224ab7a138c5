#include "dialogs/WindowIcons.h"

#include "dialogs/ProgramModule.h"

#include <cstdint>

UniqueIcon LoadProgramIcon(int iconId, int size) {
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(ProgramModule(), MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

namespace {

// The icon group and kinds a window was given, kept on the window itself:
// the group in the low word, the CaptionIcons value in the high word.
const WCHAR kCaptionIconsProperty[] = TEXT("VintraCaptionIcons");

void LoadCaptionIcons(HWND window, int iconId, CaptionIcons which) {
    SetWindowIcon(window, ICON_SMALL, LoadProgramIcon(iconId, WindowIconSize(window, ICON_SMALL)));
    if (which == CaptionIcons::SmallAndBig) {
        SetWindowIcon(window, ICON_BIG, LoadProgramIcon(iconId, WindowIconSize(window, ICON_BIG)));
    }
}

}  // namespace

int WindowIconSize(HWND window, WPARAM kind) {
    UINT dpi = GetDpiForWindow(window);
    if (dpi == 0) dpi = GetDpiForSystem();
    return GetSystemMetricsForDpi(kind == ICON_BIG ? SM_CXICON : SM_CXSMICON, dpi);
}

void SetCaptionIcons(HWND window, int iconId, CaptionIcons which) {
    const auto remembered = static_cast<std::uintptr_t>(MAKELONG(iconId, static_cast<WORD>(which)));
    SetPropW(window, kCaptionIconsProperty, reinterpret_cast<HANDLE>(remembered));
    LoadCaptionIcons(window, iconId, which);
}

void ResizeCaptionIcons(HWND window) {
    const auto remembered = reinterpret_cast<std::uintptr_t>(GetPropW(window, kCaptionIconsProperty));
    if (remembered == 0) return;
    LoadCaptionIcons(window, LOWORD(remembered), static_cast<CaptionIcons>(HIWORD(remembered)));
}

void DestroyCaptionIcons(HWND window) {
    RemovePropW(window, kCaptionIconsProperty);
    DestroyWindowIcon(window, ICON_SMALL);
    DestroyWindowIcon(window, ICON_BIG);
}

void SetWindowIcon(HWND window, WPARAM kind, UniqueIcon icon) {
    if (icon.get() == nullptr) return;
    UniqueIcon previous(reinterpret_cast<HICON>(
        SendMessageW(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon.release()))));
}

void DestroyWindowIcon(HWND window, WPARAM kind) {
    UniqueIcon icon(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0)));
    if (icon.get() == nullptr) return;
    // The window must not keep a handle that is about to die.
    SendMessageW(window, WM_SETICON, kind, 0);
}
