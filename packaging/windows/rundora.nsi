; The Windows installer of Rundora, made with NSIS (makensis) by installer_bauen.sh.
;
; NSIS rather than an MSI: its pages are plain Windows dialogs (labels, buttons, check boxes)
; that screen readers read without surprises, it installs for the current user without
; administrator rights into that user's programs folder, "/S" installs and removes silently,
; and an upgrade simply installs over the older copy: the user's settings, backups and recovery
; files live in %APPDATA%\Rundora, which the installer never touches.
;
; Given on the command line: VERSION (e.g. 1.0.0), QUELLE (the folder holding rundora.exe,
; rundora-cli.exe, Sprachen\ and Hilfetexte\) and AUSGABE (the installer to write).

!ifndef VERSION | QUELLE | AUSGABE
    !error "makensis -DVERSION=... -DQUELLE=... -DAUSGABE=... rundora.nsi"
!endif
!ifndef VERSION4
    !define VERSION4 "${VERSION}.0"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUKT "Rundora"
!define HERSTELLER "The Rundora team"
!define DATEITYP "Rundora.Turnier"
!define ENTFERNEN_SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rundora"
!define PROGRAMM_SCHLUESSEL "Software\Rundora"

Name "${PRODUKT} ${VERSION}"
OutFile "${AUSGABE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Rundora"
InstallDirRegKey HKCU "${PROGRAMM_SCHLUESSEL}" "InstallDir"
BrandingText "${PRODUKT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUKT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${HERSTELLER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUKT} Setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "${HERSTELLER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

; Only standard pages: welcome, folder, progress, finish (with "run Rundora").
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\rundora.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; German first: it is the program's own language; English for every other Windows language.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

LangString Turnierdatei ${LANG_GERMAN} "Rundora-Turnier"
LangString Turnierdatei ${LANG_ENGLISH} "Rundora tournament"
LangString LaeuftNoch ${LANG_GERMAN} "Rundora läuft noch. Bitte beenden Sie Rundora und wählen Sie dann Wiederholen."
LangString LaeuftNoch ${LANG_ENGLISH} "Rundora is still running. Please close Rundora, then choose Retry."
LangString DatenFrage ${LANG_GERMAN} "Sollen auch Ihre Einstellungen, Sicherungen und Wiederherstellungsdateien gelöscht werden?$\r$\n$\r$\n$APPDATA\Rundora$\r$\n$\r$\nIhre Turnierdateien bleiben in jedem Fall erhalten."
LangString DatenFrage ${LANG_ENGLISH} "Also delete your settings, backups and recovery files?$\r$\n$\r$\n$APPDATA\Rundora$\r$\n$\r$\nYour tournament files are kept in any case."

; A running copy keeps rundora.exe open, so it can be neither replaced nor removed. It holds the
; mutex "Rundora-<user name>" (see EinzelinstanzWindows.cpp). Silent runs end with an error.
!macro LaufendeKopiePruefen
    System::Call 'advapi32::GetUserNameW(w .r0, *i ${NSIS_MAX_STRLEN}) i .r1'
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Rundora-$0") p .r2'
        ${If} $2 P= 0
            ${Break}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r2)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(LaeuftNoch)" /SD IDCANCEL IDRETRY +3
        SetErrorLevel 2
        Quit
    ${Loop}
!macroend

Function .onInit
    SetShellVarContext current
    !insertmacro LaufendeKopiePruefen
FunctionEnd

Function un.onInit
    SetShellVarContext current
    !insertmacro LaufendeKopiePruefen
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    ; What an older version put here is replaced whole, so no language or help page it had and
    ; this one dropped stays behind.
    RMDir /r "$INSTDIR\Sprachen"
    RMDir /r "$INSTDIR\Hilfetexte"
    File "${QUELLE}/rundora.exe"
    File "${QUELLE}/rundora-cli.exe"
    File /r "${QUELLE}/Sprachen"
    File /r "${QUELLE}/Hilfetexte"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateShortCut "$SMPROGRAMS\Rundora.lnk" "$INSTDIR\rundora.exe"

    ; .rdx files open with Rundora; a second start hands its file to the running copy.
    WriteRegStr HKCU "Software\Classes\.rdx" "" "${DATEITYP}"
    WriteRegStr HKCU "Software\Classes\${DATEITYP}" "" "$(Turnierdatei)"
    WriteRegStr HKCU "Software\Classes\${DATEITYP}\DefaultIcon" "" '"$INSTDIR\rundora.exe",0'
    WriteRegStr HKCU "Software\Classes\${DATEITYP}\shell\open\command" "" '"$INSTDIR\rundora.exe" "%1"'

    WriteRegStr HKCU "${PROGRAMM_SCHLUESSEL}" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${ENTFERNEN_SCHLUESSEL}" "DisplayName" "${PRODUKT}"
    WriteRegStr HKCU "${ENTFERNEN_SCHLUESSEL}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${ENTFERNEN_SCHLUESSEL}" "Publisher" "${HERSTELLER}"
    WriteRegStr HKCU "${ENTFERNEN_SCHLUESSEL}" "DisplayIcon" '"$INSTDIR\rundora.exe",0'
    WriteRegStr HKCU "${ENTFERNEN_SCHLUESSEL}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${ENTFERNEN_SCHLUESSEL}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${ENTFERNEN_SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${ENTFERNEN_SCHLUESSEL}" "NoModify" 1
    WriteRegDWORD HKCU "${ENTFERNEN_SCHLUESSEL}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${ENTFERNEN_SCHLUESSEL}" "EstimatedSize" $0

    ; Explorer shows the new file type at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    ; Only what the installer put here, in case the folder chosen holds other files too.
    Delete "$INSTDIR\rundora.exe"
    Delete "$INSTDIR\rundora-cli.exe"
    RMDir /r "$INSTDIR\Sprachen"
    RMDir /r "$INSTDIR\Hilfetexte"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Rundora.lnk"

    ; The file type only while it is still ours.
    ReadRegStr $0 HKCU "Software\Classes\.rdx" ""
    ${If} $0 == "${DATEITYP}"
        DeleteRegKey HKCU "Software\Classes\.rdx"
    ${EndIf}
    DeleteRegKey HKCU "Software\Classes\${DATEITYP}"
    DeleteRegKey HKCU "${ENTFERNEN_SCHLUESSEL}"
    DeleteRegKey HKCU "${PROGRAMM_SCHLUESSEL}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ; The user's own data stays unless asked for; a silent removal always keeps it.
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(DatenFrage)" /SD IDNO IDNO +2
    RMDir /r "$APPDATA\Rundora"
SectionEnd
