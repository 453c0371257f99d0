#!/bin/bash
# A time typed into the match dialog's time field by keyboard stays as typed: "11:39", "1139" and
# "11.39" all give 11:39, read back as a screen reader reads the field. (The dialog read the field
# at every keystroke in a way that finished the part being typed: "11:39" became "01:09".)
#   zeitfeld_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (xvfb-run) and a D-Bus session.
set -u

Fall=zeitfeld
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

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

# The name and text of the focused field, as a screen reader reads them: "Zeit:|11:39 ".
feldtext() {
    PYTHONPATH="$GuiHilfen" timeout 20 /usr/bin/python3 -c '
import sys, pyatspi
from atspi_namen import fenster_suchen, steuerelemente
fenster = fenster_suchen(sys.argv[1], 20)
feld = next(e for e in steuerelemente(fenster) if e.getState().contains(pyatspi.STATE_FOCUSED))
text = feld.queryText()
print(feld.name + "|" + text.getText(0, text.characterCount))
' "$FokusMuster"
}

for Getippt in '11:39' '1139' '11.39'; do
    tasten "$Bearbeiten" alt+z
    tippen "$Bearbeiten" "$Getippt"
    Ende=$(($(jetzt_ms) + 3000))
    until Text=$(feldtext 2>/dev/null) && [[ $Text == Zeit*'|11:39'* ]]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "'$Getippt' getippt, im Zeitfeld steht '$Text'"
        sleep 0.1
    done
    # Back to another time, so that the next way of typing starts from something else.
    tasten "$Bearbeiten" alt+z
    tippen "$Bearbeiten" '0800'
done
echo "OK ($Fall)"
