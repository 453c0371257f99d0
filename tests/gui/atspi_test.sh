#!/bin/bash
# The main window as a screen reader sees it: every control that takes the focus has a name.
#   atspi_test.sh <rundora> <rundora_smoke_turnier>
# Runs inside a virtual X server and a session bus of its own:
#   xvfb-run -a dbus-run-session -- bash atspi_test.sh ...
set -u

Fall=atspi
Programm=$1
Helfer=$2

source "$(dirname "$0")/gui_hilfen.sh"

atspi_bus_starten

Datei="$Arbeit/Zugang.rdx"
"$Helfer" "$Datei" 'Zugangs-Cup' || fehler "Turnierdatei konnte nicht geschrieben werden"
"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Zugang.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1

timeout "$(($(frist 60000) / 1000))" /usr/bin/python3 "$(dirname "$0")/atspi_namen.py" 'Zugang\.rdx - Rundora' ||
    fehler "das Hauptfenster hat Steuerelemente ohne Namen für Screenreader"

beenden_pruefen "$Haupt"
echo "OK ($Fall)"
