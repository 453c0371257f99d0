#!/bin/bash
# The ranking and scorer tabs of the schedule window run by keyboard only on a finished
# championship: Ctrl+R opens the final standings, whose rows and row explanations must be those
# of rundora-cli; the tie of the two group fourths is decided in the table decision dialog and
# the table follows it; the full report is saved as HTML and the table copied to the clipboard;
# the scorer tab lists the scorers as rundora-cli does. Every control of both tabs and of the
# decision dialog must have its own name for screen readers.
#   auswertung_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=auswertung
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Süd-Cup.rdx"
Titel='Spielleitung: Süd-Cup 2026'
FokusMuster='^Spielleitung'

python3 "$GuiHilfen/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"
python3 "$GuiHilfen/meisterschaft_spielen.py" "$Cli" "$Datei" || fehler "Meisterschaft nicht gespielt"

# The cells of a table as rundora-cli prints it, one per line, without header and status line.
cli_zellen() {
    "$Cli" "$@" | sed '1d;/^Status: /d;/^$/,$d' | tr '\t' '\n'
}

# The cells of the table named $1 (default: the ranking list).
zellen() {
    timeout "$(($(frist 20000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" zellen "^$Titel\$" "${1:-Rangliste}" ||
        fehler "die Zellen sind nicht lesbar"
}

# The text of the shown control named $1.
text() {
    timeout "$(($(frist 20000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" text "^$Titel\$" "$1" ||
        fehler "kein lesbarer Text '$1'"
}

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
gesagt 'Süd-Cup.rdx geöffnet.'

# Ctrl+R: the final standings with the first row focused, as rundora-cli computes them.
tasten "$Haupt" ctrl+r
Leitung=$(dialog "$Titel")
fokus_pruefen 'Rangliste' "" "Strg+R führt nicht zu 'Rangliste'"
namen_pruefen "$Titel"
cli_zellen ranking "$Datei" --category men --evaluation 300 >"$Arbeit/endstand_cli.txt"
zellen >"$Arbeit/endstand.txt"
diff "$Arbeit/endstand_cli.txt" "$Arbeit/endstand.txt" >&2 || fehler "der Endstand weicht von rundora-cli ab"

# The info box explains the selected row: rundora-cli's explanation, then the general notes.
"$Cli" ranking "$Datei" --category men --evaluation 300 --explain --json >"$Arbeit/erklaerung.json"
python3 - "$Arbeit/erklaerung.json" 0 >"$Arbeit/erklaerung_cli.txt" <<'ERKLAERUNG'
import json, sys
daten = json.load(open(sys.argv[1], encoding="utf-8"))
print(daten["Zeilen"][int(sys.argv[2])]["Erklaerung"] + "\nAllgemeine Hinweise:\n" + daten["Hinweise"])
ERKLAERUNG
text 'Erklärung und Hinweise' | tr -d '\r' >"$Arbeit/erklaerung.txt"
diff "$Arbeit/erklaerung_cli.txt" "$Arbeit/erklaerung.txt" >&2 || fehler "die Erklärung der ersten Zeile weicht ab"
# Enter shows the same in a text dialog.
tasten "$Leitung" Return
Erklaerung=$(dialog 'Erklärung: Adler')
schliessen "$Erklaerung" 'Erklärung: Adler' Escape

# Places 7 and 8: the group fourths are level on everything and never met.
tasten "$Leitung" End
[ "$(sed -n '96p' "$Arbeit/endstand.txt")" = 'VR/!' ] || fehler "Platz 8 ohne offene Entscheidung"
tasten "$Leitung" F9
Entscheidung=$(dialog 'Tabellenentscheidung')
namen_pruefen 'Tabellenentscheidung'
[ "$(FokusMuster='^Tabellenentscheidung' fokus)" = 'Paar:' ] || fehler "der Dialog beginnt nicht beim Paar"
# The pair is open: the fourth option is chosen; two up, Space chooses "Haie vor Delfine".
tasten "$Entscheidung" alt+e Up Up space
schliessen "$Entscheidung" 'Tabellenentscheidung' alt+k
gesagt 'Tabellenentscheidung gespeichert.'
zellen >"$Arbeit/entschieden.txt"
[ "$(sed -n '74p;86p' "$Arbeit/entschieden.txt" | tr '\n' '|')" = 'Haie|Delfine|' ] ||
    fehler "die Entscheidung ändert die Reihenfolge nicht: $(sed -n '73,96p' "$Arbeit/entschieden.txt" | tr '\n' '|')"

