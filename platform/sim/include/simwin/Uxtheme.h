// uxtheme: the themed background of dialogs laid over a tab control.
#pragma once

#include "simwin/Types.h"

#define ETDT_DISABLE 0x00000001
#define ETDT_ENABLE 0x00000002
#define ETDT_USETABTEXTURE 0x00000004
#define ETDT_ENABLETAB (ETDT_ENABLE | ETDT_USETABTEXTURE)

HRESULT WINAPI EnableThemeDialogTexture(HWND window, DWORD flags);
BOOL WINAPI IsThemeDialogTextureEnabled(HWND window);
