#!/bin/bash
# The championship of the schedule window test played to its end by keyboard only: every result
# is entered in the result dialog (the first with its scorers, one semifinal decided by free
# throws, a team leaving in the match for third place), the offers to fill the next round's
# placeholders are taken, the match sheets of the open matches are saved as HTML, the final is
# moved later through the context menu, and the tournament is saved. The saved file holds what
# was entered, its check finds no error and its final standings follow from the final.
#   ergebnisse_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=ergebnisse
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Süd-Cup.rdx"
Titel='Spielleitung: Süd-Cup 2026'
FokusMuster='^Spielleitung'

# The tournament of the schedule window test, with its championship (two groups, an intermediate
# round, semifinals) created from a fixed seed, so that every match keeps its number and place.
python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"

# Where each match stands: "<number> <hall list 1|2> <row from 0>", as the hall lists order them.
"$Cli" show "$Datei" | python3 -c '
import json, sys
spiele = json.load(sys.stdin)["Spielplan"]["Spiele"]
for halle in (0, 1):
    reihe = sorted((s for s in spiele if s["IdHalle"] == halle), key=lambda s: (s["Zeit"], s["Id"]))
    for zeile, s in enumerate(reihe):
        print(s["SpielNr"], halle + 1, zeile)
' >"$Arbeit/plaetze.txt"
[ "$(wc -l <"$Arbeit/plaetze.txt")" = 25 ] || fehler "der Spielplan hat nicht 25 Spiele"

# Selects match $1 in its hall list.
waehlen() {
    local Nr Halle Zeile
    read -r Nr Halle Zeile < <(grep "^$1 " "$Arbeit/plaetze.txt")
    tasten "$Leitung" "ctrl+F$Halle" Home
    local Schritt
    for Schritt in $(seq "$Zeile"); do
        tasten "$Leitung" Down
    done
}

# Opens the result dialog on match $1 and chooses "Gespielt".
oeffnen() {
    waehlen "$1"
    tasten "$Leitung" ctrl+e
    Ergebnis=$(dialog 'Ergebnis eingeben')
    tasten "$Ergebnis" alt+s Down
}

# Types the regular goals $1:$2 (from the special-case list, the next field is the first goal).
tore() {
    tasten "$Ergebnis" alt+o Tab
    eingeben "$Ergebnis" "$1"
    tasten "$Ergebnis" Tab
    eingeben "$Ergebnis" "$2"
}

speichern() {
    schliessen "$Ergebnis" 'Ergebnis eingeben' alt+k
}

# The offer to fill the next round, then the note about new documents: closed, or with
# "Unterlagen erstellen" ($1 set) the match sheets of the open matches are saved as HTML.
ausfuellen() {
    local Angebot Unterlagen Speichern Gespeichert
    Angebot=$(dialog 'Platzhalter ausfüllen')
    schliessen "$Angebot" 'Platzhalter ausfüllen' alt+p
    Unterlagen=$(dialog 'Neue Turnierunterlagen')
    if [ -z "${1:-}" ]; then
        schliessen "$Unterlagen" 'Neue Turnierunterlagen' alt+c
        return
    fi
    menue_merken
    schliessen "$Unterlagen" 'Neue Turnierunterlagen' alt+u
    menue_abwarten alt+u
    # The documents menu has the keyboard: the fourth entry's submenu, its second entry.
    xdotool key --clearmodifiers Down Down Down Down Right Down Return
    Speichern=$(dialog 'Spielprotokolle als HTML speichern')
    tasten "$Speichern" ctrl+a
    eingeben "$Speichern" "$Arbeit/Spielprotokolle.html"
    eingetippt '^Spielprotokolle als HTML speichern$' "$Arbeit/Spielprotokolle.html"
    datei_schliessen "$Speichern" 'Spielprotokolle als HTML speichern'
    Gespeichert=$(dialog 'HTML-Datei gespeichert')
    schliessen "$Gespeichert" 'HTML-Datei gespeichert' Escape
}

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")

