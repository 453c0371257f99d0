#!/bin/bash
# The font dialog run by keyboard only: "Ansicht > Schrifteinstellungen" opens it with the font
# list announced, every control has a name of its own for screen readers, a larger size typed in
# and confirmed enlarges the open main window at once and lands in the settings file, and the next
# start comes up in that font; yellow text on white is warned about and announced, yet taken.
#   schrift_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=schrift
Programm=$1

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Titel='Schrifteinstellungen'
FokusMuster="^$Titel\$"

# Height on screen, font size and family of a control of the main window.
aussehen() {
    timeout "$(($(frist 30000) / 1000))" /usr/bin/python3 "$GuiHilfen/atspi_schrift.py" ' - Rundora' "$1" ||
        fehler "'$1' im Hauptfenster nicht lesbar"
}

starten() {
    "$Programm" &
    Pid=$!
    Haupt=$(fenster_bereit 'KeinName - Rundora' "kein Hauptfenster" $Startzeit) || exit 1
}

starten
read -r FeldVorher GroesseVorher _ < <(aussehen 'Turniername:')
echo "vorher: Feld $FeldVorher, Schrift $GroesseVorher"
read -r SchalterVorher _ < <(aussehen 'Neu')

tasten "$Haupt" alt+a s
Dialog=$(dialog "$Titel")
gesagt_beginnt 'Schriftart: '
namen_pruefen "$Titel"

tab_bis "$Dialog" 'Schriftgröße (5-35):'
gesagt_beginnt 'Schriftgröße (5 bis 35): '
eingeben "$Dialog" 28
schliessen "$Dialog" "$Titel" alt+k

# The settings file is written right after the dialog has closed.
# Check: the settings file ($Ini, once found) holds the line $Erwartet.
eingestellt() {
    [ -n "${Ini:-}" ] || Ini=$(find "$HOME" -name Rundora.ini | head -n 1)
    [ -n "$Ini" ] && grep -qx "$Erwartet" "$Ini" && return 0
    Gesehen=$([ -n "$Ini" ] && grep -i '^Font' "$Ini" | tr '\n' ' ')
    return 1
}
Ini= Erwartet='FontSize=28'
erwarten 5000 "Schriftgröße nicht gespeichert" eingestellt

# The open main window takes the font at once: its field and buttons grow with it.
read -r FeldNachher GroesseNachher _ < <(aussehen 'Turniername:')
read -r SchalterNachher _ < <(aussehen 'Neu')
echo "nachher: Feld $FeldNachher, Schrift $GroesseNachher, Schalter $SchalterVorher -> $SchalterNachher"
[ "$FeldNachher" -gt "$FeldVorher" ] || fehler "Feldhöhe $FeldVorher -> $FeldNachher: die Schrift wurde nicht größer"
[ "$SchalterNachher" -gt "$SchalterVorher" ] ||
    fehler "Schalterhöhe $SchalterVorher -> $SchalterNachher: die Schrift wurde nicht größer"
if [ "$GroesseNachher" != - ]; then
    [ "$GroesseNachher" = 28 ] || fehler "Schriftgröße im Feld: $GroesseNachher (vorher $GroesseVorher), erwartet 28"
fi
beenden_pruefen "$Haupt"

# The next start restores the font.
starten
read -r FeldWieder _ < <(aussehen 'Turniername:')
[ "$FeldWieder" -eq "$FeldNachher" ] || fehler "nach dem Neustart ist das Feld $FeldWieder hoch statt $FeldNachher"

# Yellow text on white is hard to read: OK warns, says so, and still takes the colours.
tasten "$Haupt" alt+a s
Dialog=$(dialog "$Titel")
tab_bis "$Dialog" 'Schriftgröße (5-35):'
# The keys are taken in order: OK comes after the choice.
tasten "$Dialog" Tab Tab Down Down
tasten "$Dialog" alt+k
Box=$(fenster_abwarten "$BoxMuster" 10000 "keine Warnung bei Gelb auf Weiß") || exit 1
# Said at once, cutting off what was still being read ("!" in the log).
gesagt_beginnt '!Schriftfarbe und Hintergrundfarbe unterscheiden sich zu wenig: Kontrast 1,0 zu 1'
tasten "$Box" Return
fenster_verschwindet "$Dialog" "^$Titel\$" 5000 "die Warnung hielt den Dialog offen"
Erwartet='FontColor=65535'
erwarten 5000 "Gelb nicht gespeichert" eingestellt
beenden_pruefen "$Haupt"
echo "OK ($Fall)"
