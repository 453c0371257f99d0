#!/bin/bash
# The file dialogs and the backup settings on a small screen (1024 x 768), as a screen reader
# user meets them: the open dialog fits the screen and lists tournament files whatever the case
# of their extension; the drop-down of the backup settings is named where the focus lands.
#   dateidialog_test.sh <rundora> <rundora_smoke_turnier>
# Runs inside a virtual X server and a session bus of its own.
set -u

Fall=dateidialog
Programm=$1
Helfer=$2

source "$(dirname "$0")/gui_hilfen.sh"
Liste="$(dirname "$0")/atspi_liste.py"

source "$(dirname "$0")/dialog_hilfen.sh"

# The open dialog starts in the program's documents folder ("Rundora" in the home folder here,
# which has no separate documents folder).
Ordner="$HOME/Rundora"
mkdir -p "$Ordner"
"$Helfer" "$Ordner/klein.rdx" 'Klein' || fehler "Turnierdatei konnte nicht geschrieben werden"
"$Helfer" "$Ordner/GROSS.RDX" 'Gross' || fehler "Turnierdatei konnte nicht geschrieben werden"
echo 'kein Turnier' >"$Ordner/anders.txt"

"$Programm" &
Pid=$!
Haupt=$(fenster_abwarten 'KeinName - Rundora' $Startzeit "kein Hauptfenster") || exit 1

tasten "$Haupt" ctrl+o
Oeffnen=$(dialog 'Rundoradatei öffnen') || exit 1
# Check: the dialog lies within the screen; the program fits it there once it has come up.
auf_dem_bildschirm() {
    local Breite Hoehe X Y SBreite SHoehe
    read -r Breite Hoehe X Y < <(xdotool getwindowgeometry --shell "$Oeffnen" |
        awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} /^X/{x=$2} /^Y/{y=$2} END{print w, h, x, y}')
    read -r SBreite SHoehe < <(xdotool getdisplaygeometry)
    Gesehen="$Breite x $Hoehe bei $X,$Y auf $SBreite x $SHoehe"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + Breite)) -le "$SBreite" ] && [ $((Y + Hoehe)) -le "$SHoehe" ]
}
erwarten 2000 "der Dialog ragt über den Bildschirm" auf_dem_bildschirm
Dateien=$(timeout "$(($(frist 60000) / 1000))" /usr/bin/python3 "$Liste" zellen '^Rundoradatei öffnen$')
grep -qx 'klein.rdx' <<<"$Dateien" || fehler "klein.rdx fehlt in der Liste: $Dateien"
grep -qx 'GROSS.RDX' <<<"$Dateien" || fehler "GROSS.RDX fehlt in der Liste: $Dateien"
grep -q 'anders.txt' <<<"$Dateien" && fehler "anders.txt steht in der Liste der Turnierdateien"
tasten "$Oeffnen" Escape
fenster_verschwindet "$Oeffnen" '^Rundoradatei öffnen$' 5000 "Escape schließt den Dialog nicht"

# Backup settings: Tab from the check box reaches the drop-down, then the buttons.
tasten "$Haupt" alt+e d
Sicherung=$(dialog 'Automatische Sicherungen') || exit 1
# Every control the two Tabs reach, with the name a screen reader hears.
timeout "$(($(frist 30000) / 1000))" /usr/bin/python3 "$Liste" fokus "$(($(frist 4000) / 1000))" 2 \
    >"$Arbeit/fokus.txt" 2>"$Arbeit/fokus_bereit.txt" &
Verfolgung=$!
# Check: the listener of the focus changes is registered.
hoert_zu() {
    grep -qx bereit "$Arbeit/fokus_bereit.txt" && return 0
    Gesehen="$(cat "$Arbeit/fokus_bereit.txt")"
    return 1
}
erwarten 10000 "die Verfolgung des Fokus beginnt nicht" hoert_zu
tasten "$Sicherung" Tab Tab
wait $Verfolgung
grep -qP '^\S.*\t$' "$Arbeit/fokus.txt" && fehler "ein Steuerelement ohne Namen bekam den Fokus: $(cat "$Arbeit/fokus.txt")"
grep -qP '\tSicherungen pro Turnierdatei:$' "$Arbeit/fokus.txt" ||
    fehler "die Auswahl der Anzahl wurde nicht mit Namen erreicht: $(cat "$Arbeit/fokus.txt")"
tasten "$Sicherung" Escape
fenster_verschwindet "$Sicherung" '^Automatische Sicherungen$' 5000 "Escape schließt die Einstellungen nicht"

beenden_pruefen "$Haupt"
echo "OK ($Fall)"