# Match 1, 2:0, with its scorers: the first player of the first team scored both.
oeffnen 1
tore 2 0
tasten "$Ergebnis" alt+t
Torschuetzen=$(dialog 'Torschützen eingeben')
namen_pruefen 'Torschützen eingeben'
# Each access key reaches the control its label names, also "T&oranzahl:" (not OK), and the
# player list is read as it is shown: the cells a screen reader has read once follow every new
# value, Space says the row with its column names, Shift+Tab goes back to the count and Del sets
# the value to 0.
FokusMuster='^Torschützen eingeben$'
# Whether a cell of the player list reads "2", as a screen reader reads it.
zwei_gelesen() {
    local Zellen
    Zellen=$(timeout "$(($(frist 20000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" zellen "$FokusMuster" \
        'Spieler dieser Mannschaft:') || fehler "Spielerliste nicht gelesen"
    grep -qx 2 <<<"$Zellen"
}
taste_fuehrt_zu() {
    tasten "$Torschuetzen" "$1"
    fokus_pruefen "$2" "" "$1 führt nicht zu '$2'"
}
# The kind choice is not seen as focused through AT-SPI; the field after it is.
tasten "$Torschuetzen" alt+a
taste_fuehrt_zu Tab 'Toranzahl:'
taste_fuehrt_zu alt+s 'Spieler dieser Mannschaft:'
zwei_gelesen && fehler "die Spielerliste hat schon eine 2"
taste_fuehrt_zu alt+o 'Toranzahl:'
eingeben "$Torschuetzen" 2
taste_fuehrt_zu alt+s 'Spieler dieser Mannschaft:'
zwei_gelesen || fehler "die Spielerliste liest sich ohne die neue 2"
tasten "$Torschuetzen" space
# Said interrupting what was said before ("!").
gesagt_beginnt '!Spieler: [^,]*, T: 2, '
taste_fuehrt_zu shift+Tab 'Toranzahl:'
taste_fuehrt_zu alt+s 'Spieler dieser Mannschaft:'
tasten "$Torschuetzen" Delete
# Check: the list no longer shows the 2.
nicht_zwei() {
    zwei_gelesen || return 0
    Gesehen="die Liste zeigt noch 2"
    return 1
}
erwarten 3000 "Entf setzt den Wert nicht auf 0" nicht_zwei
taste_fuehrt_zu alt+o 'Toranzahl:'
eingeben "$Torschuetzen" 2
FokusMuster='^Spielleitung'
schliessen "$Torschuetzen" 'Torschützen eingeben' alt+k
namen_pruefen 'Ergebnis eingeben'
speichern
gesagt 'Ergebnis gespeichert.'

# Ctrl+S saves where the user is: the focus stays in the hall list, and Ctrl+E works at once;
# with nothing left to save, it says so.
read -r _ Halle _ < <(grep "^1 " "$Arbeit/plaetze.txt")
Liste=$([ "$Halle" = 1 ] && echo 'Halle Nordhalle' || echo 'Halle Südhalle')
fokus_pruefen "$Liste" "" "nach dem Ergebnis nicht in der Hallenliste"
tasten "$Leitung" ctrl+s
gesagt 'Süd-Cup.rdx gespeichert.'
fokus_pruefen "$Liste" "" "Strg+S nimmt den Fokus aus der Hallenliste"
tasten "$Leitung" ctrl+e
Ergebnis=$(dialog 'Ergebnis eingeben')
schliessen "$Ergebnis" 'Ergebnis eingeben' alt+c
tasten "$Leitung" ctrl+s
gesagt 'Speichern nicht nötig: alle Änderungen sind gespeichert.'

# The other group and intermediate-round matches: side 1 wins by a margin that keeps every
# table free of ties.
for Nr in $(seq 2 21); do
    oeffnen "$Nr"
    tore $((Nr % 4 + 1)) 0
    if [ "$Nr" = 2 ]; then
        # Enter on the status list means OK, as in every other field of the dialog.
        schliessen "$Ergebnis" 'Ergebnis eingeben' alt+s Return
        gesagt 'Ergebnis gespeichert.'
    else
        speichern
    fi
    case $Nr in
    12)
        ausfuellen mit_unterlagen
        gesagt 'Platzhalter aktualisiert. 18 Einträge geändert.'
        ;;
    21) ausfuellen ;;
    esac
done

# Semifinal 1: level after regular time and extra time, side 1 wins on free throws 4:3.
oeffnen 22
tore 1 1
tasten "$Ergebnis" Tab
eingeben "$Ergebnis" 0
tasten "$Ergebnis" Tab
eingeben "$Ergebnis" 0
tasten "$Ergebnis" Tab
eingeben "$Ergebnis" 4
tasten "$Ergebnis" Tab
eingeben "$Ergebnis" 3
# The free-throw winner follows the goal fields.
tasten "$Ergebnis" Tab Down
speichern
# Its hall list names the winner, as a screen reader reads the row.
timeout "$(($(frist 20000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" zellen "$FokusMuster" >"$Arbeit/zellen.txt" ||
    fehler "Hallenlisten nicht gelesen"
grep -q '^1:1 n\.FW\., Sieger ' "$Arbeit/zellen.txt" || fehler "das Halbfinale nennt seinen Sieger nicht"
oeffnen 23
tore 3 0
speichern
ausfuellen

# The match for third place: its first team leaves the tournament, entered with "Mannschaft zieht
# zurück..." from the list's context menu, where the match's first team comes preselected. Its
# other matches are played, so this one match changes. The final, 2:0.
waehlen 24
menue_oeffnen "$Leitung" shift+F10
# The menu has the keyboard now; focusing the window again would close it.
xdotool key --clearmodifiers z
Rueckzug=$(dialog 'Mannschaft zieht zurück' ohne_fokus)
namen_pruefen 'Mannschaft zieht zurück'
tasten "$Rueckzug" alt+s Down Return
Frage=$(dialog 'Bestätigung')
schliessen "$Frage" 'Bestätigung' alt+j
fenster_verschwindet "$Rueckzug" '^Mannschaft zieht zurück$' 5000 "'Mannschaft zieht zurück' schließt nach 'Ja' nicht"
# "<team>: 1 Spiel als ..." (the team is known only once the semifinals filled the match).
angesagt_endet() {
    grep -q -- "$Erwartet\$" "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null && return 0
    Gesehen="angesagt: $(tr '\n' '|' <"$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null)"
    return 1
}
Erwartet=': 1 Spiel als "Hat Turnier verlassen" eingetragen.'
erwarten 5000 "nicht angesagt: '…$Erwartet'" angesagt_endet
oeffnen 25
tore 2 0
speichern

