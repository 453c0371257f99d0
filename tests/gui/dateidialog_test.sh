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

/usr/libexec/at-spi-bus-launcher --launch-immediately &
Bus=$!
beim_ende 'kill $Bus 2>/dev/null'
sleep 0.5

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
Oeffnen=$(fenster_abwarten '^Rundoradatei öffnen$' 10000 "kein Dialog zum Öffnen") || exit 1
sleep 1
read -r Breite Hoehe X Y < <(xdotool getwindowgeometry --shell "$Oeffnen" |
    awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} /^X/{x=$2} /^Y/{y=$2} END{print w, h, x, y}')
Bildschirm=$(xdotool getdisplaygeometry)
read -r SBreite SHoehe <<<"$Bildschirm"
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + Breite)) -gt "$SBreite" ] || [ $((Y + Hoehe)) -gt "$SHoehe" ]; then
    fehler "der Dialog ($Breite x $Hoehe bei $X,$Y) ragt über den Bildschirm ($Bildschirm)"
fi
Dateien=$(timeout 60 /usr/bin/python3 "$Liste" zellen '^Rundoradatei öffnen$')
grep -qx 'klein.rdx' <<<"$Dateien" || fehler "klein.rdx fehlt in der Liste: $Dateien"
grep -qx 'GROSS.RDX' <<<"$Dateien" || fehler "GROSS.RDX fehlt in der Liste: $Dateien"
grep -q 'anders.txt' <<<"$Dateien" && fehler "anders.txt steht in der Liste der Turnierdateien"
tasten "$Oeffnen" Escape
fenster_verschwindet "$Oeffnen" '^Rundoradatei öffnen$' 5000 "Escape schließt den Dialog nicht"

# Backup settings: Tab from the check box reaches the drop-down, then the buttons.
tasten "$Haupt" alt+e d
Sicherung=$(fenster_abwarten '^Automatische Sicherungen$' 10000 "keine Sicherungseinstellungen") || exit 1
sleep 0.5
timeout 30 /usr/bin/python3 "$Liste" fokus 4 >"$Arbeit/fokus.txt" &
Verfolgung=$!
sleep 1
tasten "$Sicherung" Tab Tab
wait $Verfolgung
grep -qP '^\S.*\t$' "$Arbeit/fokus.txt" && fehler "ein Steuerelement ohne Namen bekam den Fokus: $(cat "$Arbeit/fokus.txt")"
grep -qP '\tSicherungen pro Turnierdatei:$' "$Arbeit/fokus.txt" ||
    fehler "die Auswahl der Anzahl wurde nicht mit Namen erreicht: $(cat "$Arbeit/fokus.txt")"
tasten "$Sicherung" Escape
fenster_verschwindet "$Sicherung" '^Automatische Sicherungen$' 5000 "Escape schließt die Einstellungen nicht"

beenden_pruefen "$Haupt"
echo "OK ($Fall)"
