#!/bin/bash
# A whole tournament day by ear: from an empty tournament to the saved and reopened file, by
# keyboard only, with Orca speaking. Master data with a guest, clubs and players; men in two
# groups with semifinals, final and third place, women in one round robin; a draw, a forfeit,
# a semifinal decided in extra time, a final decided by free throws, scorers with one deviation
# found by F9, a table decision, a document and the clipboard. At each step the test checks
# what a blind director hears, and the results against rundora-cli at the end.
#   orca_tag_test.sh <rundora> <rundora-cli>
# RUNDORA_ORCA_ERKUNDEN=1 reports every missed text and goes on (for writing the test).
set -u

Fall=orca_tag
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/orca_hilfen.sh"

verlauf_sichern() {
    [ "$Endstatus" = 0 ] || { echo "Gesagt:"; tail -n 60 "$Arbeit/verlauf.txt"; } >&2 2>/dev/null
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
            fehler "nach '$Tastenfolge' nicht gesagt: '$Teil'; gesagt: $(tr '\n' '|' <<<"$Gesagt")"
        fi
    done
}

# Fails when the text $1 was said more than once after the last keys.
hoechstens_einmal() {
    local Anzahl
    Anzahl=$(grep -cF -- "$1" <<<"$Gesagt")
    [ "$Anzahl" -le 1 ] || fehler "'$1' $Anzahl-mal gesagt: $(tr '\n' '|' <<<"$Gesagt")"
}

nicht_gesagt() {
    fehlt "$Gesagt" "$@"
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


# Presses Tab until Orca says $1 (at most 25 times).
tab_bis_gesagt() {
    local Mal
    for Mal in $(seq 25); do
        pruefen Tab
        grep -qF -- "$1" <<<"$Gesagt" && return 0
    done
    fehler "'$1' nicht mit Tab erreicht"
}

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
tab_bis_gesagt 'Spielplan erstellen'
pruefen Return 'Spielplan erstellt: 16 Spiele.'
pruefen alt+u 'Status des Spielplans' 'Spiele gesamt: 16.'
pruefen Escape 'Halle Westhalle'

# Saved under a name of its own before the first result.
pruefen ctrl+s 'Rundoradatei speichern unter'
schreiben "$Datei"
# End first: the chooser may offer an inline completion that Return would only accept.
sleep 0.5
pruefen "End Return" 'Ostpokal.rdx gespeichert.'
[ -z "${RUNDORA_ORCA_TAG_SICHERN:-}" ] || cp "$Datei" "$RUNDORA_ORCA_TAG_SICHERN"
}

# ============================ The day =========================================================
orca_starten
Datei="$Arbeit/Ostpokal.rdx"
if [ -n "${RUNDORA_ORCA_TAG_AB:-}" ]; then
    # For writing the test: the day from a file saved after the preparation.
    cp "$RUNDORA_ORCA_TAG_AB" "$Datei"
    "$Programm" "$Datei" &
    Pid=$!
    Haupt=$(fenster_abwarten 'Ostpokal.rdx - Rundora' $Startzeit) || fehler "kein Hauptfenster"
    ruhe_abwarten 10000
    vergessen
    pruefen ctrl+p 'Spielleitung: Ost-Pokal 2027' 'Halle Westhalle'
    hoechstens_einmal 'Spielleitung: Ost-Pokal 2027'
else
    "$Programm" &
    Pid=$!
    Haupt=$(fenster_abwarten 'KeinName - Rundora' $Startzeit) || fehler "kein Hauptfenster"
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
Hallen=([1]='Halle Westhalle' [2]='Halle Osthalle')
# Selects match $1 in hall $2 by typing its number in the hall's list.
waehlen() {
    pruefen "ctrl+F$2" "${Hallen[$2]}"
    schreiben "$1"
    pruefen Return "$1."
}
# Types the goals $1 ("2:1") into the two fields from the focused one on.
tore_tippen() {
    ersetzen "${1%:*}"
    pruefen Tab
    ersetzen "${1#*:}"
}
while read -r Nr Halle Tore Verl Fw Art M1 M2; do
    [ "$Nr" -le "${RUNDORA_ORCA_TAG_BIS:-99}" ] || break
    waehlen "$Nr" "$Halle"
    pruefen ctrl+e 'Ergebnis eingeben' "$M1" "$M2"
    pruefen "alt+s Down" 'Gespielt'
    pruefen "alt+o Tab" "Reguläre Tore $M1"
    tore_tippen "$Tore"
    pruefen alt+k 'Ergebnis gespeichert.'
done <"$Arbeit/ergebnisse.txt"
