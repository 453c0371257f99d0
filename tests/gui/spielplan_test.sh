#!/bin/bash
# The schedule window run by keyboard only, as a blind user would: the tournament of the master
# data test (two halls, eight teams in two groups) gets a championship with groups, an
# intermediate round and semifinals over two days, the schedule is created and created again,
# the days and halls are walked, a row is read as a screen reader reads it, the check finds no
# error, and the result is applied and saved. Closing with unapplied changes and answering "Nein"
# must leave tournament and file as they were.
#   spielplan_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=spielplan
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Süd-Cup.rdx"

python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/turnier.json" || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"

Titel='Spielleitung: Süd-Cup 2026'
FokusMuster='^Spielleitung'

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
gesagt 'Nächster Schritt: Spielplan erstellen – Strg+P.'

# Without matches the window opens on its settings, the men's category first.
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
namen_pruefen "$Titel"
fokus_pruefen 'Herren' "" "der Fokus beim Öffnen"

# Championship with groups and an intermediate round (semifinals and final are preset), two
# days that end at 12:00.
tasten "$Leitung" alt+i alt+g alt+r
tasten "$Leitung" alt+t
eingeben "$Leitung" 2
tasten "$Leitung" Tab alt+e
tippen "$Leitung" 12
tasten "$Leitung" Tab
namen_pruefen "$Titel"
tab_bis "$Leitung" 'Spielplan erstellen'
tasten "$Leitung" Return
gesagt 'Spielplan erstellt: 25 Spiele.'

# Once more: the schedule exists, so the window asks before it replaces it.
tasten "$Leitung" ctrl+1
fokus_pruefen 'Herren' "" "Strg+1 führt nicht zur Kategorie"
tab_bis "$Leitung" 'Spielplan erstellen'
tasten "$Leitung" Return
Neu=$(dialog 'Spielplan neu erstellen')
schliessen "$Neu" 'Spielplan neu erstellen' alt+n
[ "$(grep -c '^Spielplan erstellt: 25 Spiele.$' "$RUNDORA_SPRACHPROTOKOLL")" = 2 ] ||
    fehler "der zweite Spielplan wurde nicht angesagt"

# The schedule tab: the first hall's first match has the focus; the days and halls by keys.
fokus_pruefen 'Halle Nordhalle' "" "der Fokus nach dem Erstellen"
namen_pruefen "$Titel"
tasten "$Leitung" F8
gesagt 'Tag 2'
tasten "$Leitung" F8 F5
gesagt 'Tag 1'
tasten "$Leitung" ctrl+F2
fokus_pruefen 'Halle Südhalle' "" "Strg+F2 führt nicht zu 'Halle Südhalle'"
# Pressed again where the focus is, the program names the hall: the reader has nothing to say.
tasten "$Leitung" ctrl+F2
gesagt 'Halle Südhalle (Strg+F2)'
tasten "$Leitung" ctrl+F1
fokus_pruefen 'Halle Nordhalle' "" "Strg+F1 führt nicht zu 'Halle Nordhalle'"

# The rows as a reader gets them: the cells of the first hall's first match, column by column.
timeout "$(($(frist 20000) / 1000))" /usr/bin/python3 "$(dirname "$0")/atspi_liste.py" zellen "^$Titel\$" >"$Arbeit/zellen.txt" ||
    fehler "die Zellen der Hallenlisten sind nicht lesbar"
Zeile=$(head -n 8 "$Arbeit/zellen.txt" | tr '\n' '|')
[[ $Zeile =~ ^1\|08:00\|(Adler|Bären|Condore|Delfine)\|(Adler|Bären|Condore|Delfine)\|Offen\|-\|Gruppenspiele\|Herren\|$ ]] ||
    fehler "erste Zeile der Nordhalle: '$Zeile'"
# Enter in a hall list does not close the window.
tasten "$Leitung" Return
# The window must stay, watched for a while.
fenster_verschwindet "$Leitung" "^$Titel\$" 500 && fehler "Enter schließt das Fenster"

# The check and the schedule's status, each in its text dialog.
tasten "$Leitung" alt+p
Pruefung=$(dialog 'Spielplan-Prüfung')
gesagt_beginnt 'Spielplan-Prüfung. Keine Fehler gefunden.'
schliessen "$Pruefung" 'Spielplan-Prüfung' Escape
tasten "$Leitung" alt+u
Status=$(dialog 'Status des Spielplans')
schliessen "$Status" 'Status des Spielplans' Escape

# OK applies; Ctrl+S in the main window saves.
schliessen "$Leitung" "$Titel" alt+k
gesagt 'Änderungen noch nicht gespeichert – Strg+S speichert.'
tasten "$Haupt" ctrl+s
gesagt 'Süd-Cup.rdx gespeichert.'
"$Cli" check "$Datei" >"$Arbeit/check.txt" || fehler "rundora-cli check findet Fehler: $(cat "$Arbeit/check.txt")"
grep -q 'Keine Fehler gefunden' "$Arbeit/check.txt" || fehler "Prüfbericht: $(cat "$Arbeit/check.txt")"
"$Cli" show "$Datei" >"$Arbeit/vorher.json"

# Deleting the schedule and closing with "Nein" keeps tournament and file as they were.
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
fokus_pruefen 'Halle Nordhalle' "" "mit Spielen öffnet das Fenster nicht den Spielplan"
tasten "$Leitung" ctrl+1
tab_bis "$Leitung" 'Spielplan löschen'
tasten "$Leitung" Return
Loeschen=$(dialog 'Spielplan löschen')
schliessen "$Loeschen" 'Spielplan löschen' alt+l
gesagt 'Spielplan gelöscht.'
tasten "$Leitung" Escape
Frage=$(dialog 'Bestätigung')
schliessen "$Frage" 'Bestätigung' alt+n
fenster_verschwindet "$Leitung" "^$Titel\$" 5000 "das Fenster schließt nach 'Nein' nicht"
beenden_pruefen "$Haupt"
"$Cli" show "$Datei" >"$Arbeit/nachher.json"
cmp -s "$Arbeit/vorher.json" "$Arbeit/nachher.json" || fehler "die Datei hat sich nach 'Nein' geändert"

echo "OK ($Fall)"
