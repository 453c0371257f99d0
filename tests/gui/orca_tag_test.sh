#!/bin/bash
# A whole tournament day by ear: from an empty tournament to the saved and reopened file, by
# keyboard only, with Orca speaking. Master data with a guest, clubs and players; men in two
# groups with semifinals, final and third place, women in one round robin; a draw, a forfeit,
# a semifinal decided in extra time, a final decided by free throws, scorers with one deviation
# found by F9, a table decision, a refused shift and a withdrawal with nothing left to enter, a
# document and the clipboard. At each step the test checks what a blind director hears, and the
# results against rundora-cli at the end.
#   orca_tag_test.sh <rundora> <rundora-cli>
# For writing the test: RUNDORA_ORCA_ERKUNDEN=1 reports every missed text and goes on;
# RUNDORA_ORCA_TAG_SICHERN=FILE keeps the file saved before the first result, and
# RUNDORA_ORCA_TAG_AB=FILE starts the day from such a file.
set -u

Fall=orca_tag
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/orca_hilfen.sh"
# This walk judges what is heard. The access-key watch runs in every other desktop test and
# opens every window in both languages there; here, with its timer looking while Orca's own
# events keep the result dialog busy, it once saw the status field's label unlinked although
# Alt+S reached the field at every match of the day.
unset RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL

# The toolkit's warnings go to a file of their own: in the test's output they would bury what was
# said and the failure.
Warnungen="$Arbeit/programm-warnungen.txt"
verlauf_sichern() {
    [ "$Endstatus" = 0 ] || { echo "Gesagt:"; tail -n 60 "$Arbeit/verlauf.txt"; } >&2 2>/dev/null
    [ "$Endstatus" = 0 ] || { echo "Warnungen des Programms (die häufigsten):"; sort "$Warnungen" | uniq -c | sort -rn | head -n 5; } >&2 2>/dev/null
    [ -z "${RUNDORA_ORCA_VERLAUF:-}" ] || cp "$Arbeit/verlauf.txt" "$RUNDORA_ORCA_VERLAUF"
}
beim_ende verlauf_sichern

# The keys of the day: every key or combination pressed, and every character typed.
Tasten=0
Zeichen=0
tasten_zaehlen() {
    echo "Tasten: $Tasten, getippte Zeichen: $Zeichen"
}
beim_ende tasten_zaehlen

