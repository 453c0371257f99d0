#!/bin/bash
# A tournament set up from nothing in the desktop program, by keyboard only, as a blind user
# would: name, period and organiser, two halls, eight teams in two groups with two players each,
# then saved to a new file. The file must hold exactly what was typed, and what the program said
# on the way is checked in its speech log.
#   stammdaten_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh).
set -u

Fall=stammdaten
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Süd-Cup.rdx"

"$Programm" &
Pid=$!
Haupt=$(fenster_abwarten 'KeinName - Rundora' $Startzeit "kein Hauptfenster") || exit 1
namen_pruefen 'KeinName - Rundora.*'

# The tournament's details.
tasten "$Haupt" ctrl+n
Info=$(dialog 'Turnierinformationen')
namen_pruefen 'Turnierinformationen'
eingeben "$Info" 'Süd-Cup 2026'
tasten "$Info" Tab
eingeben "$Info" 'Samstag, 14. März 2026'
tasten "$Info" Tab
eingeben "$Info" 'TV Köln'
schliessen "$Info" 'Turnierinformationen' Return
gesagt 'Turnierinformationen übernommen.'
# Enter on a detail of the main window opens the dialog on that detail's field.
FokusMuster='^KeinName - Rundora' tab_bis "$Haupt" 'Zeitraum:'
tasten "$Haupt" Return
Info=$(dialog 'Turnierinformationen')
FokusMuster='^Turnierinformationen$' fokus_pruefen 'Zeitraum:' "" "Enter auf dem Zeitraum öffnet nicht beim Zeitraum"
schliessen "$Info" 'Turnierinformationen' Escape

# Two halls; the second holds the finals of both categories.
tasten "$Haupt" ctrl+l
Hallen=$(dialog 'Hallen')
namen_pruefen 'Hallen'
# Escape does not throw the list's edits away; only "Schließen" does.
tasten "$Hallen" Escape
# The list must stay, watched for a while.
fenster_verschwindet "$Hallen" '^Hallen$' 500 && fehler "Escape schließt die Hallenliste"
tasten "$Hallen" alt+h
Halle=$(dialog 'Halle 1 hinzufügen')
namen_pruefen 'Halle 1 hinzufügen'
eingeben "$Halle" 'Nordhalle'
schliessen "$Halle" 'Halle 1 hinzufügen' Return
gesagt 'Halle "Nordhalle" hinzugefügt.'
tasten "$Hallen" alt+h
Halle=$(dialog 'Halle 2 hinzufügen')
eingeben "$Halle" 'Südhalle'
# Tab to the use group, Tab to the finals group, down to "Herren und Damen": the arrows choose,
# as on Windows (the file below must hold that choice).
tasten "$Halle" Tab Tab Down Down Down
schliessen "$Halle" 'Halle 2 hinzufügen' alt+k
schliessen "$Hallen" 'Hallen' alt+k

