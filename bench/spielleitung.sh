#!/bin/bash
# How fast the schedule window answers on the largest schedule the rules can place: 18 men's and
# 18 women's teams, five home-and-away passes, four halls, nine days, five-minute matches (1,530
# matches, made with rundora-cli create).
#
# Two clocks. As heard (the figures that count): from the key press, sent through XTest, to the
# first event that a screen reader listening on the accessibility bus receives (bench/gehoert.py).
# Every command of the schedule window, the result dialog and the scorer dialog must be heard
# within 100 ms, opening the window within 200 ms (median of the measured runs). Inside the
# program (RUNDORA_MESSPROTOKOLL), from the handler's start to the next idle moment, which helps
# to find where time goes (printed only, except the recovery snapshot's own limit):
#   Oeffnen       Ctrl+P in the main window until the window waits for the user
#   Tageswechsel  F8 or F5 until the other day's lists are shown
#   Erstellen     "Spielplan erstellen" on the settings tab until the lists are refilled
#   Ergebnisdialog  Ctrl+E on a match until its result dialog waits for the user
#   Ergebnis      OK in the result dialog until the result is stored and the lists, placeholders
#                 and scorer states are refreshed
#   Wiederherstellung  the recovery snapshot written for that result (its own share of Ergebnis)
#   Ranglistenanzeige    Ctrl+3 right after that result, the tab's first showing: the ranking
#                        computed and filled, the tab's controls made by the toolkit
#   Auswertungswechsel   another evaluation chosen on the ranking tab, its table refilled
#   Torschuetzenanzeige  Ctrl+4, the scorer tab's first showing: the scorer list computed and filled
#   Spieldialog   Ctrl+H or Ctrl+B until the match dialog waits for the user
#   Ranglistenneuberechnung, Torschuetzenneuberechnung
#                        Ctrl+3 and Ctrl+4 after a second result entered on the schedule tab:
#                        the tabs computed again for the changed working copy and refilled
# Every match of the schedule is played (with its scorers), so the evaluations have all to count.
# One warm-up run, then three measured ones; fastest, median and slowest are printed.
#   spielleitung.sh <rundora> <rundora-cli> [<Grenze Oeffnen> <Grenze Tageswechsel> <Grenze Erstellen>
#                   <Grenze Ergebnisdialog> <Grenze Ergebnis> <Grenze Ranglistenanzeige>
#                   <Grenze Auswertungswechsel> <Grenze Torschuetzenanzeige>
#                   <Grenze Ranglistenneuberechnung> <Grenze Torschuetzenneuberechnung>
#                   <Grenze Wiederherstellung>]
# RUNDORA_GEHOERT_GRENZE and RUNDORA_GEHOERT_OEFFNEN change the limits as heard (100 and 200 ms).
# RUNDORA_LIVE_LAST=<bench_live_last> measures under the load of a full hall: the program runs its
# live server on the loopback address, and 1,000 phones (bench_live_last --nur-telefone) follow it
# during every run; the phones' figures are printed, and any error of theirs fails the run.
# Runs inside a virtual X server and a D-Bus session:
#   xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bench/spielleitung.sh build/bin/rundora build/bin/rundora-cli
set -u

Fall=bench_spielleitung
Programm=$1
Cli=$2
declare -A Grenze=([Oeffnen]=${3:-300} [Tageswechsel]=${4:-50} [Erstellen]=${5:-200} [Ergebnisdialog]=${6:-50}
    [Ergebnis]=${7:-50} [Ranglistenanzeige]=${8:-100} [Auswertungswechsel]=${9:-30}
    [Torschuetzenanzeige]=${10:-100} [Ranglistenneuberechnung]=${11:-30} [Torschuetzenneuberechnung]=${12:-30}
    [Wiederherstellung]=${13:-20})

Hilfen="$(dirname "$0")/../tests/gui"
source "$Hilfen/gui_hilfen.sh"
source "$Hilfen/dialog_hilfen.sh"
# The access key watch of the tests would take its share of the idle time being measured.
export RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL=

Vorlage="$Arbeit/gross.rdx"
python3 - "$Arbeit/gross.json" <<'TURNIER'
import json
import sys

