#!/bin/bash
# The main window's file handling, driven from the keyboard like a user does it.
#   hauptfenster_test.sh <uebergabe|sicherung> <rundora> <rundora_smoke_turnier>
# Runs inside a virtual X server (tests/xserver.sh).
set -u

Fall=$1
Programm=$2
Helfer=$3

source "$(dirname "$0")/gui_hilfen.sh"

turniername() {
    "$Helfer" --name "$1" || fehler "$1 ist keine lesbare Turnierdatei"
}

case "$Fall" in
uebergabe)
    # A second start hands its file to the running copy, which opens it; the second copy ends
    # at once and shows nothing.
    "$Helfer" "$Arbeit/Süd.rdx" 'Süd-Cup' || fehler "Turnierdatei konnte nicht geschrieben werden"
    mkdir -p "$Arbeit/andere"
    "$Helfer" "$Arbeit/andere/Nord.rdx" 'Nord-Cup' || fehler "Turnierdatei konnte nicht geschrieben werden"

    "$Programm" "$Arbeit/Süd.rdx" &
    Pid=$!
    Haupt=$(fenster_abwarten 'Süd.rdx - Rundora' $Startzeit "kein Hauptfenster mit Süd.rdx") || exit 1
    tasten "$Haupt" ctrl+a ctrl+c
    zwischenablage_pruefen 'Süd-Cup'

    # Started from another folder with a relative name: the running copy must get the full path.
    Beginn=$(jetzt_ms)
    (cd "$Arbeit/andere" && timeout "$(($(frist 20000) / 1000))" "$Programm" Nord.rdx) || fehler "der zweite Start endet mit Fehler"
    Dauer=$(($(jetzt_ms) - Beginn))
    titel_abwarten "$Haupt" 'Nord.rdx - Rundora*' 10000 "der laufende Start zeigt nicht Nord.rdx"
    [ "$(xdotool search --onlyvisible --name ' - Rundora' | wc -l)" -eq 1 ] ||
        fehler "mehr als ein Hauptfenster sichtbar"
    tasten "$Haupt" ctrl+a ctrl+c
    zwischenablage_pruefen 'Nord-Cup'
    echo "zweiter Start nach ${Dauer} ms beendet"

    beenden_pruefen "$Haupt"
    # Both files are in the recent-files list of the settings, the newest first.
    grep -qx "History1=$Arbeit/andere/Nord.rdx" "$XDG_CONFIG_HOME/Rundora/Rundora.ini" ||
        fehler "Nord.rdx steht nicht oben in der Liste der letzten Dateien"
    grep -qx "History2=$Arbeit/Süd.rdx" "$XDG_CONFIG_HOME/Rundora/Rundora.ini" ||
        fehler "Süd.rdx fehlt in der Liste der letzten Dateien"
    ;;
sicherung)
    # An older state of Cup.rdx lies in the backups, recorded in their index as a save would.
    Datei="$Arbeit/Cup.rdx"
    "$Helfer" "$Datei" 'Stand 1' || fehler "Turnierdatei konnte nicht geschrieben werden"
    Sicherungen="$XDG_CONFIG_HOME/Rundora/Sicherungen"
    mkdir -p "$Sicherungen"
    Alt=Cup_20240309_140507_042_0000ABCD
    "$Helfer" "$Sicherungen/$Alt.rdx" 'Stand 0' || fehler "Sicherung konnte nicht geschrieben werden"
    printf '[Backup.%s]\nOriginalDatei=%s\nZeitpunktExakt=20240309_140507_042\n' "$Alt" "$Datei" \
        >"$Sicherungen/Sicherungen.ini"

    "$Programm" "$Datei" &
    Pid=$!
    Haupt=$(fenster_abwarten 'Cup.rdx - Rundora' $Startzeit "kein Hauptfenster mit Cup.rdx") || exit 1

    # File menu, "Sicherung wiederherstellen...": the list opens on the newest backup.
    tasten "$Haupt" alt+d w
    Auswahl=$(fenster_abwarten '^Sicherung wiederherstellen$' 10000 "keine Auswahl der Sicherungen") || exit 1
    tasten "$Auswahl" Return
    fenster_verschwindet "$Auswahl" '^Sicherung wiederherstellen$' 5000 "Enter lädt die Sicherung nicht"
    # The restored state is announced in a text dialog of the same title.
    Hinweis=$(fenster_abwarten '^Sicherung wiederherstellen$' 10000 "kein Hinweis nach dem Laden") || exit 1
    tasten "$Hinweis" Return
    fenster_verschwindet "$Hinweis" '^Sicherung wiederherstellen$' 5000 "Enter schließt den Hinweis nicht"

    # An unsaved working state without a file: the caption says "KeinName", the field the old name.
    titel_abwarten "$Haupt" 'KeinName - Rundora*' 5000 "Titel nach dem Laden"
    tasten "$Haupt" ctrl+a ctrl+c
    zwischenablage_pruefen 'Stand 0'
    [ "$(turniername "$Datei")" = 'Stand 1' ] || fehler "die Originaldatei wurde beim Laden verändert"

    # Ctrl+S on the changed tournament asks for the name, suggesting the original in its folder.
    tasten "$Haupt" ctrl+s
    Dialog=$(fenster_abwarten '^Rundoradatei speichern unter$' 10000 "kein Speichern-unter-Dialog") || exit 1
    tasten "$Dialog" Return
    # The file exists: the toolkit asks before replacing it; its default answer replaces. Return
    # is pressed again until the file is written: a dialog still coming up loses a key.
    Ende=$(($(jetzt_ms) + $(frist 5000)))
    while [ "$(turniername "$Datei")" != 'Stand 0' ] && [ "$(jetzt_ms)" -lt $Ende ]; do
        sleep 0.5
        [ "$(turniername "$Datei")" = 'Stand 0' ] || xdotool key --clearmodifiers Return
    done
    [ "$(turniername "$Datei")" = 'Stand 0' ] || fehler "Cup.rdx enthält nicht den wiederhergestellten Stand"
    titel_abwarten "$Haupt" 'Cup.rdx - Rundora*' 5000 "Titel nach dem Speichern"

    # Before it was overwritten, the previous Cup.rdx went into the backups.
    Neue=$(ls "$Sicherungen" | grep -v "^$Alt.rdx$" | grep '^Cup_.*\.rdx$')
    [ "$(echo "$Neue" | grep -c .)" -eq 1 ] || fehler "erwartet eine neue Sicherung, gefunden: '$Neue'"
    [ "$(turniername "$Sicherungen/$Neue")" = 'Stand 1' ] || fehler "die neue Sicherung enthält nicht Stand 1"
    grep -q "^OriginalDatei=$Datei$" "$Sicherungen/Sicherungen.ini" || fehler "Index ohne die neue Sicherung"

    # Saved: closing asks nothing.
    beenden_pruefen "$Haupt"
    ;;
*)
    fehler "unbekannter Fall '$Fall'"
    ;;
esac

echo "OK ($Fall)"
