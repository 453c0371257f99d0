#!/bin/bash
# Every window and dialog of the program in one language, opened by keyboard one after the other:
# the program itself notes each access key a shown window hands out twice and each label whose
# key does not lead to the control it heads (RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL, set by
# gui_hilfen.sh), and the test fails on any. It also lists every caption with an access key per
# window (RUNDORA_ZUGRIFFSTASTEN_LISTE), which the help pages are checked against.
#   zugriffstasten_test.sh <rundora> <rundora-cli> <de|en> [<list of captions to write>]
set -u

Sprache=$3
Fall=zugriffstasten_$Sprache
Programm=$1
Cli=$2
Liste=${4:-}

# A list left from an earlier run must not stand in for this one's.
[ -z "$Liste" ] || rm -f "$Liste"
source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_ZUGRIFFSTASTEN_LISTE="$Arbeit/captions.txt"
case $Sprache in
de) printf '[Settings]\nShowIntroduction=0\n' >"$XDG_CONFIG_HOME/Rundora/Rundora.ini" ;;
en) printf '[Settings]\nShowIntroduction=0\nLanguage=en\n' >"$XDG_CONFIG_HOME/Rundora/Rundora.ini" ;;
*) fehler "unbekannte Sprache '$Sprache'" ;;
esac

# The German or the English one of two words: a title, or the keys that reach a control.
t() {
    if [ "$Sprache" = de ]; then echo "$1"; else echo "$2"; fi
}

# Opens the dialog with the keys ($3...) in window $1, waits for its title ($2), lets the
# program look at it and prints the dialog's id.
oeffnen() {
    local Fenster=$1 Titel=$2 Tasten
    shift 2
    Tasten="$*"
    # shellcheck disable=SC2086 # several keys in one word
    tasten "$Fenster" $Tasten
    dialog "$Titel"
    ansehen "^$Titel\$"
}

# Check: the program's watch has listed captions of a window whose title matches $Gelistet.
gelistet() {
    awk -F '\t' -v M="$Gelistet" '$1 ~ M { f = 1 } END { exit !f }' "$RUNDORA_ZUGRIFFSTASTEN_LISTE" 2>/dev/null &&
        return 0
    Gesehen="gelistet: $(cut -f 1 "$RUNDORA_ZUGRIFFSTASTEN_LISTE" 2>/dev/null | sort -u | tr '\n' '|')"
    return 1
}

# Lets the program's watch look at the shown windows. It lists a window's captions at its first
# look, which is awaited for the window whose title matches $1 (if given). A wrong link counts
# only when seen at two looks in a row, 200 ms apart, and these looks cannot be seen from
# outside: the pause gives the watch two more of them.
ansehen() {
    if [ -n "${1:-}" ]; then
        Gelistet=$1
        erwarten 5000 "die Prüfung der Zugriffstasten sieht '$1' nicht" gelistet
    fi
    pause 250
}

# Check: the file $Datei was written since $DateiVorher (its time of change).
gespeichert() {
    Gesehen="geändert $(stat -c %y "$Datei" 2>/dev/null)"
    [ "$Gesehen" != "geändert $DateiVorher" ]
}

