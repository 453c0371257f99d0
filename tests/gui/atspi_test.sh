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

# The accessibility bus, as a desktop session starts it; GTK finds it through the session bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
Bus=$!
beim_ende 'kill $Bus 2>/dev/null'
sleep 0.5

Datei="$Arbeit/Zugang.rdx"
"$Helfer" "$Datei" 'Zugangs-Cup' || fehler "Turnierdatei konnte nicht geschrieben werden"
"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Zugang.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1

timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_namen.py" 'Zugang\.rdx - Rundora' 20 ||
    fehler "das Hauptfenster hat Steuerelemente ohne Namen für Screenreader"

beenden_pruefen "$Haupt"
echo "OK ($Fall)"
