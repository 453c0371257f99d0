#!/bin/bash
# Teams and players from a spreadsheet, by keyboard only: a new tournament, the teams dialog, the
# import of a semicolon file as a German spreadsheet on Windows writes it (Windows-1252, quoted
# cells with semicolons, quotes and line breaks) with 36 teams and their players and two rows
# that cannot be taken; the preview read through AT-SPI, OK, OK, Ctrl+S. The saved file must hold
# exactly the teams and players of the good rows, and of a row copied from a spreadsheet whose
# columns are assigned by keyboard.
#   import_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=import
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Anmeldungen.rdx"
Csv="$Arbeit/anmeldungen.csv"
Soll="$Arbeit/soll.json"

# The list: 18 men's and 18 women's teams of the same names, six and five players; row 40 has no
# team name, row 80 a number its team already has.
python3 - "$Csv" "$Soll" <<'LISTE' || fehler "die Testliste ließ sich nicht schreiben"
import json
import sys

namen = ["Adler", "Bären", "Condore", "Delfine", "Eulen", "Füchse", "Geier", "Haie", "Igel",
         "Jaguare", "Kraniche", "Löwen", "Marder", "Nattern", "Otter", "Pumas", "Quallen", "Robben"]
zeilen = ["Mannschaft;Verein;Damen;Gruppe;Vorname;Nachname;Nummer;Zusätzliche Daten"]
soll = []
for damen in (False, True):
    for i, name in enumerate(namen):
        verein = '"TSV Süd; e.V."' if i % 3 == 0 else "SC Nord"
        spieler = []
        for k in range(1, (5 if damen else 6) + 1):
            daten = '"sagt ""Servus""\r\nTorwart"' if k == 1 else ""
            zeilen.append(f"{name};{verein};{'ja' if damen else 'nein'};{i % 2 + 1};Spieler{k};{name};{k};{daten}")
            spieler.append([f"Spieler{k}", name, str(k), 'sagt "Servus"\r\nTorwart' if k == 1 else ""])
            if len(zeilen) == 39:
                zeilen.append(";SC Nord;nein;1;Max;Muster;99;")
            if len(zeilen) == 79:
                zeilen.append(f"{name};{verein};{'ja' if damen else 'nein'};{i % 2 + 1};Zweiter;{name};{k};")
        soll.append([name, damen, i % 2 + 1, verein.strip('"'), spieler])
open(sys.argv[1], "w", encoding="cp1252", newline="").write("\r\n".join(zeilen) + "\r\n")
soll[18][4].append(["Nora", "Neu", "9", ""])  # from the clipboard, below
json.dump(sorted(soll), open(sys.argv[2], "w", encoding="utf-8"))
LISTE

"$Programm" &
Pid=$!
Haupt=$(fenster_abwarten 'KeinName - Rundora' $Startzeit "kein Hauptfenster") || exit 1

tasten "$Haupt" ctrl+n
Info=$(dialog 'Turnierinformationen')
eingeben "$Info" 'Anmeldungen'
tasten "$Info" Tab
eingeben "$Info" 'Mai'
schliessen "$Info" 'Turnierinformationen' Return

tasten "$Haupt" ctrl+m
Teams=$(dialog 'Mannschaften')
namen_pruefen 'Mannschaften'
tasten "$Teams" ctrl+i
Quelle=$(dialog 'Mannschaften importieren')
schliessen "$Quelle" 'Mannschaften importieren' alt+d
Oeffnen=$(fenster_bereit '^Mannschaftsliste importieren$' "kein Dialog zum Öffnen") || exit 1
FokusMuster='^Mannschaftsliste importieren$'
Vorher=$(fokus)
tasten "$Oeffnen" ctrl+l
# Ctrl+L opens the field for the location and moves the focus there.
fokus_weg_von "$Vorher" 3000 >/dev/null
eingeben "$Oeffnen" "$Csv"
eingetippt '^Mannschaftsliste importieren$' "$Csv"
datei_schliessen "$Oeffnen" 'Mannschaftsliste importieren'

Vorschau=$(dialog 'Import-Vorschau')
gesagt '36 Mannschaften, 198 Spieler übernehmen, 2 Zeilen mit Fehlern.'
namen_pruefen 'Import-Vorschau'
timeout "$(($(frist 60000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" zellen '^Import-Vorschau$' 'Änderungen und Fehler' \
    >"$Arbeit/vorschau.txt" || fehler "die Vorschau ließ sich nicht lesen"
for Zelle in 'Der Name der Mannschaft fehlt.' 'Die Nummer "5" steht bei dieser Mannschaft schon in Zeile 79.' \
    'Fehler, wird nicht übernommen' '40' '80' 'neue Mannschaft' 'Nattern, Herren' 'Nr./Kürzel 6 Robben Spieler6'; do
    grep -qxF "$Zelle" "$Arbeit/vorschau.txt" || fehler "nicht in der Vorschau: '$Zelle' ($(head -c 600 "$Arbeit/vorschau.txt" | tr '\n' '|'))"
