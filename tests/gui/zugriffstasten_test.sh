#!/bin/bash
# Every window of the program in English, opened by keyboard one after the other: the program
# itself notes each access key a shown window hands out twice (RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL,
# set by gui_hilfen.sh), and the test fails on any. The German captions are watched the same way
# by every other desktop test.
#   zugriffstasten_test.sh <rundora> <rundora-cli>
set -u

Fall=zugriffstasten
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

printf '[Settings]\nShowIntroduction=0\nLanguage=en\n' >"$XDG_CONFIG_HOME/Rundora/Rundora.ini"

# A championship played to its end, with nations and clubs, so that every field and tab shows.
Datei="$Arbeit/Cup.rdx"
python3 "$GuiHilfen/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
python3 - "$Arbeit/turnier.json" <<'MIT_VEREINEN' || fehler "Vereine nicht eingetragen"
import json, sys
turnier = json.load(open(sys.argv[1], encoding="utf-8"))
turnier["Mannschaften"]["NationS"] = turnier["Mannschaften"]["VereinS"] = True
json.dump(turnier, open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False)
MIT_VEREINEN
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"
python3 "$GuiHilfen/meisterschaft_spielen.py" "$Cli" "$Datei" || fehler "Meisterschaft nicht gespielt"

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Cup.rdx - Rundora' $Startzeit) || fehler "kein Hauptfenster"
sleep 0.5

# Opens the dialog with the keys ($3...) in window $1, waits for its title ($2), lets the
# program look at it and prints the dialog's id.
oeffnen() {
    local Fenster=$1 Titel=$2
    shift 2
    tasten "$Fenster" "$@"
    dialog "$Titel"
    sleep 0.5
}

# Master data: the tournament's details, halls, teams, a team, a player.
Dialog=$(oeffnen "$Haupt" 'Tournament information' alt+n Return)
schliessen "$Dialog" 'Tournament information' Escape

Hallen=$(oeffnen "$Haupt" 'Halls' ctrl+l)
Dialog=$(oeffnen "$Hallen" 'Edit hall 1' Return)
schliessen "$Dialog" 'Edit hall 1' Escape
schliessen "$Hallen" 'Halls' alt+c

Teams=$(oeffnen "$Haupt" 'Teams' ctrl+m)
Dialog=$(oeffnen "$Teams" 'Edit team' Return)
schliessen "$Dialog" 'Edit team' Escape
Dialog=$(oeffnen "$Teams" 'Add player' alt+p)
schliessen "$Dialog" 'Add player' Escape
schliessen "$Teams" 'Teams' alt+c

# The font dialog and the introduction.
Dialog=$(oeffnen "$Haupt" 'Font Settings' alt+v f)
schliessen "$Dialog" 'Font Settings' Escape
Dialog=$(oeffnen "$Haupt" 'Welcome to Rundora' alt+h i)
schliessen "$Dialog" 'Welcome to Rundora' Escape

# The schedule window, each of its tabs; the result, scorer and table decision dialogs.
tasten "$Haupt" ctrl+p
Leitung=$(fenster_abwarten '^Tournament management' 10000) || fehler "kein Fenster der Spielleitung"
sleep 0.5
for Tab in ctrl+1 ctrl+3 ctrl+4 ctrl+2; do
    tasten "$Leitung" "$Tab"
    sleep 0.7
done
Ergebnis=$(oeffnen "$Leitung" 'Enter result' ctrl+e)
Dialog=$(oeffnen "$Ergebnis" 'Enter goal scorers' alt+o)
# Each label's access key reaches the control it names (the kind choice is not seen as focused
# through AT-SPI, the field after it is).
FokusMuster='^Enter goal scorers$'
for Schritt in 'alt+p:Players of this team:' 'alt+g:Number of goals:' 'alt+p:Players of this team:' \
    'alt+i Tab:Number of goals:'; do
    # shellcheck disable=SC2086 # several keys in one word
    tasten "$Dialog" ${Schritt%%:*}
    sleep 0.3
    [ "$(fokus)" = "${Schritt#*:}" ] || fehler "${Schritt%%:*} führt nicht zu '${Schritt#*:}' (Fokus: '$(fokus)')"
done
schliessen "$Dialog" 'Enter goal scorers' alt+c
schliessen "$Ergebnis" 'Enter result' alt+l
tasten "$Leitung" ctrl+3
sleep 0.5
Dialog=$(oeffnen "$Leitung" 'Table decision' End F9)
schliessen "$Dialog" 'Table decision' Escape

kill -0 "$Pid" 2>/dev/null || fehler "das Programm ist nicht mehr da"
echo "OK ($Fall)"
