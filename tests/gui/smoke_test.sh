#!/bin/bash
# Starts the desktop program the way a user does and drives it from the keyboard only.
#   smoke_test.sh <gueltig|kaputt|fehlt|ausnahme> <rundora> <rundora_smoke_turnier>
# Runs inside a virtual X server (tests/xserver.sh).
set -u

Fall=$1
Programm=$2
Helfer=$3

# Shared helpers; they also give the program a home and runtime folder of its own.
source "$(dirname "$0")/gui_hilfen.sh"

case "$Fall" in
gueltig)
    # A name and file name beyond ASCII: the way from the command line to the caption and the
    # field is UTF-8 throughout.
    Name='Smoke-Turnier Süd'
    Datei="$Arbeit/Smoke-Turnier Süd.rdx"
    "$Helfer" "$Datei" "$Name" || fehler "Turnierdatei konnte nicht geschrieben werden"

    # The language switch comes first: it must not be taken for the file.
    "$Programm" /L:de "$Datei" &
    Pid=$!
    Haupt=$(fenster_abwarten 'Smoke-Turnier' $Startzeit "kein Hauptfenster mit dem Dateinamen im Titel") || exit 1
    titel_pruefen "$Haupt" 'Smoke-Turnier Süd.rdx'
    fenster_erscheint "$BoxMuster" 500 && fehler "Fehlermeldung beim Öffnen einer gültigen Datei"

    # The focus starts in the read-only name field; copying from it gives the tournament's name.
    tasten "$Haupt" ctrl+a ctrl+c
    zwischenablage_pruefen "$Name"

    beenden_pruefen "$Haupt"
    ;;
kaputt | fehlt)
    if [ "$Fall" = kaputt ]; then
        Datei="$Arbeit/Kaputt.rdx"
        echo "Das ist nur ein Text, kein Turnier." >"$Datei"
    else
        Datei="$Arbeit/Gibt es nicht.rdx"
    fi

    "$Programm" "$Datei" &
    Pid=$!
    Box=$(fenster_abwarten "$BoxMuster" $Startzeit "keine Fehlermeldung erschienen") || exit 1
    tasten "$Box" Return
    fenster_verschwindet "$Box" "$BoxMuster" 5000 "Enter schließt die Fehlermeldung nicht"
    # Exactly one box: nobody reports the same failure a second time.
    fenster_erscheint "$BoxMuster" 1000 && fehler "eine zweite Fehlermeldung erschien"

    Haupt=$(fenster_abwarten ' - Rundora' $Startzeit "kein Hauptfenster nach der Fehlermeldung") || exit 1
    titel_pruefen "$Haupt" 'KeinName'
    beenden_pruefen "$Haupt"
    ;;
ausnahme)
    # A failure raised inside a command handler becomes an error message that is also spoken;
    # the program and the open tournament stay. The program raises it on Ctrl+Shift+F12 only
    # when RUNDORA_TESTFEHLER is set.
    Datei="$Arbeit/Cup.rdx"
    "$Helfer" "$Datei" 'Cup' || fehler "Turnierdatei konnte nicht geschrieben werden"
    Text='Die Turnierdaten sind beschädigt.'
    export RUNDORA_TESTFEHLER="$Text"
    export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"

    "$Programm" "$Datei" &
    Pid=$!
    Haupt=$(fenster_abwarten 'Cup.rdx - Rundora' $Startzeit "kein Hauptfenster mit Cup.rdx") || exit 1
    tasten "$Haupt" ctrl+shift+F12
    Box=$(fenster_abwarten "$BoxMuster" 10000 "keine Fehlermeldung nach dem Fehler im Befehl") || exit 1
    grep -qxF "$Text" "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null ||
        fehler "die Fehlermeldung wurde nicht angesagt: $(cat "$RUNDORA_SPRACHPROTOKOLL" 2>/dev/null)"
    tasten "$Box" Return
    fenster_verschwindet "$Box" "$BoxMuster" 5000 "Enter schließt die Fehlermeldung nicht"
    kill -0 "$Pid" 2>/dev/null || fehler "das Programm hat sich nach dem Fehler beendet"

    # The program goes on with the same tournament.
    tasten "$Haupt" ctrl+a ctrl+c
    zwischenablage_pruefen 'Cup'
    beenden_pruefen "$Haupt"
    ;;
*)
    fehler "unbekannter Fall '$Fall'"
    ;;
esac

echo "OK ($Fall)"
