#!/bin/bash
# What a blind user hears from the screen reader Orca, key by key: the main window by Tab and
# Shift+Tab, its menus, the open and save dialogs, a message box, the master data dialogs and the
# schedule window.
# Each key's speech is checked: labels and full values, titles of windows as they open,
# unavailable commands named as such, and nothing said twice for one focus change.
#   orca_test.sh <rundora> <rundora_smoke_turnier> <rundora-cli>
# Runs inside a virtual X server and a session bus of its own:
#   xvfb-run -a dbus-run-session -- bash orca_test.sh ...
set -u

Fall=orca
Programm=$1
Helfer=$2
Cli=$3

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/orca_hilfen.sh"

# What was said, key by key, for whoever looks into a failure.
# RUNDORA_ORCA_VERLAUF names a file that keeps it after a run that passed.
verlauf_sichern() {
    [ "$Endstatus" = 0 ] || { echo "Gesagt:"; cat "$Arbeit/verlauf.txt"; } >&2 2>/dev/null
    [ -z "${RUNDORA_ORCA_VERLAUF:-}" ] || cp "$Arbeit/verlauf.txt" "$RUNDORA_ORCA_VERLAUF"
}
beim_ende verlauf_sichern

# Fails unless the line $2 occurs exactly once in what was spoken ($1).
einmal() {
    local Anzahl
    Anzahl=$(grep -cF -- "$2" <<<"$1")
    [ "$Anzahl" != 0 ] || nicht_gehoert "" "$2" "$1"
    [ "$Anzahl" = 1 ] || falsch "'$2' $Anzahl-mal gesagt" "gesagt: $(tr '\n' '|' <<<"$1")"
}

hoechstens_einmal() {
    local Anzahl
    Anzahl=$(grep -cF -- "$2" <<<"$1")
    [ "$Anzahl" -le 1 ] || falsch "'$2' $Anzahl-mal gesagt" "gesagt: $(tr '\n' '|' <<<"$1")"
}

# Presses the keys ($1, several in one word) and checks that each further text was spoken;
# $Gesagt keeps all that was spoken for further checks.
Gesagt=
pruefen() {
    local Tasten=$1
    shift
    # shellcheck disable=SC2086 # several keys in one word
    tasten_senden $Tasten
    Gesagt=$(abhoeren "$@")
    enthaelt "$Gesagt" "$@"
}

# End and Return in the file dialog titled $1, whose name field holds a typed path; checks the
# further texts like pruefen.
datei_pruefen() {
    local Titel=$1
    shift
    Gesagt=$(datei_abhoeren "$Titel" "$@")
    enthaelt "$Gesagt" "$@"
}

orca_starten

Datei="$Arbeit/Süd-Cup.rdx"
"$Helfer" "$Datei" 'Süd-Cup 2026' 'Samstag, 14. März 2026' 'TV Köln' || fehler "Turnierdatei nicht geschrieben"
"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
gesagt_abwarten 'Süd-Cup 2026.' 10000 || nicht_rechtzeitig "Orca liest das erste Feld nicht" "$(frist 10000)" "$Gesehen"
vergessen

# The main window by Tab: every field with its label, its whole value and its hint once; the
# fields below are named apart from the buttons; then the buttons, and around again.
Hinweis='Enter oder Ändern im Kontextmenü öffnet die'
pruefen "Tab" 'Zeitraum:' 'Samstag, 14.' 'März 2026.'
einmal "$Gesagt" "$Hinweis"
pruefen Tab 'Veranstalter:' 'TV Köln.'
pruefen "Tab" 'Hallenübersicht read only text' '0 Herren, 0 Damen, 0 gemeinsam.' 'Hallenverwaltung.'
einmal "$Gesagt" "$Hinweis"
pruefen Tab 'Mannschaftsübersicht read only text' '0 Herren, 0 Damen.'
pruefen Tab 'Spielplanstand read only text' 'Kein.'
pruefen Tab 'Neu push button.'
pruefen Tab 'Öffnen push button.'
pruefen Tab 'Hallen push button.'
pruefen Tab 'Mannschaften push button.'
pruefen Tab 'Spielplan push button.'
pruefen "Tab" 'Turniername:' 'Süd-Cup 2026.'
einmal "$Gesagt" "$Hinweis"
pruefen shift+Tab 'Spielplan push button.'
pruefen shift+Tab 'Mannschaften push button.'
pruefen shift+Tab 'Hallen push button.'