def einstellungen():
    return {"Spieltyp": "stHinRueck", "Zeit": 8 / 24, "Ende": 18 / 24, "Minuten": 5, "Finaltyp": "ftKein",
            "HinRueckAnzahl": 5, "GruppenS": False, "ZwischenrundeS": False, "VorrundePlatzierungS": False,
            "GastFolgerundenS": True}

mannschaften = []
for damen in (False, True):
    for i in range(18):
        nr = len(mannschaften)
        mannschaften.append({"Id": nr, "Name": ("Damen " if damen else "Herren ") + str(i + 1),
                             "Gruppe": 1, "DamenS": damen, "GastS": False,
                             "Spieler": [{"Id": 2 * nr + k, "Vorname": "Spieler", "Nachname": str(k + 1),
                                          "Nummer": str(k + 1)} for k in range(2)]})
turnier = {
    "Name": "Groß-Cup",
    "Hallen": [{"Id": i, "Name": "Halle " + "ABCD"[i], "Verwendet": "hvGemeinsam", "Finale": "hfKein"}
               for i in range(4)],
    "Mannschaften": {"NationS": False, "VereinS": False, "Mannschaften": mannschaften},
    "Spielplan": {"PunkteSieg": 2, "FinalspieleZusammenhaltenS": False, "TurniertageAnzahl": 9,
                  "AktEinstellungen": [einstellungen(), einstellungen()],
                  "PlanEinstellungen": [einstellungen(), einstellungen()],
                  "Spiele": [], "TabellenEntscheidungen": []},
}
json.dump(turnier, open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False)
TURNIER
"$Cli" build "$Arbeit/gross.json" -o "$Vorlage" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Vorlage" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"
Spiele=$("$Cli" show "$Vorlage" | python3 -c 'import json, sys; print(len(json.load(sys.stdin)["Spielplan"]["Spiele"]))')
[ "$Spiele" = 1530 ] || fehler "der Spielplan hat $Spiele Spiele statt 1530"
# Every match played; each side's goals go to one of its two players.
"$Cli" show "$Vorlage" | python3 -c '
import json, sys
turnier = json.load(sys.stdin)
for s in turnier["Spielplan"]["Spiele"]:
    s["SpielStatus"] = "ssGespielt"
    s["Tore"] = [s["Id"] * 7 % 5, s["Id"] * 3 % 4]
    s["Spielertore"] = [[{"Id": 2 * team + s["Id"] % 2, "Tore": tore}] if tore else []
                        for team, tore in zip((s["IdM1"], s["IdM2"]), s["Tore"])]
json.dump(turnier, sys.stdout)
' | "$Cli" build - -o "$Vorlage" >/dev/null || fehler "Spiele nicht gespielt"

Titel='Spielleitung: Groß-Cup'
FokusMuster='^Spielleitung'
export RUNDORA_MESSPROTOKOLL="$Arbeit/messungen.txt"
GrenzeGehoert=${RUNDORA_GEHOERT_GRENZE:-100}
GrenzeOeffnenGehoert=${RUNDORA_GEHOERT_OEFFNEN:-200}

# Waits until the protocol holds $1 lines named $2.
gemessen() {
    local Ende=$(($(jetzt_ms) + $(frist 10000)))
    local Anzahl
    while Anzahl=$(grep -c "^$2 " "$RUNDORA_MESSPROTOKOLL" 2>/dev/null); [ "${Anzahl:-0}" -lt "$1" ]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "keine $1. Messung '$2'"
        sleep 0.05
    done
}

# The listener that hears what a screen reader hears. Without it (RUNDORA_OHNE_ZUHOERER=1) the
# program sends no accessibility events at all, as without a screen reader.
Befehle="$Arbeit/gehoert.fifo"
Gehoert="$Arbeit/gehoert.txt"
mkfifo "$Befehle"
if [ -n "${RUNDORA_OHNE_ZUHOERER:-}" ]; then
    echo bereit >"$Gehoert"
else
/usr/bin/python3 "$(dirname "$0")/gehoert.py" "$Befehle" >"$Gehoert" 2>"$Arbeit/gehoert.err" &
beim_ende "kill $! 2>/dev/null"
# The raw figures stay in the test's output folder.
beim_ende 'mkdir -p "${RUNDORA_TESTAUSGABE:-${TMPDIR:-/tmp}/rundora-tests}" && cp "$Gehoert" "${RUNDORA_TESTAUSGABE:-${TMPDIR:-/tmp}/rundora-tests}/$Fall.gehoert.txt"'
Ende=$(($(jetzt_ms) + $(frist 10000)))
until grep -qx bereit "$Gehoert"; do
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "der Zuhörer startet nicht: $(cat "$Arbeit/gehoert.err")"
    sleep 0.05
