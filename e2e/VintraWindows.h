// What the drivers know of Vintra's windows from outside: their class and
// captions, the identifiers of the controls they click or read, where its
// settings live, and how long a window may take to come or go.
#pragma once

#include "Platform.h"

constexpr DWORD kAppearMs = 10000;
constexpr DWORD kExitMs = 10000;
// Long enough for a window that would come to have come.
constexpr DWORD kAbsentMs = 1500;

inline constexpr WCHAR kDialogClass[] = L"#32770";
inline constexpr WCHAR kMainCaption[] = L"Vintra Light";
inline constexpr WCHAR kAgreementCaption[] = L"Dialog";
// The "Выйти?" box is captioned with the application's name.
inline constexpr WCHAR kConfirmCaption[] = L"Vintra";
inline constexpr WCHAR kAboutCaption[] = L"О программе...";
inline constexpr WCHAR kSettingsCaption[] = L"Настройки";

inline constexpr WCHAR kCommon[] = L"Options\\Common";
inline constexpr WCHAR kMain[] = L"Options\\Windows\\Main";

// The agreement.
constexpr int kAcceptBox = 1091;
constexpr int kAgreementText = 1092;
// The main window's buttons.
constexpr int kHide = 1;
constexpr int kQuit = 2;
constexpr int kOpenSettings = 1001;