# The menus: titles, items with their shortcuts, unavailable ones reached and marked; choosing
# one says why.
pruefen F10 'Datei menu.'
pruefen Down 'Sicherung wiederherstellen'
pruefen Down 'Öffnen' 'Ctrl+O'
pruefen Down 'Speichern' '(nicht verfügbar)' 'Ctrl+S'
pruefen Down 'Speichern unter' 'Ctrl+U'
pruefen Right 'Aktionen menu.' 'Neues Turnier' 'Ctrl+N'
pruefen Down 'Hallen hinzufügen' 'Ctrl+L'
pruefen Down 'Mannschaften hinzufügen' 'Ctrl+M'
pruefen Down 'Spielplan' 'Ctrl+P'
pruefen Down 'Rangliste' '(nicht verfügbar)' 'Ctrl+R'
pruefen Return 'Rangliste braucht Spiele: zuerst den Spielplan erstellen.'
pruefen alt+a 'Ansicht menu.' 'Schrifteinstellungen'
pruefen Right 'Einstellungen menu.' 'Automatische Datensicherungen' 'check'
pruefen Down 'Spaltenbreiten zurücksetzen'
pruefen Right 'Hilfe menu.' 'Hilfe' 'Ctrl+F1'
pruefen Down 'Kurztasten'
pruefen Escape 'Hallen push button.'

# The open and save dialogs say their titles when they open.
pruefen ctrl+o 'Rundoradatei öffnen'
fenster_erscheint '^Rundoradatei öffnen$' 5000 || fehler "kein Öffnen-Dialog"
pruefen Escape 'Hallen push button.'
pruefen ctrl+u 'Rundoradatei speichern unter' 'Name: text.'
pruefen Escape 'Hallen push button.'

# A message box: its text is read when it opens; Tab stays on its button.
pruefen "alt+h i" 'Information.' 'Rundora hilft beim Organisieren' 'OK push button.'
Gesagt=$(sagt Tab)
fehlt "$Gesagt" 'selected' 'Rundora hilft'
pruefen Escape 'Hallen push button.'

# The introduction from the help menu: its title and text when it opens, then its check box.
pruefen "alt+h e" 'Willkommen beim Rundora' 'Mit dem Rundora kannst du ein Tonkugelturnier'
pruefen Tab 'Einführung beim Start anzeigen' 'check box'
pruefen Escape 'Hallen push button.'

# The font dialog from the view menu: its title, the font list, the size field with its range.
pruefen "alt+a Return" 'Schrifteinstellungen' 'Schriftart'
pruefen Tab 'Schriftgröße (5-35):'
einmal "$Gesagt" 'Schriftgröße'
pruefen Escape 'Hallen push button.'

# The master data dialogs: title and first field, each label said once (the program's own
# focus announcements would double Orca's reading). First the tournament's details, from field 1
# (its access key, then Enter): the edit fields hold the values in full.
pruefen alt+u 'Turniername: read only text.'
pruefen "Return" 'Turnierinformationen frame.' 'Turniername: text.' 'Süd-Cup 2026'
einmal "$Gesagt" 'Turniername:'
# Tab selects the next field's text once the field is announced: the label, the kind and the
# whole value are read, and nothing of the field left behind.
pruefen "Tab" 'Zeitraum: text.' 'März 2026'
einmal "$Gesagt" 'Zeitraum:'
fehlt "$Gesagt" 'unselected'
pruefen "shift+Tab" 'Turniername: text.' 'Süd-Cup 2026'
fehlt "$Gesagt" 'unselected'
pruefen Escape 'Turniername: read only text.'

pruefen ctrl+l 'Hallen frame.' 'table with 0 rows'
pruefen alt+h 'Halle 1 hinzufügen frame.' 'Hallenname: text.'
pruefen Tab 'Halle verwenden für' 'Herren.' 'radio button'
# Back in the halls window. Orca names the window when it sees it activated, or, when the focus
# event comes first on a busy machine, the list by the window's name: either way "Hallen".
pruefen Escape 'Hallen' 'table with 0 rows'
pruefen alt+k 'Turniername: read only text.'

pruefen ctrl+m 'Mannschaften frame.'
# The team dialog with clubs: its fields are combo boxes one can type into, each read with its
# label once.
pruefen "alt+m" 'Mannschaft hinzufügen frame.' 'Name editable combo box.'
einmal "$Gesagt" 'Name'
pruefen Tab 'Verein editable combo box.'
einmal "$Gesagt" 'Verein'
pruefen Escape 'Mannschaften frame.'
# Without clubs a team needs only its name.
pruefen alt+v 'Verein verwenden' 'not checked'
pruefen "alt+m" 'Mannschaft hinzufügen frame.'
tippen "$(xdotool getactivewindow)" 'Adler'
pruefen alt+k 'Mannschaft "Adler" hinzugefügt.'
pruefen "alt+s" 'Spieler hinzufügen frame.' 'Vorname'
einmal "$Gesagt" 'Vorname'
# Back in the teams window: Orca names the window, or, when the window manager reports the
# activation late, at least the player list the focus returns to.
tasten_senden Escape
Gesagt=$(abhoeren)
grep -qF -e 'Mannschaften frame.' -e 'Spieler.' <<<"$Gesagt" ||
    fehler "nach Escape weder Fenster noch Liste gesagt: $(tr '\n' '|' <<<"$Gesagt")"
pruefen alt+k 'Turniername: read only text.'