done
fi

# Presses the key $3 in window $2 and notes, as kind $1, how long a screen reader waited for it:
# until the focus moved, when $4 is "fokus" (a window or dialog that opens or closes, another
# list or tab), else until the first event at all (another day's lists, a search).
gehoert() {
    local Art=$1 Fenster=$2 Taste=$3 Bis=${4:-erstes} Vorher Ende
    if [ -n "${RUNDORA_OHNE_ZUHOERER:-}" ]; then
        tasten "$Fenster" "$Taste"
        return
    fi
    xdotool windowfocus --sync "$Fenster" || fehler "Fenster $Fenster nimmt den Fokus nicht"
    Vorher=$(wc -l <"$Gehoert")
    echo "taste $Art $Taste" >"$Befehle"
    Ende=$(($(jetzt_ms) + $(frist 10000)))
    until [ "$(wc -l <"$Gehoert")" -gt "$Vorher" ]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "keine Antwort des Zuhörers auf $Taste ($Art)"
        sleep 0.05
    done
    if [ "$Lauf" -gt 0 ]; then
        tail -n 1 "$Gehoert" | sed "s/\$/ $Bis/" >>"$Arbeit/gehoert_alle.txt"
    fi
}

# Under load: the program's live server on a free port, the phones started with each run.
Last=${RUNDORA_LIVE_LAST:-}
if [ -n "$Last" ]; then
    LivePort=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    export RUNDORA_LIVE_ADRESSE="127.0.0.1:$LivePort"
fi
TelefonePid=
telefone_starten() {
    [ -n "$Last" ] || return 0
    "$Last" --nur-telefone "$LivePort" --sekunden 600 >>"$Arbeit/telefone.txt" 2>&1 &
    TelefonePid=$!
    # The phones need a moment to connect and reach their pace, which they do not report; the
    # runs measure under their full load only after it.
    pause 2000
}
# The phones go before the program ends: a server that goes away would count as their error.
telefone_beenden() {
    [ -n "$TelefonePid" ] || return 0
    kill -INT "$TelefonePid" 2>/dev/null
    wait "$TelefonePid" || fehler "die Telefone hatten Fehler: $(tail -n 3 "$Arbeit/telefone.txt")"
    TelefonePid=
}

