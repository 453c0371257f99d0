#!/bin/bash
# How fast the schedule window answers on the largest schedule the rules can place: 18 men's and
# 18 women's teams, five home-and-away passes, four halls, nine days, five-minute matches (1,530
# matches, made with rundora-cli create). Measured inside the program (RUNDORA_MESSPROTOKOLL)
# from the command to the first moment it is idle again, with the accessibility bus running as
# under a screen reader:
#   Oeffnen       Ctrl+P in the main window until the window waits for the user
#   Tageswechsel  F8 until the next day's lists are shown
#   Erstellen     "Spielplan erstellen" on the settings tab until the lists are refilled
#   Ergebnisdialog  Ctrl+E on a match until its result dialog waits for the user
#   Ergebnis      OK in the result dialog until the result is stored and the lists, placeholders
#                 and scorer states are refreshed
#   Ranglistenanzeige    Ctrl+3 right after that result, the tab's first showing: the ranking
#                        computed and filled, the tab's controls made by the toolkit
#   Auswertungswechsel   another evaluation chosen on the ranking tab, its table refilled
#   Torschuetzenanzeige  Ctrl+4, the scorer tab's first showing: the scorer list computed and filled
#   Ranglistenneuberechnung, Torschuetzenneuberechnung
#                        Ctrl+3 and Ctrl+4 after a second result entered on the schedule tab:
#                        the tabs computed again for the changed working copy and refilled
# Every match of the schedule is played (with its scorers), so the evaluations have all to count.
# One warm-up run, then three measured ones; the fastest of each kind must stay below its limit
# (other programs on a shared machine only ever add time), the median is printed beside it.
#   spielleitung.sh <rundora> <rundora-cli> [<Grenze Oeffnen> <Grenze Tageswechsel> <Grenze Erstellen>
#                   <Grenze Ergebnisdialog> <Grenze Ergebnis> <Grenze Ranglistenanzeige>
#                   <Grenze Auswertungswechsel> <Grenze Torschuetzenanzeige>
#                   <Grenze Ranglistenneuberechnung> <Grenze Torschuetzenneuberechnung>]
# Runs inside a virtual X server and a D-Bus session:
#   xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bench/spielleitung.sh build/bin/rundora build/bin/rundora-cli
set -u

Fall=bench_spielleitung
Programm=$1
Cli=$2
declare -A Grenze=([Oeffnen]=${3:-300} [Tageswechsel]=${4:-50} [Erstellen]=${5:-200} [Ergebnisdialog]=${6:-50}
    [Ergebnis]=${7:-50} [Ranglistenanzeige]=${8:-100} [Auswertungswechsel]=${9:-30}
    [Torschuetzenanzeige]=${10:-100} [Ranglistenneuberechnung]=${11:-30} [Torschuetzenneuberechnung]=${12:-30})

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

# Waits until the protocol holds $1 lines named $2.
gemessen() {
    local Ende=$(($(jetzt_ms) + 10000))
    local Anzahl
    while Anzahl=$(grep -c "^$2 " "$RUNDORA_MESSPROTOKOLL" 2>/dev/null); [ "${Anzahl:-0}" -lt "$1" ]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "keine $1. Messung '$2'"
        sleep 0.05
    done
}

for Lauf in 0 1 2 3; do
    rm -f "$RUNDORA_MESSPROTOKOLL"
    Datei="$Arbeit/lauf$Lauf.rdx"
    cp "$Vorlage" "$Datei"
    "$Programm" "$Datei" &
    Pid=$!
    Haupt=$(fenster_abwarten "lauf$Lauf.rdx - Rundora" $Startzeit) || fehler "kein Hauptfenster"
    sleep 0.5
    tasten "$Haupt" ctrl+p
    gemessen 1 Oeffnen
    Leitung=$(dialog "$Titel")
    for Tag in 2 3 4 5 6 7 8 9; do
        tasten "$Leitung" F8
        gemessen $((Tag - 1)) Tageswechsel
    done
    # A result of the last day's first match: 2:1.
    tasten "$Leitung" ctrl+F1
    tasten "$Leitung" ctrl+e
    gemessen 1 Ergebnisdialog
    Ergebnis=$(dialog 'Ergebnis eingeben')
    tasten "$Ergebnis" alt+s Down alt+o Tab 2 Tab 1 alt+k
    gemessen 1 Ergebnis
    # The two evaluation tabs after that result, and every other evaluation of the men (the
    # first one is on display).
    tasten "$Leitung" ctrl+3
    gemessen 1 Ranglistenanzeige
    tasten "$Leitung" alt+a Home
    sleep 0.3
    for Schritt in 1 2 3 4 5 6 7; do
        tasten "$Leitung" Down
        gemessen "$Schritt" Auswertungswechsel
    done
    tasten "$Leitung" ctrl+4
    gemessen 1 Torschuetzenanzeige
    # A second result, 0:3, on the schedule tab; both tabs are computed again when shown.
    tasten "$Leitung" ctrl+F1 Down
    tasten "$Leitung" ctrl+e
    gemessen 2 Ergebnisdialog
    Ergebnis=$(dialog 'Ergebnis eingeben')
    tasten "$Ergebnis" alt+s Down alt+o Tab 0 Tab 3 alt+k
    gemessen 2 Ergebnis
    tasten "$Leitung" ctrl+3
    gemessen 1 Ranglistenneuberechnung
    tasten "$Leitung" ctrl+4
    gemessen 1 Torschuetzenneuberechnung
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
    beenden_pruefen "$Haupt"
    if [ "$Lauf" -gt 0 ]; then
        cat "$RUNDORA_MESSPROTOKOLL" >>"$Arbeit/alle.txt"
    fi
done

FehlerS=0
for Art in Oeffnen Tageswechsel Erstellen Ergebnisdialog Ergebnis Ranglistenanzeige Auswertungswechsel \
    Torschuetzenanzeige Ranglistenneuberechnung Torschuetzenneuberechnung; do
    Werte=$(grep "^$Art " "$Arbeit/alle.txt" | cut -d' ' -f2 | sort -g)
    Anzahl=$(wc -l <<<"$Werte")
    Schnellster=$(head -n 1 <<<"$Werte")
    Median=$(sed -n "$(((Anzahl + 1) / 2))p" <<<"$Werte")
    Langsamster=$(tail -n 1 <<<"$Werte")
    printf '%-24s schnellster %7.1f ms, Median %7.1f ms, langsamster %7.1f ms (%d Messungen, Grenze %d ms)\n' \
        "$Art" "$Schnellster" "$Median" "$Langsamster" "$Anzahl" "${Grenze[$Art]}"
    awk -v w="$Schnellster" -v g="${Grenze[$Art]}" 'BEGIN { exit !(w < g) }' || FehlerS=1
done
[ "$FehlerS" = 0 ] || fehler "eine Messung liegt über ihrer Grenze"
echo "OK ($Fall)"
