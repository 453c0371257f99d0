#!/bin/bash
# Nothing confirmed is lost when the program dies: results are entered in the schedule window by
# keyboard and the program is killed with SIGKILL, once after the third result, once in the
# middle of writing the recovery snapshot of the fourth and once in the middle of a save without
# backup (the file access holds the write while the file named by RUNDORA_TESTPAUSE exists). Each
# time the next start offers the changes, Enter restores them, and nothing a write cut short left
# behind survives the next start; Ctrl+S saves them to the original file, whose backup is made
# first, or, with the backups' folder unwritable, after asking. rundora-cli show then holds every
# result confirmed before the kills.
#   wiederherstellung_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=wiederherstellung
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
export RUNDORA_TESTPAUSE="$Arbeit/pause"
Datei="$Arbeit/Süd-Cup.rdx"
Titel='Spielleitung: Süd-Cup 2026'
Angebot='Nicht gespeicherte Änderungen gefunden'
Ordner="$XDG_CONFIG_HOME/Rundora/Wiederherstellung"

python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"
cp "$Datei" "$Arbeit/vorher.rdx"

# The first rows of hall 1 get the results: row $1 (from 0), $2:$3.
ergebnis() {
    tasten "$Leitung" ctrl+F1 Home
    local Schritt
    for Schritt in $(seq "$1"); do
        tasten "$Leitung" Down
    done
    tasten "$Leitung" ctrl+e
    local Ergebnis
    Ergebnis=$(dialog 'Ergebnis eingeben')
    tasten "$Ergebnis" alt+s Down alt+o Tab
    eingeben "$Ergebnis" "$2"
    tasten "$Ergebnis" Tab
    eingeben "$Ergebnis" "$3"
    tasten "$Ergebnis" alt+k
}

starten() {
    "$Programm" "$Datei" &
    Pid=$!
}

# SIGKILL, as a crash or an empty battery ends the program.
toeten() {
    kill -KILL "$Pid"
    wait "$Pid" 2>/dev/null
    Pid=
}

# Waits until $1 results have been confirmed ("Ergebnis gespeichert." said after the snapshot).
bestaetigt() {
    local Ende=$(($(jetzt_ms) + $(frist 10000)))
    until [ "$(grep -c '^Ergebnis gespeichert.$' "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null)" = "$1" ]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "Ergebnis $1 nicht bestätigt"
        sleep 0.05
    done
}

# The offer at start, read by a screen reader like every dialog; Enter restores.
wiederherstellen() {
    local Box
    Box=$(fenster_bereit "^$Angebot\$" "kein Angebot, die Änderungen wiederherzustellen" $Startzeit) || exit 1
    namen_pruefen "$Angebot"
    tasten "$Box" Return
    fenster_verschwindet "$Box" "^$Angebot\$" 5000 "das Angebot schließt nach Enter nicht"
    gesagt 'Änderungen wiederhergestellt, noch nicht gespeichert.'
    Haupt=$(fenster_abwarten 'Süd-Cup.rdx \(wiederhergestellt, nicht gespeichert\) - Rundora' 10000) ||
        fehler "der Titel sagt nicht, dass die Änderungen wiederhergestellt und ungespeichert sind"
}

# 1. Three results, then killed.
starten
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
for Zeile in 0 1 2; do
    ergebnis $Zeile $((Zeile + 1)) 0
    bestaetigt $((Zeile + 1))
done
toeten
cmp -s "$Datei" "$Arbeit/vorher.rdx" || fehler "die Turnierdatei wurde ohne Speichern verändert"

# 2. Started again: the offer; restored; a fourth result killed in the middle of its snapshot.
: >"$RUNDORA_SPRACHPROTOKOLL"
starten
wiederherstellen
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
touch "$RUNDORA_TESTPAUSE"
ergebnis 3 4 0
Ende=$(($(jetzt_ms) + $(frist 10000)))
until compgen -G "$Ordner/*.rdw.~*" >/dev/null; do
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "der Schnappschuss des vierten Ergebnisses wird nicht geschrieben"
    sleep 0.05
done
toeten
rm -f "$RUNDORA_TESTPAUSE"