: >"$Arbeit/gehoert_alle.txt"
for Lauf in 0 1 2 3; do
    rm -f "$RUNDORA_MESSPROTOKOLL"
    Datei="$Arbeit/lauf$Lauf.rdx"
    cp "$Vorlage" "$Datei"
    "$Programm" "$Datei" &
    Pid=$!
    Haupt=$(fenster_bereit "lauf$Lauf.rdx - Rundora" "kein Hauptfenster" $Startzeit) || exit 1
    telefone_starten
    gehoert Oeffnen "$Haupt" ctrl+p fokus
    gemessen 1 Oeffnen
    Leitung=$(dialog "$Titel")
    for Tag in 2 3 4 5 6 7 8 9; do
        gehoert F8 "$Leitung" F8
        gemessen $((Tag - 1)) Tageswechsel
    done
    gehoert F5 "$Leitung" F5
    gemessen 9 Tageswechsel
    tasten "$Leitung" F8
    gemessen 10 Tageswechsel
    for Halle in 2 3 4 1; do
        gehoert "Strg+F$Halle" "$Leitung" "ctrl+F$Halle" fokus
    done
    # A result of the last day's first match, 2:1, with the scorer dialog opened and confirmed.
    gehoert Strg+E "$Leitung" ctrl+e fokus
    gemessen 1 Ergebnisdialog
    Ergebnis=$(dialog 'Ergebnis eingeben')
    tasten "$Ergebnis" alt+1
    eingeben "$Ergebnis" 2
    tasten "$Ergebnis" alt+2
    eingeben "$Ergebnis" 1
    # The next key is measured: the program first finishes with the typed goals, which nothing
    # outside tells (the goal fields do not report their focus through AT-SPI).
    pause 300
    gehoert Torschuetzendialog "$Ergebnis" alt+t fokus
    Torschuetzen=$(dialog 'Torschützen eingeben')
    gehoert Torschuetzen_OK_Alt+K "$Torschuetzen" alt+k fokus
    fenster_verschwindet "$Torschuetzen" '^Torschützen eingeben$' 5000 "der Torschützendialog bleibt offen"
    gehoert Ergebnis_OK_Alt+K "$Ergebnis" alt+k fokus
    gemessen 1 Ergebnis
    gemessen 1 Wiederherstellung
    # The two evaluation tabs after that result, and every other evaluation of the men (the
    # first one is on display).
    gehoert Strg+3 "$Leitung" ctrl+3 fokus
    gemessen 1 Ranglistenanzeige
    Vorher=$(fokus)
    tasten "$Leitung" alt+a Home
    # The changes of the evaluation are measured from the choice, once it has the focus.
    fokus_weg_von "$Vorher" 3000 >/dev/null
    for Schritt in 1 2 3 4 5 6 7; do
        tasten "$Leitung" Down
        gemessen "$Schritt" Auswertungswechsel
    done
    gehoert Strg+4 "$Leitung" ctrl+4 fokus
    gemessen 1 Torschuetzenanzeige
    gehoert Strg+1 "$Leitung" ctrl+1 fokus
    gehoert Strg+2 "$Leitung" ctrl+2 fokus
    # A second result, 0:3, stored with Enter in the goal field; both tabs are computed again
    # when shown.
    tasten "$Leitung" ctrl+F1 Down
    fokus_pruefen 'Halle A' "" "Strg+F1 führt nicht in die erste Hallenliste"
    gehoert Strg+E "$Leitung" ctrl+e fokus
    gemessen 2 Ergebnisdialog
    Ergebnis=$(dialog 'Ergebnis eingeben')
    tasten "$Ergebnis" alt+1
    eingeben "$Ergebnis" 0
    tasten "$Ergebnis" alt+2
    eingeben "$Ergebnis" 3
    pause 300
    gehoert Ergebnis_OK_Enter "$Ergebnis" Return fokus
    gemessen 2 Ergebnis
    gehoert Strg+3 "$Leitung" ctrl+3 fokus
    gemessen 1 Ranglistenneuberechnung
    gehoert Strg+4 "$Leitung" ctrl+4 fokus
    gemessen 1 Torschuetzenneuberechnung
    # The hall list's other commands: each opens its dialog or question, which is closed again.
    tasten "$Leitung" ctrl+2
    tasten "$Leitung" ctrl+F1
    fokus_pruefen 'Halle A' "" "Strg+F1 führt nicht in die erste Hallenliste"
    gehoert F9 "$Leitung" F9
    if Box=$(fenster_abwarten "$BoxMuster" 1000); then
        schliessen "$Box" "$(xdotool getwindowname "$Box")" Return
    fi
    tasten "$Leitung" ctrl+F1
    # Twice a run: building the dialog's controls varies most, and the median needs more runs.
    for Mal in 1 2; do
        gehoert Strg+H "$Leitung" ctrl+h fokus
        Neu=$(dialog 'Spiel hinzufügen' ohne_fokus)
        schliessen "$Neu" 'Spiel hinzufügen' Escape
        gehoert Strg+B "$Leitung" ctrl+b fokus
        Bearbeiten=$(dialog 'Spiel bearbeiten' ohne_fokus)
        schliessen "$Bearbeiten" 'Spiel bearbeiten' Escape
    done
    gehoert Entf "$Leitung" Delete fokus
    Frage=$(dialog 'Bestätigung')
    schliessen "$Frage" 'Bestätigung' alt+n
    # The schedule is deleted first, so that creating asks nothing that would count.
    tasten "$Leitung" ctrl+1
    tab_bis "$Leitung" 'Spielplan löschen'
    tasten "$Leitung" Return
    Frage=$(dialog 'Spielplan löschen')
    schliessen "$Frage" 'Spielplan löschen' alt+l
    tab_bis "$Leitung" 'Spielplan erstellen'
    tasten "$Leitung" Return
    gemessen 1 Erstellen
    tasten "$Leitung" Escape
    Frage=$(dialog 'Bestätigung')
    schliessen "$Frage" 'Bestätigung' alt+n
    telefone_beenden
    beenden_pruefen "$Haupt"
    if [ "$Lauf" -gt 0 ]; then
        cat "$RUNDORA_MESSPROTOKOLL" >>"$Arbeit/alle.txt"
    fi
