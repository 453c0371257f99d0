#!/bin/bash
# The Windows installer under Wine, in a prefix of its own, as a user and an administrator use it:
#   wine_installer_test.sh <wine> <installer.exe> <installer_bauen.sh> <bin folder> <version> <examples folder>
# Runs inside a virtual X server (tests/xserver.sh). The installer installs silently for the user; the
# installed program opens an example, a second tournament opened through the file type reaches
# the running copy; a newer installer goes over it and the user's folder stays as it was; the
# silent removal leaves no program file and keeps the user's folder.
set -u

Fall=wine_installer
Wine=$1
Installer=$2
Bauen=$3
Bin=$4
Version=$5
Beispiele=$6

source "$(dirname "$0")/../gui/gui_hilfen.sh"
source "$(dirname "$0")/wine_hilfen.sh"

# A fresh prefix, and no Linux menu entries or file types from Wine's menu builder.
export WINEPREFIX="$Arbeit/prefix"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
Wineserver=$(dirname "$(readlink -f "$Wine")")/wineserver
[ -x "$Wineserver" ] || Wineserver=wineserver
beim_ende '"$Wineserver" -k 2>/dev/null'

Benutzer="$WINEPREFIX/drive_c/users/$(id -un)"
Programme="$Benutzer/AppData/Local/Programs/Rundora"
Roaming="$Benutzer/AppData/Roaming/Rundora"
Startmenue="$Benutzer/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Rundora.lnk"
Entfernen='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rundora'

# Value $2 of registry key $1 (without $2 its default value), empty when there is none.
registerwert() {
    if [ -n "${2:-}" ]; then
        "$Wine" reg query "$1" /v "$2"
    else
        "$Wine" reg query "$1" /ve
    fi 2>/dev/null | tr -d '\r' | sed -n "s/^ *${2:-(Default)} *REG_[A-Z]* *//p"
}

# Installs $1 silently; the installer ends when it is done.
installieren() {
    timeout "$(($(frist 300000) / 1000))" "$Wine" "$1" /S || fehler "$(basename "$1") /S endet mit Status $?"
    [ -f "$Programme/rundora.exe" ] || fehler "nach $(basename "$1") kein rundora.exe in $Programme"
}

# Every file of the user's folder with its checksum.
nutzerdaten() {
    (cd "$Roaming" && find . -type f -print0 | sort -z | xargs -0 md5sum)
}

installieren "$Installer"
[ "$(registerwert "$Entfernen" DisplayVersion)" = "$Version" ] ||
    fehler "Eintrag zum Entfernen mit Version '$(registerwert "$Entfernen" DisplayVersion)' statt $Version"
[ -f "$Startmenue" ] || fehler "kein Eintrag Rundora im Startmenü"
[ "$(registerwert 'HKCU\Software\Classes\.rdx')" = Rundora.Turnier ] || fehler "kein Dateityp .rdx für den Benutzer"
# Everything the program looks for beside itself, as the build put it beside rundora.exe.
for Ordner in Sprachen Hilfetexte; do
    diff -r "$Bin/$Ordner" "$Programme/$Ordner" >&2 || fehler "$Ordner weicht vom Build ab"
done
cmp -s "$Bin/rundora-cli.exe" "$Programme/rundora-cli.exe" || fehler "rundora-cli.exe fehlt oder weicht ab"
# The installed command-line tool finds its language files beside itself.
Fehlt=$(windowspfad "$Arbeit/fehlt.rdx")
Meldung=$("$Wine" "$Programme/rundora-cli.exe" --lang en show "$Fehlt" 2>&1 >/dev/null | tr -d '\r')
[ "$Meldung" = "The file \"$Fehlt\" could not be opened!" ] ||
    fehler "rundora-cli --lang en meldet nicht auf Englisch: '$Meldung'"

# The greeting at start would stand in front of the main window.
mkdir -p "$Roaming" "$Arbeit/andere"
printf '[Settings]\r\nShowIntroduction=0\r\n' >"$Roaming/Rundora.ini"
cp "$Beispiele/Stadtpokal.rdx" "$Arbeit/"
cp "$Beispiele/Minipokal.rdx" "$Arbeit/andere/"

(cd "$Arbeit" && exec "$Wine" "$Programme/rundora.exe" "$(windowspfad "$Arbeit/Stadtpokal.rdx")") &
Pid=$!
Haupt=$(fenster_abwarten 'Stadtpokal.rdx - Rundora' $Startzeit "kein Hauptfenster mit Stadtpokal.rdx im Titel") || exit 1
# The program's own version is the installer's.
Titel=$(xdotool getwindowname "$Haupt")
[ "$Titel" = "Stadtpokal.rdx - Rundora V$Version (Beta 2)" ] || fehler "Titel '$Titel' nennt nicht Version $Version"
# The help pages are made at start from the help sources beside the program.
[ -s "$Roaming/Hilfe/de/Schnellstart.html" ] || fehler "keine Hilfeseite aus den installierten Hilfetexten"