# The schedule window on a tournament with a schedule (the changes above are not saved): it opens
# on the first hall's list, which is read with its first match, cell by cell with the columns'
# names.
Spielplan="$Arbeit/Spielplan.rdx"
python3 - "$Arbeit/spielplan.json" <<'TURNIER'
import json
import sys

namen = ["Adler", "Bären", "Condore", "Delfine"]
json.dump({"Name": "Nord-Cup",
           "Hallen": [{"Id": 0, "Name": "Nordhalle", "Verwendet": "hvHerren", "Finale": "hfKein"}],
           "Mannschaften": {"NationS": False, "VereinS": False, "Mannschaften": [
               {"Id": i, "Name": n, "Gruppe": 1, "DamenS": False, "GastS": False, "Spieler": []}
               for i, n in enumerate(namen)]}},
          open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False)
TURNIER
"$Cli" build "$Arbeit/spielplan.json" -o "$Spielplan" >/dev/null || fehler "Turnier mit Spielplan nicht gebaut"
"$Cli" create "$Spielplan" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"
pruefen ctrl+o 'Rundoradatei öffnen'
tippen "$(xdotool getactivewindow)" "$Spielplan"
eingetippt '^Rundoradatei öffnen$' "$Spielplan"
datei_pruefen 'Rundoradatei öffnen' 'Bestätigung'
pruefen alt+n 'Spielplan.rdx geöffnet.'
# The main window takes the keys again only once the question has gone.
vergessen
pruefen ctrl+p 'Spielleitung: Nord-Cup' 'Spielplan (Strg+2) page tab.' 'Halle Nordhalle (Strg+F1)' \
    'table with 10 rows 8 columns' \
    '1.' '08:00.' 'Offen.' 'Punkterunde.' 'Herren.'
einmal "$Gesagt" 'Halle Nordhalle'
pruefen Down '2.' '08:20.'
pruefen Right 'Zeit column header' '08:20.'
pruefen Right 'M1 column header'
# Space says the row with the names of its columns.
pruefen space 'Nr.: 2, Zeit: 08:20, M1: '
# The settings tab: its category group with the hint once.
pruefen ctrl+1 'Einstellungen (Strg+1) page tab.' 'Herren.' 'selected radio button'
einmal "$Gesagt" 'Wählt, ob die Einstellungen'
# An access key chooses its radio button before the focus gets there, so it is read as chosen,
# also from another group.
sagt Tab >/dev/null
pruefen alt+d 'Damen' 'selected radio button'
fehlt "$Gesagt" 'not selected'
sagt Tab >/dev/null
pruefen alt+h 'Herren' 'selected radio button'
fehlt "$Gesagt" 'not selected'
# The result dialog of the selected match: its information first, then the status list and the
# special case, the goal fields with their labels; "Schließen" returns to the list.
pruefen ctrl+2 'Spielplan (Strg+2) page tab.'
pruefen ctrl+e 'Ergebnis eingeben'
pruefen Tab 'Status'
pruefen Down 'Gespielt'
pruefen alt+o 'Sonderfall'
pruefen Tab 'Reguläre Tore Adler: text.' '0 selected'
pruefen Tab 'Reguläre Tore Condore: text.' '0 selected'
fehlt "$Gesagt" 'Adler' 'unselected'
sagt alt+c >/dev/null
# The ranking tab opens on its table, read row by row with the column names; the scorer tab
# without scorers on its category.
pruefen ctrl+3 'Rangliste (Strg+3) page tab.' 'Rangliste' 'table with 4 rows 12 columns'
pruefen Down 'offen.' 'VR/!'
pruefen Right 'Mannschaft column header'
pruefen ctrl+4 'Torschützen (Strg+4) page tab.' 'Herren.'
pruefen Escape 'Turniername: read only text.'

# The table decision on a championship played to its end, whose group fourths are level without
# having met: F9 on the last row opens the dialog on its pair, Alt+E leads to the options.
Meisterschaft="$Arbeit/Meisterschaft.rdx"
python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/meisterschaft.json" meisterschaft &&
    "$Cli" build "$Arbeit/meisterschaft.json" -o "$Meisterschaft" >/dev/null &&
    "$Cli" create "$Meisterschaft" --seed 1 >/dev/null &&
    python3 "$(dirname "$0")/meisterschaft_spielen.py" "$Cli" "$Meisterschaft" || fehler "Meisterschaft nicht gespielt"
pruefen ctrl+o 'Rundoradatei öffnen'
tippen "$(xdotool getactivewindow)" "$Meisterschaft"
eingetippt '^Rundoradatei öffnen$' "$Meisterschaft"
datei_pruefen 'Rundoradatei öffnen' 'Meisterschaft.rdx geöffnet.'
vergessen
pruefen ctrl+r 'Rangliste (Strg+3) page tab.' 'table with'
pruefen End 'VR/!'
pruefen F9 'Tabellenentscheidung' 'Paar:'
einmal "$Gesagt" 'Paar:'
pruefen alt+e 'radio button'
pruefen Escape 'Rangliste'

echo "OK ($Fall)"