# "Speichern" applies and saves: the file holds the decision and ranks as the window shows.
tasten "$Leitung" alt+s
gesagt 'Süd-Cup.rdx gespeichert.'
cli_zellen ranking "$Datei" --category men --evaluation 300 >"$Arbeit/entschieden_cli.txt"
diff "$Arbeit/entschieden_cli.txt" "$Arbeit/entschieden.txt" >&2 ||
    fehler "nach der Entscheidung weicht der Endstand von rundora-cli ab"

# Ctrl+C in the list copies the table as rundora-cli's text; an information box confirms it.
tasten "$Leitung" ctrl+c
Kopiert=$(dialog 'Rundora.*')
schliessen "$Kopiert" 'Rundora.*' Return
zwischenablage_pruefen "$("$Cli" text "$Datei" --notice ranking --category men --evaluation 300)"

# The full report as HTML through the output button's menu.
menue_oeffnen "$Leitung" alt+l
xdotool key --clearmodifiers v
Speichern=$(dialog 'Rangliste als HTML speichern')
tasten "$Speichern" ctrl+a
eingeben "$Speichern" "$Arbeit/bericht.html"
eingetippt '^Rangliste als HTML speichern$' "$Arbeit/bericht.html"
datei_schliessen "$Speichern" 'Rangliste als HTML speichern'
Gespeichert=$(dialog 'HTML-Datei gespeichert')
schliessen "$Gespeichert" 'HTML-Datei gespeichert' Escape
grep -q '<div class="titel">Ranglistenbericht</div>' "$Arbeit/bericht.html" || fehler "kein Ranglistenbericht"
[ "$(grep -c '<section class="auswertung' "$Arbeit/bericht.html")" -ge 5 ] ||
    fehler "der vollständige Bericht hat zu wenige Auswertungen"

# Another evaluation: chosen in the drop-down list, announced with its number of teams.
tasten "$Leitung" alt+a Home
gesagt 'Herren Vorrunde/Gesamt (Übersicht): 8 Mannschaften.'
cli_zellen ranking "$Datei" --category men --evaluation 0 >"$Arbeit/vorrunde_cli.txt"
zellen >"$Arbeit/vorrunde.txt"
diff "$Arbeit/vorrunde_cli.txt" "$Arbeit/vorrunde.txt" >&2 || fehler "die Vorrunde weicht von rundora-cli ab"

# The scorer tab: rundora-cli's scorer list with its shared places.
tasten "$Leitung" ctrl+4
fokus_pruefen 'Torschützen' "" "Strg+4 führt nicht zu 'Torschützen'"
namen_pruefen "$Titel"
cli_zellen scorers "$Datei" --category men >"$Arbeit/torschuetzen_cli.txt"
zellen Torschützen >"$Arbeit/torschuetzen.txt"
diff "$Arbeit/torschuetzen_cli.txt" "$Arbeit/torschuetzen.txt" >&2 || fehler "die Torschützen weichen von rundora-cli ab"
tasten "$Leitung" ctrl+shift+c
Kopiert=$(dialog 'Rundora.*')
schliessen "$Kopiert" 'Rundora.*' Return
zwischenablage_pruefen "$("$Cli" text "$Datei" --notice scorers --category men --both)"

# The status of the scorer entries, in its text dialog.
tasten "$Leitung" alt+u
Status=$(dialog 'Status der Torschützen')
schliessen "$Status" 'Status der Torschützen' Escape
schliessen "$Leitung" "$Titel" alt+k

# Ctrl+T opens the window on the scorer tab; the ranking tab's status from there.
tasten "$Haupt" ctrl+t
Leitung=$(dialog "$Titel")
fokus_pruefen 'Torschützen' "" "Strg+T führt nicht zu 'Torschützen'"
tasten "$Leitung" ctrl+3 alt+u
Status=$(dialog 'Status der Rangliste')
schliessen "$Status" 'Status der Rangliste' Escape
schliessen "$Leitung" "$Titel" Escape
beenden_pruefen "$Haupt"
echo "OK ($Fall)"