# The match edit dialog of the final, as a screen reader sees it; closed without a change.
waehlen 25
tasten "$Leitung" ctrl+b
Bearbeiten=$(dialog 'Spiel bearbeiten')
namen_pruefen 'Spiel bearbeiten'
schliessen "$Bearbeiten" 'Spiel bearbeiten' Escape

# The final fifteen minutes later, through the context menu of its list.
waehlen 25
menue_oeffnen "$Leitung" shift+F10
# The menu has the keyboard now; focusing the window again would close it.
xdotool key --clearmodifiers Down Down Down Down Down Down Down Return
Minuten=$(dialog 'Minuten eingeben')
namen_pruefen 'Minuten eingeben'
eingeben "$Minuten" 15
schliessen "$Minuten" 'Minuten eingeben' Return
gesagt 'Spiele um 15 Minuten später gesetzt.'

# The sheets saved after the groups are those of the intermediate round, now with its teams.
[ "$(grep -c 'Zwischenrunde' "$Arbeit/Spielprotokolle.html")" -ge 9 ] ||
    fehler "die Spielprotokolle der offenen Spiele fehlen"
grep -q 'Adler' "$Arbeit/Spielprotokolle.html" || fehler "die Spielprotokolle nennen die Mannschaften nicht"

schliessen "$Leitung" "$Titel" alt+k
tasten "$Haupt" ctrl+s
gesagt 'Süd-Cup.rdx gespeichert.'
beenden_pruefen "$Haupt"

"$Cli" check "$Datei" >"$Arbeit/check.txt" || fehler "rundora-cli check findet Fehler: $(cat "$Arbeit/check.txt")"
"$Cli" ranking "$Datei" --category men --evaluation 300 >"$Arbeit/endstand.txt" ||
    fehler "kein Endstand: $(cat "$Arbeit/endstand.txt")"
# The final decides places 1 and 2; the team that left before the match for third place is marked.
# Its earlier results no longer count, which reopens the lower places for table decisions.
python3 - "$Datei" "$Cli" "$Arbeit/endstand.txt" <<'PRUEFUNG' || fehler "gespeichert ist nicht, was eingegeben wurde"
import json
import subprocess
import sys

d = json.loads(subprocess.run([sys.argv[2], "show", sys.argv[1]], capture_output=True, text=True).stdout)
spiele = {s["SpielNr"]: s for s in d["Spielplan"]["Spiele"]}
mannschaften = {m["Id"]: m["Name"] for m in d["Mannschaften"]["Mannschaften"]}
fehler = []
if any(s["SpielStatus"] == "ssOffen" for s in spiele.values()):
    fehler.append("offene Spiele")
eins = spiele[1]
if eins["Tore"] != [2, 0] or [t["Tore"] for t in eins["Spielertore"][0]] != [2]:
    fehler.append(f"Spiel 1: {eins['Tore']} {eins['Spielertore']}")
halb = spiele[22]
if halb["Tore"] != [1, 1] or halb["FreiwurfTreffer"] != [4, 3] or halb["BevorzugteMannschaft"] != 1:
    fehler.append(f"Halbfinale 1: {halb['Tore']} {halb['FreiwurfTreffer']} {halb['BevorzugteMannschaft']}")
drei = spiele[24]
if drei["Spielverlauf"] != "svAbwesend" or drei["AbnormaleMannschaft"] != 1:
    fehler.append(f"Spiel um Platz 3: {drei['Spielverlauf']} {drei['AbnormaleMannschaft']}")
finale = spiele[25]
minuten = round(finale["Zeit"] % 1 * 1440)
if minuten != 15 * 60 + 35:
    fehler.append(f"Finale um {minuten // 60}:{minuten % 60:02}")
zeilen = [z.split("\t") for z in open(sys.argv[3], encoding="utf-8").read().splitlines()[1:9]]
if [zeilen[0][:2], zeilen[1][:2]] != [["1", mannschaften[finale["IdM1"]]], ["2", mannschaften[finale["IdM2"]]]]:
    fehler.append(f"Platz 1 und 2: {zeilen[:2]}")
ausgestiegen = mannschaften[drei["IdM1"]]
if not any(z[1] == ausgestiegen and "AUS" in z[-1] for z in zeilen):
    fehler.append(f"{ausgestiegen} ist nicht als ausgestiegen markiert")
if fehler:
    print("; ".join(fehler))
    sys.exit(1)
PRUEFUNG

echo "OK ($Fall)"
