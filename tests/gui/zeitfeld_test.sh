#!/bin/bash
# A time typed into the match dialog's time field by keyboard stays as typed: "11:39", "1139" and
# "11.39" all give 11:39, read back as a screen reader reads the field. (The dialog read the field
# at every keystroke in a way that finished the part being typed: "11:39" became "01:09".)
#   zeitfeld_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=zeitfeld
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"
source "$(dirname "$0")/feld_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Süd-Cup.rdx"
Titel='Spielleitung: Süd-Cup 2026'

python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit) || fehler "kein Hauptfenster"
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
tasten "$Leitung" ctrl+F1 Home ctrl+b
Bearbeiten=$(dialog 'Spiel bearbeiten')
FokusMuster='^Spiel bearbeiten$'

for Getippt in '11:39' '1139' '11.39'; do
    tasten "$Bearbeiten" alt+z
    tippen "$Bearbeiten" "$Getippt"
    feld_liest 'Zeit:|11:39'
    # Back to another time, so that the next way of typing starts from something else.
    tasten "$Bearbeiten" alt+z
    tippen "$Bearbeiten" '0800'
done
echo "OK ($Fall)"
