#!/bin/bash
# A short tournament day with the Windows program under Wine, by keyboard only:
#   wine_gang_test.sh <wine> <rundora.exe> <rundora_fensterliste.exe> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) without a window manager. The championship of the
# desktop tests is opened, the schedule window with it; a result is entered and saved; a file dialog for the match
# sheets is cancelled once and then used, and its "saved" box closed. After each of them the
# main window must still be out of reach (disabled), and every box must belong to the schedule
# window: Windows enables a dialog's owner when the dialog ends. A second result is applied
# but not saved; closing the main window asks, "Ja" saves, and the program ends. A second start
# opens without a warning and writes the help pages anew. rundora-cli checks the file.
set -u

Fall=wine_gang
Wine=$1
Programm=$2
Fensterliste=$3
Cli=$4

source "$(dirname "$0")/../gui/gui_hilfen.sh"
source "$(dirname "$0")/wine_hilfen.sh"

# The shown top-level windows: "<title> TAB <enabled 1|0> TAB <owner's title or ->".
fenster() {
    "$Wine" "$Fensterliste" 2>/dev/null | tr -d '\r'
}

# Window titled $1 is shown with enabled state $2 and owner $3.
fenster_pruefen() {
    local Liste
    Liste=$(fenster)
    printf '%s\n' "$Liste" | grep -qxF "$1"$'\t'"$2"$'\t'"$3" ||
        fehler "$4: erwartet '$1' (aktiv $2, gehört zu '$3'); Fenster: $(printf '%s\n' "$Liste" | tr '\t\n' ',|')"
}

# Waits for the main window titled "$1 - Rundora..." and prints its id; a message box at start
# (the help could not be made, say) fails the test.
hauptfenster_abwarten() {
    local Id
    Id=$(fenster_abwarten "(^$1 - Rundora|$BoxMuster)" $Startzeit) || fehler "kein Hauptfenster mit $1"
    case "$(xdotool getwindowname "$Id")" in
    "$1 - Rundora"*) echo "$Id" ;;
    *) fehler "Meldung beim Start: $(fenster | tr '\t\n' ',|')" ;;
    esac
}

# Check for bleibt and erwarten: the main window cannot be reached while the schedule window,
# which belongs to it, is open.
gesperrt() {
    local Liste
    Liste=$(fenster)
    Gesehen="Fenster: $(printf '%s\n' "$Liste" | tr '\t\n' ',|')"
    printf '%s\n' "$Liste" | grep -qxF "$HauptTitel"$'\t'0$'\t'- &&
        printf '%s\n' "$Liste" | grep -qxF "$LeitungTitel"$'\t'1$'\t'"$HauptTitel"
}

# Waits for a window titled exactly $1 and prints its id. Wine takes keys in a window only once
# it has come up completely, which nothing outside tells: a pause follows.
warten() {
    fenster_abwarten "^$1\$" 20000 "kein Fenster '$1'" || exit 1
    pause 500
}

# The documents menu's match sheets as HTML (Alt+O, H, A), and the file dialog they open. Under
# Wine a menu key sent while the window is still busy with the previous command can be lost;
# then the menu is closed and the keys are sent once more.
protokoll_dialog() {
    local Versuch
    for Versuch in 1 2; do
        tasten "$Leitung" alt+o h a
        if fenster_abwarten '^Spielprotokolle als HTML speichern$' 8000 >/dev/null; then
            warten 'Spielprotokolle als HTML speichern'
            return
        fi
        tasten "$Leitung" Escape Escape
        # The menu closes without a sign outside Wine; the keys are sent again after a moment.
        pause 1000
    done
    fehler "kein Fenster 'Spielprotokolle als HTML speichern'"
}

# Keys $3... in window $1 titled $2, which must close.
schliessen() {
    local Id=$1 Titel=$2
    shift 2
    tasten "$Id" "$@"
    fenster_verschwindet "$Id" "^$Titel\$" 10000 "'$Titel' schließt nach $* nicht"
}

# Result $2:$3 for the match in row $1 (from 0) of the first hall, as a regular win; the result
# dialog's OK stores it in the schedule window.
ergebnis() {
    local Schritt
    tasten "$Leitung" ctrl+F1 Home
    for Schritt in $(seq "$1"); do
        tasten "$Leitung" Down
    done
    tasten "$Leitung" ctrl+e
    Ergebnis=$(warten 'Ergebnis eingeben')
    fenster_pruefen 'Ergebnis eingeben' 1 "$LeitungTitel" 'Ergebnisdialog'
    tasten "$Ergebnis" alt+s Down alt+o Tab
    tippen "$Ergebnis" "$2"
    tasten "$Ergebnis" Tab
    tippen "$Ergebnis" "$3"
    schliessen "$Ergebnis" 'Ergebnis eingeben' alt+k
}

