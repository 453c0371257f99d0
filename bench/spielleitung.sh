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
# One warm-up run, then three measured ones; the fastest of each kind must stay below its limit
# (other programs on a shared machine only ever add time), the median is printed beside it.
#   spielleitung.sh <rundora> <rundora-cli> [<Grenze Oeffnen> <Grenze Tageswechsel> <Grenze Erstellen>
#                   <Grenze Ergebnisdialog> <Grenze Ergebnis>]
# Runs inside a virtual X server and a D-Bus session:
#   xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bench/spielleitung.sh build/bin/rundora build/bin/rundora-cli
set -u

Fall=bench_spielleitung
Programm=$1
Cli=$2
declare -A Grenze=([Oeffnen]=${3:-300} [Tageswechsel]=${4:-50} [Erstellen]=${5:-200} [Ergebnisdialog]=${6:-50}
    [Ergebnis]=${7:-50})

Hilfen="$(dirname "$0")/../tests/gui"
source "$Hilfen/gui_hilfen.sh"
source "$Hilfen/dialog_hilfen.sh"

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
        mannschaften.append({"Id": len(mannschaften), "Name": ("Damen " if damen else "Herren ") + str(i + 1),
                             "Gruppe": 1, "DamenS": damen, "GastS": False, "Spieler": []})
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
for Art in Oeffnen Tageswechsel Erstellen Ergebnisdialog Ergebnis; do
    Werte=$(grep "^$Art " "$Arbeit/alle.txt" | cut -d' ' -f2 | sort -g)
    Anzahl=$(wc -l <<<"$Werte")
    Schnellster=$(head -n 1 <<<"$Werte")
    Median=$(sed -n "$(((Anzahl + 1) / 2))p" <<<"$Werte")
    Langsamster=$(tail -n 1 <<<"$Werte")
    printf '%-14s schnellster %7.1f ms, Median %7.1f ms, langsamster %7.1f ms (%d Messungen, Grenze %d ms)\n' \
        "$Art" "$Schnellster" "$Median" "$Langsamster" "$Anzahl" "${Grenze[$Art]}"
    awk -v w="$Schnellster" -v g="${Grenze[$Art]}" 'BEGIN { exit !(w < g) }' || FehlerS=1
done
[ "$FehlerS" = 0 ] || fehler "eine Messung liegt über ihrer Grenze"
echo "OK ($Fall)"
