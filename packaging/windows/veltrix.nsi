; SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
; SPDX-License-Identifier: GPL-3.0-or-later

; The setup program of Veltrix for Windows (NSIS 3, Unicode, 64-bit), made by
; the target installer of a Windows build (cmake/Windows.cmake), which
; defines VERSION, VERSION_DOTS, PROGRAM, ICON, LICENSE, NOTICES, FONT_DIR,
; FONT_LICENSE and OUTFILE.
;
; It installs for the user who runs it, needing no administrator rights,
; into %LOCALAPPDATA%\Programs\Veltrix; makes a shortcut in the user's Start
; menu and an entry in "Apps & features" (the user's Uninstall key); runs
; silently with /S. Its uninstaller removes every file, shortcut and key that
; it made, and nothing else. Its pages are in Greek or English, as Windows'
; own language is.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh

!define NAME "Veltrix"
!define PUBLISHER "Veltrix developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltrix"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Veltrix"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION_DOTS}"
VIFileVersion "${VERSION_DOTS}"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2026 ${PUBLISHER}. License: GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\veltrix.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is taken where Windows speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Greek"

Section "Veltrix"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=veltrix.exe" "${PROGRAM}"
    File "/oname=COPYING.txt" "${LICENSE}"
    ; The notices of the third-party code that veltrix.exe holds.
    File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES}"
    ; The stand-in for "MS Sans Serif" where Windows has no such face.
    SetOutPath "$INSTDIR\fonts"
    File "${FONT_DIR}\LiberationSans-Regular.ttf"
    File "${FONT_DIR}\LiberationSans-Bold.ttf"
    File "/oname=LiberationSans-LICENSE.txt" "${FONT_LICENSE}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\Veltrix.lnk" "$INSTDIR\veltrix.exe" "" "$INSTDIR\veltrix.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veltrix.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Veltrix.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$INSTDIR\fonts\LiberationSans-Regular.ttf"
    Delete "$INSTDIR\fonts\LiberationSans-Bold.ttf"
    Delete "$INSTDIR\fonts\LiberationSans-LICENSE.txt"
    RMDir "$INSTDIR\fonts"
    Delete "$INSTDIR\veltrix.exe"
    Delete "$INSTDIR\COPYING.txt"
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; Windows' folder of per-user programs, where this was the only one.
    RMDir "$LOCALAPPDATA\Programs"
SectionEnd