# Two groups with their matches created from a fixed seed, none played yet.
Datei="$Arbeit/SuedCup.rdx"
python3 "$(dirname "$0")/../gui/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"

# The prefix is set up by the first program that runs in it; the greeting at start would stand
# in front of the main window.
fenster >/dev/null
Roaming="${WINEPREFIX:-$HOME/.wine}/drive_c/users/$(id -un)/AppData/Roaming/Rundora"
mkdir -p "$Roaming"
printf '[Settings]\r\nShowIntroduction=0\r\n' >"$Roaming/Rundora.ini"

# The first two matches of the first hall, as its list shows them.
Spiele=$("$Cli" show "$Datei" | python3 -c '
import json, sys
spiele = json.load(sys.stdin)["Spielplan"]["Spiele"]
halle = sorted((s for s in spiele if s["IdHalle"] == 0), key=lambda s: (s["Zeit"], s["Id"]))
print(halle[0]["Id"], halle[1]["Id"])
') || fehler "rundora-cli liest das Turnier nicht"
read -r Spiel1 Spiel2 <<<"$Spiele"

"$Wine" "$Programm" "$(windowspfad "$Datei")" 2>"$Arbeit/stderr1.txt" &
Pid=$!
Haupt=$(hauptfenster_abwarten 'SuedCup.rdx')
HauptTitel=$(xdotool getwindowname "$Haupt")
# Keys sent while the window still sets itself up are lost under Wine, which nothing outside tells.
pause 1000
tasten "$Haupt" ctrl+p
Leitung=$(fenster_abwarten '^Spielleitung: ' 20000 "keine Spielleitung") || exit 1
LeitungTitel=$(xdotool getwindowname "$Leitung")
erwarten 5000 "die Spielleitung sperrt das Hauptfenster nicht" gesperrt

# A result, saved from the schedule window.
ergebnis 0 3 1
Vorher=$(stat -c %y "$Datei")
tasten "$Leitung" ctrl+s
# Check: the file was written since $Vorher.
gespeichert() {
    Gesehen="geändert $(stat -c %y "$Datei")"
    [ "$Gesehen" != "geändert $Vorher" ]
}
erwarten 10000 "Strg+S speichert nicht" gespeichert
bleibt 1000 "das Hauptfenster ist nach dem Speichern erreichbar" gesperrt

# The match sheets as HTML through the documents menu: cancelled once, then saved.
Speichern=$(protokoll_dialog)
fenster_pruefen 'Spielprotokolle als HTML speichern' 1 "$LeitungTitel" 'Dateidialog'
schliessen "$Speichern" 'Spielprotokolle als HTML speichern' Escape
# Windows enables a dialog's owner when the dialog ends: the fault shows a moment later.
bleibt 1000 "das Hauptfenster ist nach dem abgebrochenen Dateidialog erreichbar" gesperrt
Speichern=$(protokoll_dialog)
tasten "$Speichern" Home shift+End
tippen "$Speichern" "$(windowspfad "$Arbeit/Spielprotokolle.html")"
schliessen "$Speichern" 'Spielprotokolle als HTML speichern' Return
Gespeichert=$(warten 'HTML-Datei gespeichert')
fenster_pruefen 'HTML-Datei gespeichert' 1 "$LeitungTitel" 'Meldung'
schliessen "$Gespeichert" 'HTML-Datei gespeichert' Escape
bleibt 1000 "das Hauptfenster ist nach der Meldung erreichbar" gesperrt
[ -s "$Arbeit/Spielprotokolle.html" ] || fehler "die Spielprotokolle wurden nicht gespeichert"

# Keys for the main window reach the schedule window or nothing: no second schedule window.
xdotool windowfocus "$Haupt" 2>/dev/null
xdotool key --clearmodifiers ctrl+p
# Check: one schedule window, not two.
eine_leitung() {
    local Liste
    Liste=$(fenster)
    Gesehen="Fenster: $(printf '%s\n' "$Liste" | tr '\t\n' ',|')"
    [ "$(printf '%s\n' "$Liste" | grep -c '^Spielleitung: ')" = 1 ]
}
bleibt 2000 "eine zweite Spielleitung" eine_leitung

# A second result, not applied yet: Escape asks, and the question waits for its answer
# ("Abbrechen" keeps the window); then OK, reached by its access key from the hall list, applies
# without saving. Closing the main window asks, "Ja" saves.
ergebnis 1 2 0
tasten "$Leitung" Escape
Frage=$(warten 'Bestätigung')
# Check: the question is shown, belongs to the schedule window and waits for its answer.
frage_offen() {
    local Liste
    Liste=$(fenster)
    Gesehen="Fenster: $(printf '%s\n' "$Liste" | tr '\t\n' ',|')"
    printf '%s\n' "$Liste" | grep -qxF 'Bestätigung'$'\t'1$'\t'"$LeitungTitel"
}
bleibt 1000 "die Frage beim Schließen mit Escape wartet nicht auf ihre Antwort" frage_offen
schliessen "$Frage" 'Bestätigung' alt+a
# Check: the schedule window takes the keys again.
leitung_frei() {
    local Liste
    Liste=$(fenster)
    Gesehen="Fenster: $(printf '%s\n' "$Liste" | tr '\t\n' ',|')"
    printf '%s\n' "$Liste" | grep -qxF "$LeitungTitel"$'\t'1$'\t'"$HauptTitel"
}
erwarten 5000 'die Spielleitung ist nach "Abbrechen" nicht erreichbar' leitung_frei
schliessen "$Leitung" "$LeitungTitel" alt+k
fenster_pruefen "$HauptTitel" 1 - 'nach OK'
tasten "$Haupt" alt+F4
Frage=$(warten 'Bestätigung')
schliessen "$Frage" 'Bestätigung' alt+j
Ende=$(($(jetzt_ms) + $(frist 20000)))
while kill -0 "$Pid" 2>/dev/null; do
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "das Programm endet nach dem Speichern nicht"
    sleep 0.2
done
wait "$Pid" || fehler "das Programm endet mit Status $?"
Pid=

"$Cli" show "$Datei" | python3 -c '
import json, sys
erwartet = {int(sys.argv[1]): [3, 1], int(sys.argv[2]): [2, 0]}
for s in json.load(sys.stdin)["Spielplan"]["Spiele"]:
    if s["Id"] in erwartet and (s["Tore"] != erwartet[s["Id"]] or s["SpielStatus"] == "ssOffen"):
        sys.exit("Spiel %d: %s %s statt %s" % (s["Id"], s["SpielStatus"], s["Tore"], erwartet[s["Id"]]))
' "$Spiel1" "$Spiel2" || fehler "die Ergebnisse stehen nicht in der Datei"

# The second start: no warning, and the help pages are written anew.
Seite="$Roaming/Hilfe/de/Schnellstart.html"
[ -s "$Seite" ] || fehler "keine Hilfeseite nach dem ersten Start"
printf 'alt' >"$Seite"
"$Wine" "$Programm" 2>"$Arbeit/stderr2.txt" &
Pid=$!
Haupt=$(hauptfenster_abwarten 'KeinName')
# The start writes the help pages; keys sent while the window still sets itself up are lost under
# Wine, so Alt+F4 waits for the start's work and a little more (longer on a loaded machine).
Ende=$(($(jetzt_ms) + $(frist 20000)))
until grep -q '<h1' "$Seite"; do
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "die Hilfeseite wurde beim zweiten Start nicht neu geschrieben"
    sleep 0.2
done
# What else the start does before it takes keys cannot be seen from outside.
pause 3000
# A lost Alt+F4 leaves the main window alone on the screen; it is sent once more then.
tasten "$Haupt" alt+F4
Ende=$(($(jetzt_ms) + $(frist 5000)))
while kill -0 "$Pid" 2>/dev/null && [ "$(jetzt_ms)" -lt $Ende ]; do
    sleep 0.1
done
if kill -0 "$Pid" 2>/dev/null && [ "$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)" -le 1 ]; then
    # Checks the end itself, exit status included.
    beenden_pruefen "$Haupt"
else
    erwarten 10000 "das Programm endet nach Alt+F4 nicht" programm_beendet
    [ "$ProgrammStatus" -eq 0 ] || fehler "Programm endet mit Status $ProgrammStatus"
    Pid=
fi
echo "OK ($Fall)"