# 3. Started again: the three confirmed results are offered, restored and saved with Ctrl+S.
: >"$RUNDORA_SPRACHPROTOKOLL"
starten
wiederherstellen
compgen -G "$Ordner/*.rdw.~*" >/dev/null && fehler "der Rest des abgebrochenen Schreibens liegt noch da"
tasten "$Haupt" ctrl+s
gesagt 'Süd-Cup.rdx gespeichert.'
titel_abwarten "$Haupt" 'Süd-Cup.rdx - Rundora*' 5000 "der Titel nennt den gespeicherten Stand nicht"
beenden_pruefen "$Haupt"
compgen -G "$Ordner/*.rdw" >/dev/null && fehler "nach dem Speichern liegt noch ein Schnappschuss da"
compgen -G "$XDG_CONFIG_HOME/Rundora/Sicherungen/Süd-Cup_*.rdx" >/dev/null ||
    fehler "vor dem Speichern wurde die Datei nicht gesichert"

# 4. The backups cannot be written (their folder is a file now): Ctrl+S asks how to save, read as
# a screen reader reads it, and Enter saves without a backup. That save is killed before its new
# file is in place: the file stays whole, and the leftover beside it goes when the next start
# opens it; the next Ctrl+S, with the backups back, saves as always.
: >"$RUNDORA_SPRACHPROTOKOLL"
starten
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
ergebnis 3 4 0
bestaetigt 1
tasten "$Leitung" Escape
Frage=$(dialog 'Bestätigung')
schliessen "$Frage" 'Bestätigung' alt+j
fenster_verschwindet "$Leitung" "^$Titel\$" 5000 "die Spielleitung schließt nach 'Ja' nicht"
Sicherungen="$XDG_CONFIG_HOME/Rundora/Sicherungen"
mv "$Sicherungen" "$Arbeit/Sicherungen.beiseite"
echo 'kein Ordner' >"$Sicherungen"
cp "$Datei" "$Arbeit/vor_dem_abbruch.rdx"
touch "$RUNDORA_TESTPAUSE"
tasten "$Haupt" ctrl+s
Box=$(dialog 'Automatische Sicherung fehlgeschlagen')
namen_pruefen 'Automatische Sicherung fehlgeschlagen'
FokusMuster='^Automatische Sicherung fehlgeschlagen$'
fokus_pruefen 'Automatische Sicherung fehlgeschlagen' "" "die Frage beginnt nicht bei ihrem Text"
Text=$(timeout "$(($(frist 20000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_liste.py" text "$FokusMuster" 'Automatische Sicherung fehlgeschlagen')
for Teil in 'Ohne Sicherung speichern: speichert die Änderungen' 'Speichern unter:' 'Abbrechen: speichert nichts'; do
    [[ $Text == *"$Teil"* ]] || fehler "die Frage sagt nicht '$Teil' (gelesen: $Text)"
done
tasten "$Box" Return
Ende=$(($(jetzt_ms) + $(frist 10000)))
until compgen -G "$Datei.~*" >/dev/null; do
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "Enter speichert nicht ohne Sicherung"
    sleep 0.05
done
toeten
rm -f "$RUNDORA_TESTPAUSE"
cmp -s "$Datei" "$Arbeit/vor_dem_abbruch.rdx" || fehler "die Turnierdatei ist nach dem Abbruch nicht mehr die alte"

: >"$RUNDORA_SPRACHPROTOKOLL"
starten
wiederherstellen
compgen -G "$Datei.~*" >/dev/null && fehler "der Rest des abgebrochenen Speicherns liegt noch neben der Datei"
rm "$Sicherungen"
mv "$Arbeit/Sicherungen.beiseite" "$Sicherungen"
tasten "$Haupt" ctrl+s
gesagt 'Süd-Cup.rdx gespeichert.'
titel_abwarten "$Haupt" 'Süd-Cup.rdx - Rundora*' 5000 "der Titel nennt den gespeicherten Stand nicht"
beenden_pruefen "$Haupt"
compgen -G "$(dirname "$Datei")/*.~*" >/dev/null && fehler "neben der Datei liegen Reste"
compgen -G "$Sicherungen/*.~*" >/dev/null && fehler "bei den Sicherungen liegen Reste"

"$Cli" show "$Datei" | python3 -c '
import json, sys
spiele = json.load(sys.stdin)["Spielplan"]["Spiele"]
halle = sorted((s for s in spiele if s["IdHalle"] == 0), key=lambda s: (s["Zeit"], s["Id"]))
gespielt = [(s["Tore"][0], s["Tore"][1]) for s in halle if s["SpielStatus"] == "ssGespielt"]
sys.exit(0 if gespielt == [(1, 0), (2, 0), (3, 0), (4, 0)] else "gespeichert: %s" % gespielt)
' || fehler "die Datei hält nicht die vier bestätigten Ergebnisse"
echo "OK ($Fall)"
