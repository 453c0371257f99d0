#!/bin/bash
# Which window a dialog belongs to, walked by keyboard: the status text and the question about
# unapplied changes opened from the schedule window belong to the schedule window, not to the
# main window behind it (ending them must give the keys back to the window they came from); a
# one-line question is a small box; Escape with unapplied changes asks and waits for the answer;
# a file handed over by a second start waits while the schedule window is open.
#   fenster_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=fenster
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Süd-Cup.rdx"
python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/turnier.json" || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
cp "$Datei" "$Arbeit/Andere.rdx"

Titel='Spielleitung: Süd-Cup 2026'
FokusMuster='^Spielleitung'

# The window that dialog $1 (an id) belongs to, as the X server knows it: its decimal id.
besitzer() {
    local Wert
    Wert=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$Wert" ] && echo $((Wert))
}

# Dialog $1, titled $2, belongs to the schedule window.
gehoert_zur_leitung() {
    local Von
    Von=$(besitzer "$1")
    [ "$Von" = "$Leitung" ] ||
        fehler "'$2' gehört zu '$(xdotool getwindowname "${Von:-0}" 2>/dev/null)', nicht zur Spielleitung"
}

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
[ "$(besitzer "$Leitung")" = "$Haupt" ] || fehler "die Spielleitung gehört nicht zum Hauptfenster"

# A text dialog of the engine, opened from the settings tab.
tasten "$Leitung" alt+u
Status=$(dialog 'Status der Einstellungen')
gehoert_zur_leitung "$Status" 'Status der Einstellungen'
schliessen "$Status" 'Status der Einstellungen' Escape

# A file from a second start is not pushed into the open schedule window's tournament.
"$Programm" "$Arbeit/Andere.rdx" || fehler "der zweite Start endet mit Status $?"
# Nothing must happen, which only watching for a while can tell: the title keeps the file, the
# schedule window stays open.
titel_abwarten "$Haupt" 'Andere.rdx*' 1000 && fehler "die Datei des zweiten Starts wurde geladen"
titel_pruefen "$Haupt" 'Süd-Cup.rdx'
xdotool search --onlyvisible --name "^$Titel\$" | grep -qx "$Leitung" || fehler "die Spielleitung ist nicht mehr offen"

# An unapplied change; Escape asks, in a box of the schedule window sized to its one line, and
# the box stays until it is answered.
tasten "$Leitung" alt+t
eingeben "$Leitung" 2
tasten "$Leitung" Tab
tasten "$Leitung" Escape
Frage=$(dialog 'Bestätigung')
gehoert_zur_leitung "$Frage" 'Bestätigung'
read -r Breite Hoehe < <(xwininfo -id "$Frage" | awk '/Width:/ {b=$2} /Height:/ {h=$2} END {print b, h}')
[ "$Breite" -le 700 ] && [ "$Hoehe" -le 400 ] || fehler "die Frage ist ${Breite} x ${Hoehe} Pixel groß"
# The question must stay until it is answered, watched for a while.
fenster_verschwindet "$Frage" '^Bestätigung$' 1000 && fehler "die Frage verschwindet ohne Antwort"
schliessen "$Frage" 'Bestätigung' alt+n
fenster_verschwindet "$Leitung" "^$Titel\$" 5000 "die Spielleitung schließt nach 'Nein' nicht"

# The main window has the keys again and ends without a question: nothing was applied.
beenden_pruefen "$Haupt"
echo "OK ($Fall)"