done

# Prints fastest, median and slowest of the numbers on standard input.
verteilung() {
    sort -g | awk '{ w[NR] = $1 } END { if (NR) printf "%s %s %s %d", w[1], w[int((NR + 1) / 2)], w[NR], NR }'
}

FehlerS=0
echo "Wie gehört: von der Taste bis zum Ereignis, das ein Screenreader empfängt (ms; der Median zählt)"
for Art in $(cut -d' ' -f1 "$Arbeit/gehoert_alle.txt" | awk '!s[$0]++'); do
    Ziel=$GrenzeGehoert
    [ "$Art" != Oeffnen ] || Ziel=$GrenzeOeffnenGehoert
    Bis=$(awk -v a="$Art" '$1 == a { print $6; exit }' "$Arbeit/gehoert_alle.txt")
    Spalte=2
    [ "$Bis" != fokus ] || Spalte=3
    # A step that was never heard counts as too slow.
    read -r Schnellster Median Langsamster Anzahl < <(awk -v a="$Art" -v s=$Spalte \
        '$1 == a { print ($s < 0 ? 99999 : $s) }' "$Arbeit/gehoert_alle.txt" | verteilung)
    read -r ESchnellster EMedian _ _ < <(awk -v a="$Art" '$1 == a && $2 >= 0 { print $2 }' "$Arbeit/gehoert_alle.txt" | verteilung)
    Typ=$(awk -v a="$Art" '$1 == a { print $5 }' "$Arbeit/gehoert_alle.txt" | sort | uniq -c | sort -rn | head -n 1 | awk '{ print $2 }')
    Urteil=
    awk -v w="$Median" -v g="$Ziel" 'BEGIN { exit !(w <= g) }' || Urteil=" ZIEL VERFEHLT"
    printf '%-26s bis %-6s schnellster %7.1f, Median %7.1f, langsamster %7.1f (%d Messungen, Ziel %d%s; erstes Ereignis %s/%s: %s)\n' \
        "$Art" "$Bis" "$Schnellster" "$Median" "$Langsamster" "$Anzahl" "$Ziel" "$Urteil" \
        "${ESchnellster:--}" "${EMedian:--}" "$Typ"
    [ -z "$Urteil" ] || FehlerS=1
done
echo "Im Programm: vom Befehl bis zum nächsten Leerlauf (ms; zur Ursachensuche, mit dem Zuhörer gemessen)"
for Art in Oeffnen Tageswechsel Erstellen Ergebnisdialog Ergebnis Ranglistenanzeige Auswertungswechsel \
    Torschuetzenanzeige Ranglistenneuberechnung Torschuetzenneuberechnung Spieldialog Wiederherstellung; do
    # Only the snapshots written for a stored result count, the line right before each
    # "Ergebnis" (creating or deleting the schedule writes one too).
    read -r Schnellster Median Langsamster Anzahl < <(awk -v a="$Art" '
        a == "Wiederherstellung" { if ($1 == "Ergebnis" && w != "") print w; w = ($1 == a) ? $2 : ""; next }
        $1 == a { print $2 }' "$Arbeit/alle.txt" | verteilung)
    printf '%-26s schnellster %7.1f, Median %7.1f, langsamster %7.1f (%d Messungen, frühere Grenze %s)\n' \
        "$Art" "$Schnellster" "$Median" "$Langsamster" "$Anzahl" "${Grenze[$Art]:--}"
done
# The recovery snapshot is the program's own work alone: it keeps its limit.
read -r Schnellster _ _ _ < <(awk '{ if ($1 == "Ergebnis" && w != "") print w; w = ($1 == "Wiederherstellung") ? $2 : "" }' \
    "$Arbeit/alle.txt" | verteilung)
awk -v w="${Schnellster:-99999}" -v g="${Grenze[Wiederherstellung]}" 'BEGIN { exit !(w < g) }' || FehlerS=1
[ -z "$Last" ] || { echo "Unter Last:"; cat "$Arbeit/telefone.txt"; }
[ "$FehlerS" = 0 ] || fehler "eine Messung liegt über ihrer Grenze"
echo "OK ($Fall)"