# End to end, as a screen reader user meets it: in dialog $1 (titled $2) each label's access key
# (the program listed the dialog's captions) puts the focus on the control named like the label.
# The choices ($3...) are left out: AT-SPI does not report the focus on them.
beschriftungen_pruefen() {
    local Id=$1 Titel=$2 Caption Taste Name
    shift 2
    # The dialog is complete when the watch has listed its labels and its first control has the
    # focus (dialog and oeffnen wait for both); each key is then awaited as long as it takes.
    ansehen "^$Titel\$"
    FokusMuster="^$Titel\$"
    Fokus=$(fokus)
    while read -r Caption; do
        [[ $Caption == *: ]] || continue
        Name=${Caption//&/}
        [[ " $* " == *" $Name "* ]] && continue
        Taste=${Caption#*&}
        Taste=${Taste:0:1}
        tasten "$Id" "alt+${Taste,,}"
        fokus_pruefen "$Name" "$Fokus" "$Titel: Alt+$Taste führt nicht zu '$Name'"
    done < <(awk -F '\t' -v Titel="$Titel" '$1 == Titel { print $2 }' "$RUNDORA_ZUGRIFFSTASTEN_LISTE")
}

# A championship with nations, clubs and a guest, so that every field and tab shows. First
# played up to the last group match, which is entered by keyboard (the result, scorer and
# follow-up round dialogs), then played to its end by rundora-cli (the ranking with a table
# decision).
Datei="$Arbeit/Cup.rdx"
python3 "$GuiHilfen/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
python3 - "$Arbeit/turnier.json" <<'MIT_VEREINEN' || fehler "Vereine nicht eingetragen"
import json, sys
turnier = json.load(open(sys.argv[1], encoding="utf-8"))
turnier["Mannschaften"]["NationS"] = turnier["Mannschaften"]["VereinS"] = True
# A guest, for the choice of the championship view on the ranking and scorer tabs.
turnier["Mannschaften"]["Mannschaften"][6]["GastS"] = True
json.dump(turnier, open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False)
MIT_VEREINEN
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"
# Every group match but the last is played; prints the hall list (1, 2) and row of the last.
Platz=$(python3 - "$Cli" "$Datei" <<'GRUPPEN'
import json, subprocess, sys
cli, datei = sys.argv[1], sys.argv[2]
turnier = json.loads(subprocess.run([cli, "show", datei], check=True, capture_output=True).stdout)
spiele = turnier["Spielplan"]["Spiele"]
bekannt = [s for s in spiele if s["IdM1"] >= 0 and s["IdM2"] >= 0]
letztes = max(bekannt, key=lambda s: s["SpielNr"])
for s in bekannt:
    if s is not letztes:
        s["SpielStatus"] = "ssGespielt"
        s["Tore"] = [2, 1]
subprocess.run([cli, "build", "-", "-o", datei], input=json.dumps(turnier).encode(), check=True,
               capture_output=True)
reihe = sorted((s for s in spiele if s["IdHalle"] == letztes["IdHalle"]), key=lambda s: (s["Zeit"], s["Id"]))
print(letztes["IdHalle"] + 1, reihe.index(letztes))
GRUPPEN
) || fehler "Gruppenspiele nicht gespielt"
read -r Halle Zeile <<<"$Platz"

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
ansehen '^Cup\.rdx - Rundora'

# The schedule window on the schedule tab: the last group match with its result and scorers,
# the offer to fill the next round and the note about new documents; the match and minutes
# dialogs, the check and the status.
LeitungMuster=$(t '^Spielleitung' '^Tournament management')
tasten "$Haupt" ctrl+p
Leitung=$(fenster_abwarten "$LeitungMuster" 10000 "kein Fenster der Spielleitung") || exit 1
ansehen "$LeitungMuster"
tasten "$Leitung" ctrl+2 "ctrl+F$Halle" Home
for _ in $(seq "$Zeile"); do
    tasten "$Leitung" Down
done
Ergebnis=$(oeffnen "$Leitung" "$(t 'Ergebnis eingeben' 'Enter result')" ctrl+e)
tasten "$Ergebnis" alt+s Down
tasten "$Ergebnis" "$(t alt+o alt+c)" Tab
eingeben "$Ergebnis" 2
tasten "$Ergebnis" Tab
eingeben "$Ergebnis" 1
beschriftungen_pruefen "$Ergebnis" "$(t 'Ergebnis eingeben' 'Enter result')" "$(t Status: Status:)" \
    "$(t Sonderfall: 'Special case:')"
Torschuetzen=$(oeffnen "$Ergebnis" "$(t 'Torschützen eingeben' 'Enter goal scorers')" "$(t alt+t alt+o)")
# Each label's key reaches its control, also through AT-SPI (the kind choice is not seen as
# focused there, the field after it is).
FokusMuster=$(t '^Torschützen eingeben$' '^Enter goal scorers$')
Spieler=$(t 'Spieler dieser Mannschaft:' 'Players of this team:')
Anzahl=$(t 'Toranzahl:' 'Number of goals:')
for Schritt in "$(t alt+s alt+p):$Spieler" "$(t alt+o alt+g):$Anzahl" "$(t alt+s alt+p):$Spieler" \
    "$(t 'alt+a Tab' 'alt+i Tab'):$Anzahl"; do
    # shellcheck disable=SC2086 # several keys in one word
    tasten "$Torschuetzen" ${Schritt%%:*}
    fokus_pruefen "${Schritt#*:}" "" "${Schritt%%:*} führt nicht zu '${Schritt#*:}'"
done
schliessen "$Torschuetzen" "$(t 'Torschützen eingeben' 'Enter goal scorers')" "$(t alt+c alt+c)"
schliessen "$Ergebnis" "$(t 'Ergebnis eingeben' 'Enter result')" alt+k
Angebot=$(dialog "$(t 'Platzhalter ausfüllen' 'Fill in placeholders')")
ansehen "^$(t 'Platzhalter ausfüllen' 'Fill in placeholders')\$"
schliessen "$Angebot" "$(t 'Platzhalter ausfüllen' 'Fill in placeholders')" alt+p
Unterlagen=$(dialog "$(t 'Neue Turnierunterlagen' 'New tournament documents')")
ansehen "^$(t 'Neue Turnierunterlagen' 'New tournament documents')\$"
schliessen "$Unterlagen" "$(t 'Neue Turnierunterlagen' 'New tournament documents')" alt+c

Dialog=$(oeffnen "$Leitung" "$(t 'Spiel bearbeiten' 'Edit match')" ctrl+b)
beschriftungen_pruefen "$Dialog" "$(t 'Spiel bearbeiten' 'Edit match')" "$(t Halle: Hall:)" \
    "$(t 'Mannschaft 1:' 'Team 1:')" "$(t 'Mannschaft 2:' 'Team 2:')" "$(t Runde: Round:)" "$(t Vorlage: Template:)"
schliessen "$Dialog" "$(t 'Spiel bearbeiten' 'Edit match')" Escape
menue_oeffnen "$Leitung" shift+F10
# The menu has the keyboard now; focusing the window again would close it.
xdotool key --clearmodifiers Down Down Down Down Down Down Down Return
Dialog=$(dialog "$(t 'Minuten eingeben' 'Enter minutes')")
ansehen "^$(t 'Minuten eingeben' 'Enter minutes')\$"
schliessen "$Dialog" "$(t 'Minuten eingeben' 'Enter minutes')" Escape
Dialog=$(oeffnen "$Leitung" "$(t 'Spielplan-Prüfung' 'Schedule check')" "$(t alt+p alt+e)")
schliessen "$Dialog" "$(t 'Spielplan-Prüfung' 'Schedule check')" Escape
Dialog=$(oeffnen "$Leitung" "$(t 'Status des Spielplans' 'Status of the schedule')" alt+u)
schliessen "$Dialog" "$(t 'Status des Spielplans' 'Status of the schedule')" Escape
# The other tabs as they are before the end.
for Tab in ctrl+1 ctrl+3 ctrl+4; do
    tasten "$Leitung" "$Tab"
    ansehen
done
# Saved over the file, which leaves a backup of it to restore below.
DateiVorher=$(stat -c %y "$Datei")
tasten "$Leitung" ctrl+s
erwarten 5000 "Strg+S speichert die Datei nicht" gespeichert
tasten "$Leitung" alt+k
fenster_verschwindet "$Leitung" "$LeitungMuster" 5000 "die Spielleitung schließt nicht"
tasten "$Haupt" alt+F4
fenster_verschwindet "$Haupt" 'Cup.rdx - Rundora' $Endzeit "das Programm endet nicht"
wait "$Pid"

python3 "$GuiHilfen/meisterschaft_spielen.py" "$Cli" "$Datei" || fehler "Meisterschaft nicht gespielt"
"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Cup.rdx - Rundora' $Startzeit "kein Hauptfenster nach dem Spielen") || exit 1
ansehen '^Cup\.rdx - Rundora'

# Master data: the tournament's details, halls, teams, a team, a player, the import.
Dialog=$(oeffnen "$Haupt" "$(t 'Turnierinformationen' 'Tournament information')" "$(t alt+u alt+n)" Return)
beschriftungen_pruefen "$Dialog" "$(t 'Turnierinformationen' 'Tournament information')"
schliessen "$Dialog" "$(t 'Turnierinformationen' 'Tournament information')" Escape

Hallen=$(oeffnen "$Haupt" "$(t 'Hallen' 'Halls')" ctrl+l)
Dialog=$(oeffnen "$Hallen" "$(t 'Halle 1 bearbeiten' 'Edit hall 1')" Return)
beschriftungen_pruefen "$Dialog" "$(t 'Halle 1 bearbeiten' 'Edit hall 1')"
schliessen "$Dialog" "$(t 'Halle 1 bearbeiten' 'Edit hall 1')" Escape
Dialog=$(oeffnen "$Hallen" "$(t 'Halle 3 hinzufügen' 'Add hall 3')" "$(t alt+h alt+a)")
schliessen "$Dialog" "$(t 'Halle 3 hinzufügen' 'Add hall 3')" Escape
schliessen "$Hallen" "$(t 'Hallen' 'Halls')" alt+c

Teams=$(oeffnen "$Haupt" "$(t 'Mannschaften' 'Teams')" ctrl+m)
Dialog=$(oeffnen "$Teams" "$(t 'Mannschaft bearbeiten' 'Edit team')" Return)
schliessen "$Dialog" "$(t 'Mannschaft bearbeiten' 'Edit team')" Escape
Dialog=$(oeffnen "$Teams" "$(t 'Mannschaft hinzufügen' 'Add team')" "$(t alt+m alt+t)")
schliessen "$Dialog" "$(t 'Mannschaft hinzufügen' 'Add team')" Escape
Dialog=$(oeffnen "$Teams" "$(t 'Spieler hinzufügen' 'Add player')" "$(t alt+s alt+p)")
beschriftungen_pruefen "$Dialog" "$(t 'Spieler hinzufügen' 'Add player')"
schliessen "$Dialog" "$(t 'Spieler hinzufügen' 'Add player')" Escape
# A row from a spreadsheet: the choice of the source, the columns, the preview.
printf 'Adler\r\n' | xclip -selection clipboard
Quelle=$(oeffnen "$Teams" "$(t 'Mannschaften importieren' 'Import teams')" ctrl+i)
schliessen "$Quelle" "$(t 'Mannschaften importieren' 'Import teams')" "$(t alt+z alt+b)"
Zuordnung=$(dialog "$(t 'Spalten zuordnen' 'Assign columns')")
# The first column taken as the team, which the preview needs.
tasten "$Zuordnung" "$(t alt+l alt+a)" Home Down
ansehen "^$(t 'Spalten zuordnen' 'Assign columns')\$"
schliessen "$Zuordnung" "$(t 'Spalten zuordnen' 'Assign columns')" "$(t alt+v alt+p)"
Vorschau=$(dialog "$(t 'Import-Vorschau' 'Import preview')")
ansehen "^$(t 'Import-Vorschau' 'Import preview')\$"
schliessen "$Vorschau" "$(t 'Import-Vorschau' 'Import preview')" Escape
schliessen "$Teams" "$(t 'Mannschaften' 'Teams')" alt+c

# The font dialog, the introduction, the backups.
Dialog=$(oeffnen "$Haupt" "$(t 'Schrifteinstellungen' 'Font Settings')" "$(t 'alt+a s' 'alt+v f')")
beschriftungen_pruefen "$Dialog" "$(t 'Schrifteinstellungen' 'Font Settings')"
schliessen "$Dialog" "$(t 'Schrifteinstellungen' 'Font Settings')" Escape
Dialog=$(oeffnen "$Haupt" "$(t 'Willkommen beim Rundora' 'Welcome to Rundora')" "$(t 'alt+h e' 'alt+h i')")
schliessen "$Dialog" "$(t 'Willkommen beim Rundora' 'Welcome to Rundora')" Escape
Dialog=$(oeffnen "$Haupt" "$(t 'Automatische Sicherungen' 'Automatic backups')" "$(t 'alt+e d' 'alt+i b')")
schliessen "$Dialog" "$(t 'Automatische Sicherungen' 'Automatic backups')" Escape
Dialog=$(oeffnen "$Haupt" "$(t 'Sicherung wiederherstellen' 'Restore backup')" "$(t 'alt+d w' 'alt+f r')")
schliessen "$Dialog" "$(t 'Sicherung wiederherstellen' 'Restore backup')" Escape
# The live results: each label's key reaches its field (the address list is a choice).
Dialog=$(oeffnen "$Haupt" "$(t 'Live-Ergebnisse' 'Live Results')" ctrl+shift+l)
beschriftungen_pruefen "$Dialog" "$(t 'Live-Ergebnisse' 'Live Results')" "$(t 'Netzwerkadresse:' 'Network address:')"
schliessen "$Dialog" "$(t 'Live-Ergebnisse' 'Live Results')" Escape

# The schedule window at the end: each tab, the explanation of a place, the table decision.
tasten "$Haupt" ctrl+p
Leitung=$(fenster_abwarten "$LeitungMuster" 10000 "kein Fenster der Spielleitung") || exit 1
ansehen "$LeitungMuster"
for Tab in ctrl+1 ctrl+2 ctrl+4 ctrl+3; do
    tasten "$Leitung" "$Tab"
    ansehen
done
Dialog=$(oeffnen "$Leitung" "$(t 'Erklärung: .*' 'Explanation: .*')" Home Return)
schliessen "$Dialog" "$(t 'Erklärung: .*' 'Explanation: .*')" Escape
# The ranking report as HTML through the output button's menu, and the note that it is saved.
menue_oeffnen "$Leitung" "$(t alt+l alt+p)"
xdotool key --clearmodifiers "$(t v r)"
Speichern=$(dialog "$(t 'Rangliste als HTML speichern' 'Save ranking as HTML')")
tasten "$Speichern" ctrl+a
eingeben "$Speichern" "$Arbeit/bericht.html"
eingetippt "^$(t 'Rangliste als HTML speichern' 'Save ranking as HTML')\$" "$Arbeit/bericht.html"
datei_schliessen "$Speichern" "$(t 'Rangliste als HTML speichern' 'Save ranking as HTML')"
Dialog=$(dialog "$(t 'HTML-Datei gespeichert' 'HTML file saved')")
ansehen "^$(t 'HTML-Datei gespeichert' 'HTML file saved')\$"
schliessen "$Dialog" "$(t 'HTML-Datei gespeichert' 'HTML file saved')" Escape
tasten "$Leitung" ctrl+3
Dialog=$(oeffnen "$Leitung" "$(t 'Tabellenentscheidung' 'Table decision')" End F9)
# The key of the group's caption leads to its chosen option (wxGTK gave it to the text after it).
FokusMuster=$(t '^Tabellenentscheidung$' '^Table decision$')
Offen=$(t 'Offen / noch nicht entschieden' 'Open / not decided yet')
tasten "$Dialog" "$(t alt+e alt+d)"
fokus_pruefen "$Offen" "" "$(t alt+e alt+d) führt nicht zu '$Offen'"
# The key of the pair list's label leads into the list, not into the frame around it.
tasten "$Dialog" alt+p
fokus_pruefen "$(t Paar: Pair:)" "" "Alt+P führt nicht in die Liste der Paare"
# A decision taken (the arrows choose) is a change not applied yet: leaving the window asks.
tasten "$Dialog" Up
schliessen "$Dialog" "$(t 'Tabellenentscheidung' 'Table decision')" alt+k
tasten "$Leitung" Escape
Frage=$(dialog "$(t 'Bestätigung' 'Confirmation')")
ansehen "^$(t 'Bestätigung' 'Confirmation')\$"
schliessen "$Frage" "$(t 'Bestätigung' 'Confirmation')" alt+n
fenster_verschwindet "$Leitung" "$LeitungMuster" 5000 "die Spielleitung schließt nach 'Nein' nicht"

kill -0 "$Pid" 2>/dev/null || fehler "das Programm ist nicht mehr da"
if [ -n "$Liste" ]; then
    cp "$RUNDORA_ZUGRIFFSTASTEN_LISTE" "$Liste" || fehler "Liste der Captions nicht geschrieben"
fi
echo "OK ($Fall)"
