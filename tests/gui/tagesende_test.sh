#!/bin/bash
# A day end typed on the settings tab and left by switching the category with its access key is
# kept for the category it was typed for (it was thrown away without a word): 12:30 typed for
# the men, Alt+D to the women (whose own day end is typed too) and Alt+H back: each category
# reads its own.
#   tagesende_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=tagesende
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

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit) || fehler "kein Hauptfenster"
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
FokusMuster="^$Titel\$"

# Each category its own day end, each typed and left by the other category's access key.
tasten "$Leitung" alt+e
tippen "$Leitung" 1230
feld_liest 'Tagesende:|12:30'
tasten "$Leitung" alt+d
fokus_ist 'Damen' || fehler "Alt+D führt nicht zu den Damen (Fokus: '$(fokus)')"
tasten "$Leitung" alt+e
feld_liest 'Tagesende:|18:00'
tippen "$Leitung" 1100
feld_liest 'Tagesende:|11:00'
tasten "$Leitung" alt+h
fokus_ist 'Herren' || fehler "Alt+H führt nicht zu den Herren (Fokus: '$(fokus)')"
tasten "$Leitung" alt+e
feld_liest 'Tagesende:|12:30'
tasten "$Leitung" alt+d alt+e
feld_liest 'Tagesende:|11:00'
echo "OK ($Fall)"