done
[ "$(head -n 1 "$Arbeit/vorschau.txt")" = 40 ] || fehler "die Vorschau beginnt nicht mit den Zeilen mit Fehlern"
# OK with rows in error asks first; Enter and Escape lead back to the preview, Alt+N takes only
# the good rows.
tasten "$Vorschau" alt+k
Frage=$(dialog 'Zeilen mit Fehlern')
namen_pruefen 'Zeilen mit Fehlern'
schliessen "$Frage" 'Zeilen mit Fehlern' Escape
Vorschau=$(dialog 'Import-Vorschau')
tasten "$Vorschau" alt+k
Frage=$(dialog 'Zeilen mit Fehlern')
schliessen "$Frage" 'Zeilen mit Fehlern' alt+n
fenster_verschwindet "$Vorschau" '^Import-Vorschau$' 5000 || fehler "die Vorschau schließt nach 'Nur fehlerfreie Zeilen übernehmen' nicht"
gesagt 'Übernommen: 36 Mannschaften, 198 Spieler übernehmen, 2 Zeilen mit Fehlern.'

# A row copied from a spreadsheet, without header: its columns are assigned by keyboard, one
# after the other in the list, each with the choice beside it (Home, then Down to the field).
printf 'Adler\tw\tNora\tNeu\t9\r\n' | xclip -selection clipboard
tasten "$Teams" ctrl+i
Quelle=$(dialog 'Mannschaften importieren')
schliessen "$Quelle" 'Mannschaften importieren' alt+z
Zuordnung=$(dialog 'Spalten zuordnen')
namen_pruefen 'Spalten zuordnen'
# Mannschaft, Damen, Vorname, Nachname, Nummer stand at 1, 4, 7, 8 and 9 of the choice.
Spalte=0
for Schritte in 1 4 7 8 9; do
    [ $Spalte -gt 0 ] && tasten "$Zuordnung" shift+Tab Down
    tasten "$Zuordnung" alt+l Home
    for _ in $(seq "$Schritte"); do tasten "$Zuordnung" Down; done
    Spalte=$((Spalte + 1))
done
timeout "$(($(frist 60000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" zellen '^Spalten zuordnen$' 'Spalten' \
    >"$Arbeit/zuordnung.txt" || fehler "die Zuordnung ließ sich nicht lesen"
[ "$(sed -n '3p;6p;9p;12p;15p' "$Arbeit/zuordnung.txt" | tr '\n' '|')" = 'Mannschaft|Damen|Vorname|Nachname|Nummer|' ] ||
    fehler "die Spalten sind nicht zugeordnet: $(tr '\n' '|' <"$Arbeit/zuordnung.txt")"
schliessen "$Zuordnung" 'Spalten zuordnen' alt+v
Vorschau=$(dialog 'Import-Vorschau')
gesagt '1 Mannschaft, 1 Spieler übernehmen, 0 Zeilen mit Fehlern.'
schliessen "$Vorschau" 'Import-Vorschau' Return
gesagt 'Übernommen: 1 Mannschaft, 1 Spieler übernehmen, 0 Zeilen mit Fehlern.'
schliessen "$Teams" 'Mannschaften' alt+k

tasten "$Haupt" ctrl+s
Speichern=$(dialog 'Rundoradatei speichern unter')
tasten "$Speichern" ctrl+a
eingeben "$Speichern" "$Datei"
eingetippt '^Rundoradatei speichern unter$' "$Datei"
datei_schliessen "$Speichern" 'Rundoradatei speichern unter'
titel_abwarten "$Haupt" 'Anmeldungen.rdx - Rundora*' 10000 "Titel nach dem Speichern"
beenden_pruefen "$Haupt"

"$Cli" show "$Datei" >"$Arbeit/show.txt" || fehler "rundora-cli show kann die Datei nicht lesen"
python3 - "$Arbeit/show.txt" "$Soll" <<'PRUEFUNG' || fehler "die Datei hält nicht die importierten Mannschaften"
import json
import sys

d = json.load(open(sys.argv[1], encoding="utf-8"))
ist = sorted([m["Name"], m["DamenS"], m["Gruppe"], m["Verein"],
              [[s["Vorname"], s["Nachname"], s["Nummer"], s["Daten"]] for s in m["Spieler"]]]
             for m in d["Mannschaften"]["Mannschaften"])
soll = json.load(open(sys.argv[2], encoding="utf-8"))
if ist != soll:
    print(f"gespeichert {ist!r}\nerwartet {soll!r}")
    sys.exit(1)
PRUEFUNG

echo "OK ($Fall)"