# A double click on a tournament file: Windows reads the per-user file type, which Wine's shell
# does not look at (it takes file types from the machine's part only), so it is copied there
# first, as it is.
for Schluessel in .rdx Rundora.Turnier; do
    "$Wine" reg export "HKCU\\Software\\Classes\\$Schluessel" "$(windowspfad "$Arbeit/typ.reg")" /y >/dev/null 2>&1 ||
        fehler "kein Dateityp $Schluessel für den Benutzer"
    iconv -f UTF-16 -t UTF-8 "$Arbeit/typ.reg" |
        sed 's/^\[HKEY_CURRENT_USER\\Software\\Classes/[HKEY_LOCAL_MACHINE\\Software\\Classes/' |
        iconv -f UTF-8 -t UTF-16 >"$Arbeit/maschine.reg"
    "$Wine" reg import "$(windowspfad "$Arbeit/maschine.reg")" >/dev/null 2>&1 || fehler "Dateityp $Schluessel nicht übernommen"
done
(cd "$Arbeit/andere" && timeout "$(($(frist 60000) / 1000))" "$Wine" start "$(windowspfad "$Arbeit/andere/Minipokal.rdx")") ||
    fehler "start Minipokal.rdx endet mit Fehler"
titel_abwarten "$Haupt" 'Minipokal.rdx - Rundora*' 30000 "die laufende Kopie zeigt nicht Minipokal.rdx"
# One main window, once the second start has handed over and gone: while its windows vanish,
# xdotool may stop on a window that is already gone, so the count is taken again until it holds.
ein_hauptfenster() {
    local Fenster
    Fenster=$(xdotool search --onlyvisible --name ' - Rundora' 2>/dev/null) || return 1
    Gesehen="$(grep -c . <<<"$Fenster") Hauptfenster"
    [ "$(grep -c . <<<"$Fenster")" -eq 1 ]
}
erwarten 5000 "mehr als ein Hauptfenster sichtbar" ein_hauptfenster
# Keys sent while the window still takes the file over are lost under Wine, which nothing
# outside tells.
pause 1000
# A running copy keeps its program file open: installing over it stops with status 2 and
# leaves it running.
Status=0
timeout "$(($(frist 120000) / 1000))" "$Wine" "$Installer" /S || Status=$?
[ "$Status" -eq 2 ] || fehler "das Installationsprogramm über die laufende Kopie endet mit Status $Status statt 2"
kill -0 "$Pid" 2>/dev/null || fehler "die laufende Kopie endete beim Installieren"
beenden_pruefen "$Haupt"

# The user's folder as the program left it, with a backup and a recovery file in it.
grep -q 'MainForm' "$Roaming/Rundora.ini" || fehler "das Programm schrieb keine Einstellungen"
mkdir -p "$Roaming/Sicherungen" "$Roaming/Wiederherstellung"
cp "$Beispiele/Minipokal.rdx" "$Roaming/Sicherungen/Minipokal_1.rdx"
cp "$Beispiele/Minipokal.rdx" "$Roaming/Wiederherstellung/Minipokal.rdx"
Vorher=$(nutzerdaten)

# A newer version over it: the same programs under a higher version, and without a help page of
# the older one, which must not stay behind.
Neu="$((${Version%%.*} + 1)).0.0"
mkdir -p "$Arbeit/neu"
cp -r "$Bin/rundora.exe" "$Bin/rundora-cli.exe" "$Bin/Sprachen" "$Bin/Hilfetexte" "$Arbeit/neu/"
rm "$Arbeit/neu/Hilfetexte/en/Kurztasten.md"
bash "$Bauen" "$Arbeit/neu" "$Neu" "$Arbeit/Rundora-$Neu-Setup.exe" || fehler "kein Installationsprogramm $Neu"
installieren "$Arbeit/Rundora-$Neu-Setup.exe"
[ "$(registerwert "$Entfernen" DisplayVersion)" = "$Neu" ] || fehler "nach dem Update nicht Version $Neu"
[ ! -e "$Programme/Hilfetexte/en/Kurztasten.md" ] || fehler "eine Hilfeseite der alten Version blieb"
[ "$(nutzerdaten)" = "$Vorher" ] || fehler "das Update änderte den Ordner des Benutzers"

# Removing it silently, as its entry says; the removal runs on from a copy in the temporary
# folder, and the prefix's processes end with it.
Befehl=$(registerwert "$Entfernen" QuietUninstallString)
[ -n "$Befehl" ] || fehler "kein Befehl zum stillen Entfernen"
Programm=${Befehl#\"}
Programm=${Programm%%\"*}
[ "$Befehl" = "\"$Programm\" /S" ] || fehler "unerwarteter Befehl zum stillen Entfernen: $Befehl"
timeout "$(($(frist 120000) / 1000))" "$Wine" "$Programm" /S || fehler "'$Befehl' endet mit Status $?"
timeout "$(($(frist 120000) / 1000))" "$Wineserver" -w
[ ! -e "$Programme" ] || fehler "nach dem Entfernen bleibt: $(cd "$Programme" && find . | tr '\n' ' ')"
[ ! -e "$Startmenue" ] || fehler "der Eintrag im Startmenü bleibt"
[ -z "$(registerwert "$Entfernen" DisplayName)" ] || fehler "der Eintrag zum Entfernen bleibt"
[ -z "$(registerwert 'HKCU\Software\Classes\.rdx')" ] || fehler "der Dateityp .rdx bleibt"
[ "$(nutzerdaten)" = "$Vorher" ] || fehler "das Entfernen änderte den Ordner des Benutzers"
echo "OK ($Fall)"
