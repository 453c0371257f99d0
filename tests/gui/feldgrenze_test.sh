#!/bin/bash
# A field that cannot take more characters says so instead of swallowing them: a hall name of 25
# characters typed into the hall dialog (at most 20) is told once, "höchstens 20 Zeichen", and
# the hall is taken with the first 20.
#   feldgrenze_test.sh <rundora>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=feldgrenze
Programm=$1

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"

"$Programm" &
Pid=$!
Haupt=$(fenster_abwarten 'KeinName - Rundora' $Startzeit) || fehler "kein Hauptfenster"
tasten "$Haupt" ctrl+l
Hallen=$(dialog 'Hallen')
tasten "$Hallen" alt+h
Halle=$(dialog 'Halle 1 hinzufügen')
tippen "$Halle" 'Sporthalle Am Katzenteich'
# Said at once, over the echo of the letters ("!" marks speech that interrupts).
gesagt '!höchstens 20 Zeichen'
schliessen "$Halle" 'Halle 1 hinzufügen' Return
gesagt 'Halle "Sporthalle Am Katzen" hinzugefügt.'
Anzahl=$(grep -cx '!\?höchstens 20 Zeichen' "$RUNDORA_SPRACHPROTOKOLL")
[ "$Anzahl" = 1 ] || fehler "'höchstens 20 Zeichen' $Anzahl-mal gesagt statt einmal"
echo "OK ($Fall)"
