#!/bin/bash
# Reading the focused field as a screen reader reads it; sourced after dialog_hilfen.sh, with
# $FokusMuster naming the window.

# The focused control's name and text, as "Zeit:|11:39 ".
feldtext() {
    PYTHONPATH="$GuiHilfen" timeout 20 /usr/bin/python3 -c '
import sys, pyatspi
from atspi_namen import fenster_suchen, steuerelemente
fenster = fenster_suchen(sys.argv[1], 20)
feld = next(e for e in steuerelemente(fenster) if e.getState().contains(pyatspi.STATE_FOCUSED))
text = feld.queryText()
print(feld.name + "|" + text.getText(0, text.characterCount))
' "$FokusMuster"
}

# Waits up to 3 s until the focused field reads as $1 begins ("Zeit:|11:39"); polls, no fixed pause.
feld_liest() {
    local Ende=$(($(jetzt_ms) + 3000)) Text=
    until Text=$(feldtext 2>/dev/null) && [[ $Text == "$1"* ]]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "erwartet '$1', gelesen '$Text'"
        sleep 0.1
    done
}
