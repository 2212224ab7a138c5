// oleacc: what Active Accessibility reads from the program without a call.
// An owner-drawn menu entry's item data that starts with this structure gives
// the entry its name ("MSAAMENUINFO structure (oleacc.h)", learn.microsoft.com).
#pragma once

#include "simwin/Types.h"

#define MSAA_MENU_SIG 0xAA0DF00DL

typedef struct tagMSAAMENUINFO {
    DWORD dwMSAASignature;
    DWORD cchWText;  // without the terminating null
    LPWSTR pszWText;
} MSAAMENUINFO, *LPMSAAMENUINFO;
static_assert(sizeof(MSAAMENUINFO) == 16);