# Eight teams, four in each group, two players each; clubs are switched off first.
tasten "$Haupt" ctrl+m
Teams=$(dialog 'Mannschaften')
namen_pruefen 'Mannschaften'
# A new tournament uses clubs: OK without them is refused aloud, and the focus goes to the field.
tasten "$Teams" alt+m
Team=$(dialog 'Mannschaft hinzufügen')
tasten "$Team" alt+k
gesagt 'Name fehlt: bitte ausfüllen.'
eingeben "$Team" 'Probe'
tasten "$Team" Return
gesagt 'Verein fehlt: bitte ausfüllen.'
FokusMuster='^Mannschaft hinzufügen' fokus_pruefen 'Verein' "" "OK ohne Verein führt nicht zum Verein"
schliessen "$Team" 'Mannschaft hinzufügen' Escape
tasten "$Teams" alt+v
Nummer=1
for Eintrag in 'Adler:1' 'Bären:1' 'Condore:1' 'Delfine:1' 'Eulen:2' 'Füchse:2' 'Geier & Söhne:2' 'Haie:2'; do
    Name=${Eintrag%:*}
    Gruppe=${Eintrag#*:}
    tasten "$Teams" alt+m
    Team=$(dialog 'Mannschaft hinzufügen')
    [ "$Nummer" = 1 ] && namen_pruefen 'Mannschaft hinzufügen'
    eingeben "$Team" "$Name"
    [ "$Gruppe" = 2 ] && tasten "$Team" alt+2
    schliessen "$Team" 'Mannschaft hinzufügen' alt+k
    gesagt "Mannschaft \"$Name\" hinzugefügt."
    for Vorname in Anna Ben; do
        tasten "$Teams" alt+s
        Spieler=$(dialog 'Spieler hinzufügen')
        [ "$Nummer" = 1 ] && namen_pruefen 'Spieler hinzufügen'
        eingeben "$Spieler" "$Vorname"
        tasten "$Spieler" Tab
        eingeben "$Spieler" "$Name"
        tasten "$Spieler" Tab
        eingeben "$Spieler" "$Nummer"
        schliessen "$Spieler" 'Spieler hinzufügen' Return
        Nummer=$((Nummer + 1))
    done
done
gesagt 'Spieler "Nr./Kürzel 16 Haie Ben" hinzugefügt.'
schliessen "$Teams" 'Mannschaften' alt+k

# Saved to a new file through the save dialog: the name field takes a full path.
tasten "$Haupt" ctrl+s
Speichern=$(dialog 'Rundoradatei speichern unter')
tasten "$Speichern" ctrl+a
eingeben "$Speichern" "$Datei"
# End first: the chooser may still offer an inline completion that Return would only accept.
eingetippt '^Rundoradatei speichern unter$' "$Datei"
datei_schliessen "$Speichern" 'Rundoradatei speichern unter'
titel_abwarten "$Haupt" 'Süd-Cup.rdx - Rundora*' 10000 "Titel nach dem Speichern"
# The status line's next step is spoken when it changes.
gesagt 'Änderungen noch nicht gespeichert – Strg+S speichert.'
gesagt 'Nächster Schritt: Spielplan erstellen – Strg+P.'

# The menu's shortcuts work while the focus is in a field of the main window, which would take
# Ctrl+U for itself.
tasten "$Haupt" ctrl+u
Unter=$(dialog 'Rundoradatei speichern unter')
schliessen "$Unter" 'Rundoradatei speichern unter' Escape

# "Schließen" leaves both lists without taking anything over: the third hall is not in the file,
# and Alt+F4 below would stop at the save question if anything had changed.
tasten "$Haupt" ctrl+l
Hallen=$(dialog 'Hallen')
tasten "$Hallen" alt+h
Halle=$(dialog 'Halle 3 hinzufügen')
schliessen "$Halle" 'Halle 3 hinzufügen' Return
schliessen "$Hallen" 'Hallen' alt+c
tasten "$Haupt" ctrl+m
Teams=$(dialog 'Mannschaften')
schliessen "$Teams" 'Mannschaften' alt+c

# A new language is said in that language.
tasten "$Haupt" alt+c e
gesagt 'Language: English'
beenden_pruefen "$Haupt"

# The file holds exactly what was typed.
"$Cli" show "$Datei" >"$Arbeit/show.txt" || fehler "rundora-cli show kann die Datei nicht lesen"
python3 - "$Arbeit/show.txt" <<'PRUEFUNG' || fehler "die Datei hält nicht, was eingegeben wurde"
import json
import sys

d = json.load(open(sys.argv[1], encoding="utf-8"))
ist = {
    "Turnier": [d["Name"], d["Zeit"], d["Veranstalter"], d["TurnierLogoDateiname"]],
    "Hallen": [[h["Name"], h["Verwendet"], h["Finale"]] for h in d["Hallen"]],
    "Schalter": [d["Mannschaften"]["NationS"], d["Mannschaften"]["VereinS"]],
    "Mannschaften": [[m["Name"], m["Gruppe"], m["DamenS"], m["GastS"], m["Verein"], m["Nation"],
                      [[s["Vorname"], s["Nachname"], s["Nummer"]] for s in m["Spieler"]]]
                     for m in d["Mannschaften"]["Mannschaften"]],
    "Spiele": len(d["Spielplan"]["Spiele"]),
}
namen = ["Adler", "Bären", "Condore", "Delfine", "Eulen", "Füchse", "Geier & Söhne", "Haie"]
soll = {
    "Turnier": ["Süd-Cup 2026", "Samstag, 14. März 2026", "TV Köln", ""],
    "Hallen": [["Nordhalle", "hvHerren", "hfKein"], ["Südhalle", "hvHerren", "hfGemeinsam"]],
    "Schalter": [False, False],
    "Mannschaften": [[n, 1 if i < 4 else 2, False, False, "", "",
                      [["Anna", n, str(2 * i + 1)], ["Ben", n, str(2 * i + 2)]]]
                     for i, n in enumerate(namen)],
    "Spiele": 0,
}
for teil in soll:
    if ist[teil] != soll[teil]:
        print(f"{teil}: gespeichert {ist[teil]!r}, eingegeben {soll[teil]!r}")
        sys.exit(1)
PRUEFUNG

echo "OK ($Fall)"
