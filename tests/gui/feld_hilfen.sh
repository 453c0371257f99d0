#!/bin/bash
# Reading the focused field as a screen reader reads it; sourced after dialog_hilfen.sh, with
# $FokusMuster naming the window.

# The focused control's name and text, as "Zeit:|11:39 ".
feldtext() {
    PYTHONPATH="$GuiHilfen" timeout "$(($(frist 20000) / 1000 + 5))" /usr/bin/python3 -c '
import sys, pyatspi
from atspi_namen import fenster_suchen, frist_s, steuerelemente
fenster = fenster_suchen(sys.argv[1], frist_s())
feld = next(e for e in steuerelemente(fenster) if e.getState().contains(pyatspi.STATE_FOCUSED))
text = feld.queryText()
print(feld.name + "|" + text.getText(0, text.characterCount))
' "$FokusMuster"
}

# Check for erwarten: the focused field reads as $FeldErwartet begins.
feld_gleich() {
    local Text
    Text=$(feldtext 2>/dev/null) || Text=
    Gesehen="'$Text'"
    [[ $Text == "$FeldErwartet"* ]]
}

# Waits up to 3 s (quiet machine) until the focused field reads as $1 begins ("Zeit:|11:39").
feld_liest() {
    FeldErwartet=$1
    erwarten 3000 "das Feld liest nicht '$1'" feld_gleich
}