# Presses the keys ($1, several in one word) and checks that each further text was spoken;
# $Gesagt keeps all that was spoken.
Gesagt=
pruefen() {
    local Tastenfolge=$1 Teil
    shift
    # shellcheck disable=SC2086 # several keys in one word
    set -- $Tastenfolge -- "$@"
    local Folge=()
    while [ "$1" != -- ]; do
        Folge+=("$1")
        shift
    done
    shift
    Tasten=$((Tasten + ${#Folge[@]}))
    tasten_senden "${Folge[@]}"
    Gesagt=$(abhoeren "$@")
    for Teil in "$@"; do
        grep -qF -- "$Teil" <<<"$Gesagt" && continue
        if [ -n "${RUNDORA_ORCA_ERKUNDEN:-}" ]; then
            echo "FEHLT nach '$Tastenfolge': '$Teil'; gesagt: $(tr '\n' '|' <<<"$Gesagt")" >&2
        else
            nicht_gehoert "$Tastenfolge" "$Teil" "$Gesagt"
        fi
    done
}

# End and Return in the file dialog titled $1, whose name field holds a typed path; checks the
# further texts like pruefen.
datei_pruefen() {
    local Titel=$1 Teil
    shift
    Tasten=$((Tasten + 2))
    Gesagt=$(datei_abhoeren "$Titel" "$@")
    for Teil in "$@"; do
        grep -qF -- "$Teil" <<<"$Gesagt" || nicht_gehoert "End Return" "$Teil" "$Gesagt"
    done
}

# Fails when the text $1 was said more than once after the last keys.
hoechstens_einmal() {
    local Anzahl
    Anzahl=$(grep -cF -- "$1" <<<"$Gesagt")
    [ "$Anzahl" -le 1 ] || falsch "'$1' $Anzahl-mal gesagt" "gesagt: $(tr '\n' '|' <<<"$Gesagt")"
}

nicht_gesagt() {
    fehlt "$Gesagt" "$@"
}

# Presses the key $1 until Orca says $3, at most $2 times (Tab through a window, Down through
# the lines of a text).
bis_gesagt() {
    local Mal
    for Mal in $(seq "$2"); do
        pruefen "$1"
        grep -qF -- "$3" <<<"$Gesagt" && return 0
    done
    fehler "'$3' nicht mit $2-mal $1 erreicht"
}

# Types text into the active window (ASCII only: xdotool types it reliably).
schreiben() {
    Zeichen=$((Zeichen + ${#1}))
    echo "--- schreibt '$1' ---" >>"$Arbeit/verlauf.txt"
    xdotool type --clearmodifiers --delay 30 "$1"
}

# Writes text into the field that has the focus, replacing what it held.
ersetzen() {
    Tasten=$((Tasten + 1))
    xdotool key --clearmodifiers ctrl+a
    schreiben "$1"
}

# ============================ Before the day: master data and schedule ========================
vorbereiten() {
# --- The tournament's details ----------------------------------------------------------------
pruefen ctrl+n 'Turnierinformationen frame.' 'Turniername: text.'
schreiben 'Ost-Pokal 2027'
pruefen Tab 'Zeitraum: text.'
schreiben 'Sonntag, 7. Februar 2027'
pruefen Tab 'Veranstalter'
schreiben 'TSV Ostbucht'
pruefen Return 'Turnierinformationen übernommen.'

# --- Two halls: the west hall for the men, the east hall for the women and every final -------
pruefen ctrl+l 'Hallen frame.'
pruefen alt+h 'Halle 1 hinzufügen frame.' 'Hallenname: text.'
schreiben 'Westhalle'
pruefen Return 'Halle "Westhalle" hinzugefügt.'
pruefen alt+h 'Halle 2 hinzufügen frame.'
schreiben 'Osthalle'
# The arrows choose in a radio group, as on Windows.
pruefen Tab 'Herren' 'radio button'
pruefen Down 'Damen' 'selected radio button'
pruefen Tab 'radio button'
pruefen "Down Down Down" 'Herren und Damen'
pruefen alt+k 'Halle "Osthalle" hinzugefügt.'
pruefen alt+k 'Turniername: read only text.'

# --- Teams: clubs are on in a new tournament, so a team without club is refused aloud ---------
pruefen ctrl+m 'Mannschaften frame.'
pruefen alt+m 'Mannschaft hinzufügen frame.' 'Name'
pruefen Return 'Name fehlt: bitte ausfüllen.'
schreiben 'Aurich'
pruefen Return 'Verein fehlt: bitte ausfüllen.'
schreiben 'SV Aurich'
pruefen Return 'Mannschaft "Aurich" hinzugefügt.'
# The other teams without clubs.
pruefen alt+v 'Verein verwenden' 'not checked'
# Players are added to the team just added.
spieler() {
    pruefen alt+s 'Spieler hinzufügen frame.' 'Vorname'
    schreiben "$1"
    pruefen Tab 'Nachname'
    schreiben "$2"
    pruefen Tab 'Nummer'
    schreiben "$3"
    pruefen Return "hinzugefügt."
}
team() {
    local Name=$1 Art=$2
    pruefen alt+m 'Mannschaft hinzufügen frame.'
    schreiben "$Name"
    case $Art in
    gruppe2) pruefen alt+2 'Gruppe 2' ;;
    damen) pruefen alt+d 'Damenmannschaft' 'checked' ;;
    gast)
        pruefen alt+d 'Damenmannschaft' 'checked'
        # The box says in one sentence what a guest is, not the whole explanation at every focus.
        pruefen alt+g 'Gastmannschaft' 'checked' 'Spielt außer Konkurrenz'
        nicht_gesagt 'Spiele und Ergebnisse zählen'
        Gast=' (Gast)'
        ;;
    esac
    pruefen alt+k "Mannschaft \"$Name${Gast:-}\" hinzugefügt."
}
team Bremen gruppe1
team Celle gruppe1
spieler Clara Claus 7
spieler Dora Diehl 9
team Datteln gruppe2
team Emden gruppe2
team Fulda gruppe2
team Goslar damen
team Hameln damen
team Itzehoe damen
team Jena gast
pruefen alt+k 'Turniername: read only text.'


# --- The schedule window: settings of both categories, then the schedule ----------------------
pruefen ctrl+p 'Spielleitung: Ost-Pokal 2027' 'Herren' 'selected radio button'
hoechstens_einmal 'Spielleitung: Ost-Pokal 2027'
pruefen alt+i 'Meisterschaft' 'selected radio button'
pruefen alt+g 'Gruppenspiele' 'checked'
pruefen alt+b 'Halbfinale+Finale' 'selected radio button'
# A time is typed as it is written: the colon leads to the minutes.
pruefen alt+z 'Startzeit'
schreiben '09:30'
pruefen Up 'Minuten 31'
pruefen Down 'Minuten 30'
pruefen alt+d 'Damen' 'selected radio button'
pruefen alt+p 'Einfache Punkterunde' 'selected radio button'
pruefen alt+n 'Kein' 'selected radio button'
bis_gesagt Tab 25 'Spielplan erstellen'
pruefen Return 'Spielplan erstellt: 16 Spiele.'
pruefen alt+u 'Status des Spielplans' 'Spiele gesamt: 16.'
pruefen Escape 'Halle Westhalle'

# Saved under a name of its own before the first result.
pruefen ctrl+s 'Rundoradatei speichern unter'
schreiben "$Datei"
# End first: the chooser may offer an inline completion that Return would only accept.
eingetippt '^Rundoradatei speichern unter$' "$Datei"
datei_pruefen 'Rundoradatei speichern unter' 'Ostpokal.rdx gespeichert.'
[ -z "${RUNDORA_ORCA_TAG_SICHERN:-}" ] || cp "$Datei" "$RUNDORA_ORCA_TAG_SICHERN"
}

# ============================ The day =========================================================
orca_starten
Datei="$Arbeit/Ostpokal.rdx"
if [ -n "${RUNDORA_ORCA_TAG_AB:-}" ]; then
    # For writing the test: the day from a file saved after the preparation.
    cp "$RUNDORA_ORCA_TAG_AB" "$Datei"
    "$Programm" "$Datei" 2>>"$Warnungen" &
    Pid=$!
    Haupt=$(fenster_abwarten 'Ostpokal.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
    ruhe_abwarten 10000
    vergessen
    pruefen ctrl+p 'Spielleitung: Ost-Pokal 2027' 'Halle Westhalle'
    hoechstens_einmal 'Spielleitung: Ost-Pokal 2027'
else
    "$Programm" 2>>"$Warnungen" &
    Pid=$!
    Haupt=$(fenster_abwarten 'KeinName - Rundora' $Startzeit "kein Hauptfenster") || exit 1
    ruhe_abwarten 10000
    vergessen
    vorbereiten
fi
echo "Tasten bis zum ersten Ergebnis: $Tasten"
"$Cli" show "$Datei" >"$Arbeit/plan.json" || fehler "die gespeicherte Datei ist nicht lesbar"

# The results of the day by the teams that meet, whichever side the schedule put them on:
# goals of the first named team, of the second, and how the match went.
python3 - "$Arbeit/plan.json" >"$Arbeit/ergebnisse.txt" <<'ERGEBNISSE' || fehler "Ergebnisplan nicht erstellt"
import json
import sys

d = json.load(open(sys.argv[1], encoding="utf-8"))
namen = {m["Id"]: m["Name"] for m in d["Mannschaften"]["Mannschaften"]}
# First team, second team, its goals, extra-time goals, free-throw hits, kind.
tag = [
    ("Hameln", "Itzehoe", (2, 0), None, None, "normal"),
    ("Goslar", "Jena", (0, 1), None, None, "normal"),
    ("Goslar", "Hameln", (1, 1), None, None, "remis"),
    ("Jena", "Itzehoe", None, None, None, "nicht_angetreten"),
    ("Aurich", "Celle", (2, 1), None, None, "normal"),
    ("Emden", "Fulda", (2, 0), None, None, "normal"),
    ("Goslar", "Itzehoe", (2, 0), None, None, "normal"),
    ("Bremen", "Aurich", (1, 2), None, None, "normal"),
    ("Jena", "Hameln", (1, 0), None, None, "normal"),
    ("Datteln", "Emden", (1, 0), None, None, "normal"),
    ("Celle", "Bremen", (1, 3), None, None, "torschuetzen"),
    ("Fulda", "Datteln", (0, 3), None, None, "normal"),
    ("Aurich", "Emden", (2, 2), (1, 0), None, "verlaengerung"),
    ("Datteln", "Bremen", (3, 1), None, None, "normal"),
    ("Emden", "Bremen", (2, 0), None, None, "normal"),
    ("Aurich", "Datteln", (1, 1), (0, 0), (3, 2), "freiwurf"),
]
spiele = sorted(d["Spielplan"]["Spiele"], key=lambda s: s["SpielNr"])
# The men's start time was typed as "09:30".
herren = [s for s in spiele if s["Runde"] == "rtGruppenspiele"]
if round(min(s["Zeit"] % 1 for s in herren) * 1440) != 9 * 60 + 30:
    sys.exit("die getippte Startzeit der Herren fehlt im Spielplan")
# The knock-out matches by their placeholders: the first semifinal (first of group 1 against
# the second of group 2) is the first knock-out line above, and so on.
ko = {-1003101: 12, -1003201: 13, -1005001: 14, -1004001: 15}
for s in spiele:
    m1, m2 = namen.get(s["IdM1"]), namen.get(s["IdM2"])
    if m1 is None:
        eintrag, vertauscht = tag[ko[s["IdM1"]]], False
    else:
        eintrag = next(e for e in tag[:12] if {e[0], e[1]} == {m1, m2})
        vertauscht = eintrag[0] != m1
    def seite(paar):
        if paar is None:
            return "-"
        return f"{paar[1]}:{paar[0]}" if vertauscht else f"{paar[0]}:{paar[1]}"
    print(s["SpielNr"], s["IdHalle"] + 1, seite(eintrag[2]), seite(eintrag[3]), seite(eintrag[4]),
          eintrag[5], eintrag[1] if vertauscht else eintrag[0], eintrag[0] if vertauscht else eintrag[1])
ERGEBNISSE
cat "$Arbeit/ergebnisse.txt"

# ============================ Results =========================================================
# Waits until the row of match $1 is read out, which the list's search chose by the typed number.
# A row that was chosen already is not read again; the keys go on after the deadline then.
zeile_abwarten() {
    Erwartete=("$1.")
    abwarten $Hoerzeit alles_gesagt || true
}
Hallen=([1]='Halle Westhalle' [2]='Halle Osthalle')
# Opens the result dialog of match $1 in hall $2: the hall's list by its key, the match by
# typing its number, Enter.
oeffnen() {
    pruefen "ctrl+F$2" "${Hallen[$2]}"
    hoechstens_einmal "${Hallen[$2]}"
    schreiben "$1"
    # Return only once the list's search has taken the digits: its row is read out.
    zeile_abwarten "$1"
    pruefen Return 'Ergebnis eingeben' "Spiel: $1 ("
}
# The box about filled placeholders: it opens, names each new pairing ($@) and closes.
unterlagen_pruefen() {
    grep -qF 'Platzhalter ausfüllen frame.' <<<"$Gesagt" && pruefen alt+p 'Neue Turnierunterlagen'
    grep -qF 'Neue Turnierunterlagen' <<<"$Gesagt" || fehler "keine neuen Turnierunterlagen: $(tr '\n' '|' <<<"$Gesagt")"
    local Paarung
    for Paarung in "$@"; do
        bis_gesagt Down 12 "$Paarung"
    done
    pruefen alt+c 'Halle'
}
# Celle's goal in the match with Bremen, by the scorer dialog's access keys: Celle's player
# Claus scores once. The list reads the new value at once, Del takes it back, and the count is
# typed again. $1: the first team of the match.
torschuetzen_eingeben() {
    pruefen alt+t 'Torschützen eingeben'
    if [ "$1" != Celle ]; then
        pruefen "alt+m Down" 'Celle'
    fi
    pruefen alt+s 'Spieler dieser Mannschaft' '7 Clara Claus.'
    pruefen alt+a 'Torart'
    pruefen alt+o 'Toranzahl'
    schreiben 1
    pruefen alt+s 'Spieler dieser Mannschaft'
    pruefen space 'T: 1'
    pruefen Delete
    pruefen space 'T: 0'
    pruefen alt+o 'Toranzahl'
    schreiben 1
    pruefen alt+k 'Ergebnis eingeben'
}
# Types the two numbers of $1 ("2:1") into the focused field and the next.
paar_tippen() {
    ersetzen "${1%:*}"
    pruefen Tab
    ersetzen "${1#*:}"
}
# Enter on the final while its teams are placeholders: the reason is said once.
read -r Finale _ < <(tail -n 1 "$Arbeit/ergebnisse.txt")
pruefen ctrl+F2 'Halle Osthalle'
schreiben "$Finale"
zeile_abwarten "$Finale"
pruefen Return 'noch ein Platzhalter ist'
hoechstens_einmal 'noch ein Platzhalter ist'
pruefen Return 'Halle Osthalle'
while read -r Nr Halle Tore Verl Fw Art M1 M2; do
    oeffnen "$Nr" "$Halle"
    case $Art in
    nicht_angetreten)
        # Itzehoe did not come: the status list names the team, the box the score it counts with.
        if [ "$M1" = Itzehoe ]; then Runter='Down Down'; Wertung='0:5 n.a.'; else Runter='Down Down Down'; Wertung='5:0 n.a.'; fi
        pruefen "alt+s $Runter" 'Itzehoe nicht angetreten'
        # The box above the status, line by line: the pairing, the status, the counted score.
        pruefen shift+Tab 'read only text'
        bis_gesagt Down 12 "Gewertet: $Wertung"
        pruefen alt+k 'Ergebnis gespeichert.'
        continue
        ;;
    esac
    pruefen "alt+s Down" 'Gespielt'
    pruefen "alt+o Tab" "Reguläre Tore $M1"
    paar_tippen "$Tore"
    [ "$Art" != torschuetzen ] || torschuetzen_eingeben "$M1"
    if [ "$Verl" != - ]; then
        pruefen Tab "Verlängerungstore $M1"
        paar_tippen "$Verl"
    fi
    if [ "$Fw" != - ]; then
        pruefen Tab "FW-Treffer $M1"
        paar_tippen "$Fw"
        # The free-throw winner comes after the goals that decide whether it is needed.
        pruefen "Tab Down" "$M1"
    fi
    if [ "$Art" = torschuetzen ]; then
        # Bremen has no players, so its goals have no scorers: stored after a question.
        pruefen alt+k 'Bestätigung' 'Torschützen passen nicht zum Ergebnis'
        pruefen alt+j 'Ergebnis gespeichert.'
    else
        pruefen alt+k 'Ergebnis gespeichert.'
    fi
    # The last group match and the second semifinal fill placeholders: the box that follows
    # names the new pairings, read line by line.
    if grep -qF -e 'Platzhalter ausfüllen' -e 'Neue Turnierunterlagen' <<<"$Gesagt"; then
        Ausgefuellt=$((${Ausgefuellt:-0} + 1))
        case $Ausgefuellt in
        1) unterlagen_pruefen ': Aurich – Emden' ': Datteln – Bremen' ;;
        2) unterlagen_pruefen ': Emden – Bremen' ': Aurich – Datteln' ;;
        esac
    fi
done <"$Arbeit/ergebnisse.txt"
[ "${Ausgefuellt:-0}" = 2 ] || fehler "die Platzhalter wurden ${Ausgefuellt:-0}-mal statt zweimal ausgefüllt"


# ============================ Standings =======================================================
pruefen ctrl+3 'Rangliste (Strg+3) page tab.' 'table with'
pruefen alt+d 'Damen' 'selected radio button'
hoechstens_einmal 'Damen Endstand'
# The championship box is named as itself, not after the group above it.
pruefen Tab 'Meisterschaftswertung ohne Gastmannschaften check box'
nicht_gesagt 'Kategorie check box'
pruefen "Tab Tab" 'Rangliste' 'Jena (Gast)'
# Goslar and Hameln are level on everything and drew their match: until a decision both stand
# on places 2-3, and the row says so with its column names.
pruefen Down 'Goslar'
pruefen space 'Pl: 2-3, Mannschaft: Goslar' 'DV/FW/!'
pruefen Down 'Hameln'
pruefen space 'Pl: 2-3, Mannschaft: Hameln' 'DV/FW/!'
# The decision: F9 opens it on the pair, an arrow chooses, OK stores it.
pruefen F9 'Tabellenentscheidung' 'Paar:' 'Goslar - Hameln (offen)'
pruefen alt+e 'Offen' 'selected radio button'
pruefen Down 'Goslar vor Hameln' 'selected radio button'
pruefen alt+k 'Tabellenentscheidung gespeichert.'
pruefen Home 'Jena (Gast)'
pruefen Down 'Goslar'
pruefen space 'Pl: 2, Mannschaft: Goslar' 'Info: FW'
pruefen Down 'Hameln'
pruefen space 'Pl: 3, Mannschaft: Hameln' 'Info: FW'
# The explanation says what FW means here.
pruefen Tab 'Erklärung und Hinweise' 'Hameln'
bis_gesagt Down 12 'FW: Eine Freiwurfentscheidung oder eine Tabellenentscheidung'

# The men's final: the list says who won on free throws.
pruefen ctrl+2 'Spielplan (Strg+2) page tab.'
pruefen ctrl+F2 'Halle Osthalle'
pruefen Home
pruefen End '16.' '1:1 n.FW., Sieger Aurich'

# ============================ Refusals said aloud ==============================================
# The hall's first match cannot start earlier than the day: the shift is refused with its reason.
pruefen Home
pruefen shift+F10 'menu'
bis_gesagt Down 12 'Ab hier früher'
pruefen Return 'Minuten eingeben'
pruefen Return 'nicht weiter nach vorne verschoben'
pruefen Return 'Halle Osthalle'
# A team withdraws: every match is played, so there is nothing to enter, and the dialog says so.
# Its text explains what leaving the tournament would do.
pruefen End '16.'
pruefen shift+F10 'menu'
bis_gesagt Down 14 'Mannschaft zieht zurück'
pruefen Return 'Mannschaft zieht zurück' 'Aurich (keine offenen Spiele)'
pruefen alt+s 'Sonderfall' 'Nicht angetreten'
pruefen Down 'Hat Turnier verlassen'
pruefen alt+w 'Was das bedeutet' 'Die Mannschaft scheidet aus'
pruefen Return 'Aurich hat keine offenen Spiele mehr'
pruefen Return 'Mannschaft zieht zurück'
pruefen Escape 'Halle Osthalle'

# ============================ Scorers =========================================================
# F9 passes the matches without players and stops at Celle's missing scorer against Aurich; the
# scorer is entered from there.
Gefunden=
for Mal in 1 2 3; do
    pruefen F9 'gefunden'
    if grep -qF 'Torschützen fehlen' <<<"$Gesagt"; then
        Gefunden=1
        break
    fi
    # The other match with Celle's scorer entered: Bremen's goals have none.
    enthaelt "$Gesagt" 'Torschützen weichen vom Ergebnis ab' 'Bremen'
done
[ -n "$Gefunden" ] || fehler "F9 findet den fehlenden Torschützen nicht"
enthaelt "$Gesagt" 'Aurich' 'Celle'
pruefen ctrl+e 'Ergebnis eingeben' 'Spiel: '
pruefen alt+t 'Torschützen eingeben'
pruefen alt+m 'Mannschaft'
grep -qF 'Celle' <<<"$Gesagt" || pruefen Down 'Celle'
pruefen alt+s '7 Clara Claus.'
pruefen alt+o 'Toranzahl'
schreiben 1
pruefen alt+k 'Ergebnis eingeben'
pruefen alt+k 'Bestätigung'
pruefen alt+j 'Ergebnis gespeichert.'
pruefen F9 'Torschützen weichen vom Ergebnis ab' 'Bremen'

# ============================ Save, documents, reopen =========================================
# Ctrl+S keeps the focus in the hall list; Ctrl+E works at once.
pruefen ctrl+s 'Ostpokal.rdx gespeichert.'
pruefen ctrl+s 'Speichern nicht nötig'
pruefen ctrl+e 'Ergebnis eingeben' 'Spiel: '
pruefen alt+c 'Halle Westhalle'
# The other hall's list is where it was left: on the final.
pruefen ctrl+F2 'Halle Osthalle' '16.'
# The men's final standings: copied for a notice (the text names what it is), then as an HTML
# document through the output button's menu.
pruefen ctrl+3 'Rangliste (Strg+3) page tab.'
pruefen alt+h 'Herren' 'selected radio button'
pruefen alt+a 'Auswertung' 'Endstand'
pruefen Tab 'Rangliste' 'Aurich'
pruefen ctrl+c 'Information' 'Zwischenablage'
pruefen Return 'Rangliste'
Kopie=$(timeout "$(($(frist 5000) / 1000))" xclip -o -selection clipboard 2>/dev/null | head -n 1 | tr -d '\r')
[ "$Kopie" = 'Ranglistenbericht: Herren - Endstand' ] || fehler "die kopierte Tabelle beginnt mit '$Kopie'"
pruefen alt+l 'menu'
pruefen v 'Rangliste als HTML speichern' 'Name: text.'
schreiben "$Arbeit/Rangliste.html"
eingetippt '^Rangliste als HTML speichern$' "$Arbeit/Rangliste.html"
datei_pruefen 'Rangliste als HTML speichern' 'HTML-Datei gespeichert'
pruefen Escape 'Rangliste'
grep -q 'Aurich' "$Arbeit/Rangliste.html" || fehler "das HTML-Dokument nennt den Sieger nicht"

# ============================ End of the day ==================================================
pruefen alt+k 'Turniername: read only text.'
pruefen ctrl+s 'Speichern nicht nötig'
Tasten=$((Tasten + 1))
xdotool key --clearmodifiers alt+F4
wait "$Pid" 2>/dev/null
Pid=
# Reopened, the file holds the day: the schedule window opens on the hall lists with the results.
"$Programm" "$Datei" 2>>"$Warnungen" &
Pid=$!
Haupt=$(fenster_abwarten 'Ostpokal.rdx - Rundora' $Startzeit "kein Hauptfenster nach dem Wiederöffnen") || exit 1
ruhe_abwarten 10000
vergessen
pruefen ctrl+p 'Spielleitung: Ost-Pokal 2027' 'Halle Westhalle'
pruefen ctrl+F2 'Halle Osthalle'
pruefen Home
pruefen End '16.' '1:1 n.FW., Sieger Aurich'
pruefen Escape 'Turniername: read only text.'

# What was heard is what was stored: the engine from the command line agrees.
"$Cli" ranking "$Datei" --category men --evaluation 300 >"$Arbeit/herren.txt" || fehler "kein Endstand der Herren"
"$Cli" ranking "$Datei" --category women --evaluation 300 >"$Arbeit/damen.txt" || fehler "kein Endstand der Damen"
python3 - "$Arbeit/herren.txt" "$Arbeit/damen.txt" <<'PRUEFUNG' || fehler "gespeichert ist nicht, was gehört wurde"
import sys
def reihen(pfad):
    return [z.split("\t")[:2] for z in open(pfad, encoding="utf-8").read().splitlines()[1:]]
herren, damen = reihen(sys.argv[1]), reihen(sys.argv[2])
erwartet_herren = [["1", "Aurich"], ["2", "Datteln"], ["3", "Emden"], ["4", "Bremen"]]
if herren[:4] != erwartet_herren:
    sys.exit(f"Herren: {herren}")
if damen[1:3] != [["2", "Goslar"], ["3", "Hameln"]] or damen[0][1] != "Jena (Gast)":
    sys.exit(f"Damen: {damen}")
PRUEFUNG
echo "Tasten des ganzen Tages: $Tasten, getippte Zeichen: $Zeichen"
echo "OK ($Fall)"
