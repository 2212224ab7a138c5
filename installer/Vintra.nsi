; The installer of Vintra Light and its uninstaller: for the current user
; only, no administrator rights, a Russian interface. Built by the release
; preset (installer/CMakeLists.txt), which passes what it takes from the build:
;   VINTRA_VERSION  project()'s version, e.g. 1.0.0.2 or 1.1.0
;   VINTRA_FILE_VERSION  the same in four parts, as VIProductVersion needs
;   VINTRA_EXE      the built Vintra.exe
;   VINTRA_CLOSER   the built CloseRunning.exe (ends running copies)
;   VINTRA_ICON     the program's icon
;   VINTRA_SETUP    the installer to write
;   VINTRA_SIGN_COMMAND  when the release is signed: the command that signs
;                   a file given after it (installer/sign.sh with its
;                   arguments)
; Silent with /S, both ways; the uninstall entry's QuietUninstallString says so.

Unicode true
; Vintra.exe is x64 only, and so is the installer: a 64-bit Windows runs it,
; and it sees the user's folders and registry as the program does.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT_NAME "Vintra Light"
!define PUBLISHER "Ostrelix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vintra"
!define SETTINGS_KEY "Software\Ostrelix\Vintra"
!define FIRM_KEY "Software\Ostrelix"
; The shortcut the program itself makes in the user's Startup folder when it
; starts with Windows.
!define STARTUP_SHORTCUT "$SMSTARTUP\Vintra.lnk"
!define MENU_SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"

Name "${PRODUCT_NAME}"
OutFile "${VINTRA_SETUP}"
!ifdef VINTRA_SIGN_COMMAND
; The uninstaller is signed before the installer takes it in, the installer
; once it is written.
!uninstfinalize '${VINTRA_SIGN_COMMAND} "%1"'
!finalize '${VINTRA_SIGN_COMMAND} "%1"'
!endif
; No file times in the installer: the same tree gives the same bytes.
SetDateSave off
; Per user: %LOCALAPPDATA%\Programs, where per-user programs go; a second
; installation finds the folder the first one chose.
InstallDir "$LOCALAPPDATA\Programs\Vintra"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT_NAME} ${VINTRA_VERSION}"

!define MUI_ICON "${VINTRA_ICON}"
!define MUI_UNICON "${VINTRA_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Vintra.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Запустить ${PRODUCT_NAME}"

; What the installer found running: "" none, "again" copies it ended and
; starts again once the files are in place, "not again" copies that ran with
; other rights than the installer's, which it leaves to the user to start.
Var RunningBefore

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinishPage
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VINTRA_FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка ${PRODUCT_NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VINTRA_FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VINTRA_VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "${PUBLISHER}"

; Ends every running copy of $INSTDIR\Vintra.exe: it saves its settings and
; quits as at a logoff, without a question to the user. Aborts (exit code 2
; in silent mode) when a copy is still left, since its file could then be
; neither replaced nor removed, and when the helper did not run at all
; (security software may keep programs in the temporary folder from
; starting): ExecWait then leaves the error flag and no exit code.
!macro CLOSE_RUNNING_COPIES un
Function ${un}CloseRunningCopies
  InitPluginsDir
  File "/oname=$PLUGINSDIR\CloseRunning.exe" "${VINTRA_CLOSER}"
  StrCpy $0 "not run"
  ClearErrors
  ExecWait '"$PLUGINSDIR\CloseRunning.exe" "$INSTDIR\Vintra.exe"' $0
  ${If} ${Errors}
    Goto failed
  ${EndIf}
  ; 0 none ran; 3 ended, with the installer's own rights; 4 ended, with
  ; other rights (installer/CloseRunning.cpp).
  ${If} $0 == "0"
    StrCpy $RunningBefore ""
  ${ElseIf} $0 == "3"
    StrCpy $RunningBefore "again"
  ${ElseIf} $0 == "4"
    StrCpy $RunningBefore "not again"
  ${Else}
    Goto failed
  ${EndIf}
  Return
failed:
  MessageBox MB_ICONSTOP|MB_OK "Не удалось закрыть запущенную программу ${PRODUCT_NAME}. Закройте её и повторите." /SD IDOK
  SetErrorLevel 2
  Abort
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_COPIES ""
!insertmacro CLOSE_RUNNING_COPIES "un."

Section "${PRODUCT_NAME}"
  SetOutPath "$INSTDIR"
  Call CloseRunningCopies
  ; A file that cannot be written would be skipped in silent mode, and the
  ; installation would still report success with the old program in place.
  ClearErrors
  File /nonfatal "/oname=Vintra.exe" "${VINTRA_EXE}"
  ${If} ${Errors}
    MessageBox MB_ICONSTOP|MB_OK "Не удалось записать $INSTDIR\Vintra.exe." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "${MENU_SHORTCUT}" "$INSTDIR\Vintra.exe" "" "$INSTDIR\Vintra.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VINTRA_VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Vintra.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB, as the system's list of programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; An update leaves the program running as it found it, with the rights
  ; the user ran it with, silent or not.
  ${If} $RunningBefore == "again"
    Exec '"$INSTDIR\Vintra.exe"'
  ${EndIf}
SectionEnd

; The box "Запустить" would start a second copy beside the one started
; again; where the installer left a copy of other rights closed, the page
; says so.
Function ShowFinishPage
  ${If} $RunningBefore == "again"
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${ElseIf} $RunningBefore == "not again"
    SendMessage $mui.FinishPage.Text ${WM_SETTEXT} 0 "STR:${PRODUCT_NAME} установлена. Программа была закрыта для обновления и не запущена снова: она работала с другими правами, чем установщик. Запустите её из меню $\"Пуск$\"."
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.CloseRunningCopies
  ; Nothing else goes while the program stays: a copy that still runs would
  ; write its settings back when it exits, beside a half-removed program.
  Delete "$INSTDIR\Vintra.exe"
  ${If} ${FileExists} "$INSTDIR\Vintra.exe"
    MessageBox MB_ICONSTOP|MB_OK "Не удалось удалить $INSTDIR\Vintra.exe. Закройте программу ${PRODUCT_NAME} и повторите." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  Delete "$INSTDIR\Uninstall.exe"
  ; Only an empty folder: the user may have chosen one with other files.
  RMDir "$INSTDIR"
  Delete "${MENU_SHORTCUT}"
  Delete "${STARTUP_SHORTCUT}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${FIRM_KEY}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
