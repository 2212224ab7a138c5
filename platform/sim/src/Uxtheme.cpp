// uxtheme: a dialog's themed background, kept as a property of the window,
// so it goes with the window. The simulated desktop draws no theme; only
// the request is kept, which is what the program can observe.
#include "State.h"

namespace {

const WCHAR kTextureProperty[] = u"SimThemeDialogTexture";

}  // namespace

HRESULT WINAPI EnableThemeDialogTexture(HWND window, DWORD flags) {
    if (!IsWindow(window)) return static_cast<HRESULT>(0x80070578);  // HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE)
    if ((flags & ETDT_DISABLE) != 0) RemovePropW(window, kTextureProperty);
    else if ((flags & ETDT_ENABLE) != 0) SetPropW(window, kTextureProperty, reinterpret_cast<HANDLE>(std::uintptr_t{flags}));
    return S_OK;
}

BOOL WINAPI IsThemeDialogTextureEnabled(HWND window) {
    return IsWindow(window) && GetPropW(window, kTextureProperty) != nullptr ? TRUE : FALSE;
}
