#!/bin/bash
# Starts the desktop program the way a user does and drives it from the keyboard only.
#   smoke_test.sh <gueltig|kaputt|fehlt> <rundora> <rundora_smoke_turnier>
# Runs inside a virtual X server (xvfb-run). There is no window manager there, so the focus is
# handed to a window explicitly before keys are sent to it.
set -u

Fall=$1
Programm=$2
Helfer=$3

# Caption of the program's own message boxes; the main window's caption is "<file> - <this>".
BoxMuster='^Rundora V'
# Time-outs in milliseconds.
Startzeit=20000 # for a window to appear: the first start of GTK under Xvfb can be slow
Endzeit=10000   # for the program to end after Alt+F4

Arbeit=$(mktemp -d)
Pid=
aufraeumen() {
    if [ -n "$Pid" ] && kill -0 "$Pid" 2>/dev/null; then
        kill "$Pid" 2>/dev/null
    fi
    rm -rf "$Arbeit"
}
trap aufraeumen EXIT

fehler() {
    echo "FEHLER ($Fall): $*" >&2
    # What the screen showed, for whoever looks into the failure.
    if command -v import >/dev/null; then
        import -window root "$PWD/rundora_smoke_$Fall.png" 2>/dev/null &&
            echo "Bildschirm: $PWD/rundora_smoke_$Fall.png" >&2
    fi
    exit 1
}

jetzt_ms() {
    local Mikro=${EPOCHREALTIME//[.,]/}
    echo $((Mikro / 1000))
}

# Prints the id of the first visible window whose caption matches $1, waiting up to $2 ms.
fenster_abwarten() {
    local Ende=$(($(jetzt_ms) + $2)) Fenster
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        Fenster=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        if [ -n "$Fenster" ]; then
            echo "$Fenster"
            return 0
        fi
        kill -0 "$Pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# True when a window matching $1 is visible at any time within $2 ms.
fenster_erscheint() {
    local Ende=$(($(jetzt_ms) + $2))
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# True when window $1 (an id), whose caption matches $2, is gone within $3 ms.
fenster_verschwindet() {
    local Ende=$(($(jetzt_ms) + $3))
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    return 1
}

tasten() {
    xdotool windowfocus --sync "$1" || fehler "Fenster $1 nimmt den Fokus nicht"
    shift
    xdotool key --clearmodifiers "$@"
}

# Alt+F4 in the main window ("Beenden") must end the program cleanly and in time.
beenden_pruefen() {
    tasten "$1" alt+F4
    local Ende=$(($(jetzt_ms) + Endzeit))
    while kill -0 "$Pid" 2>/dev/null; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "Programm endet nach Alt+F4 nicht innerhalb von ${Endzeit} ms"
        sleep 0.1
    done
    local Status=0
    wait "$Pid" || Status=$?
    Pid=
    [ "$Status" -eq 0 ] || fehler "Programm endet mit Status $Status"
}

titel_pruefen() {
    local Titel
    Titel=$(xdotool getwindowname "$1")
    case "$Titel" in
    "$2 - Rundora"*) ;;
    *) fehler "Titel '$Titel' beginnt nicht mit '$2 - Rundora'" ;;
    esac
}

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
    Haupt=$(fenster_abwarten 'Smoke-Turnier' $Startzeit) ||
        fehler "kein Hauptfenster mit dem Dateinamen im Titel"
    titel_pruefen "$Haupt" 'Smoke-Turnier Süd.rdx'
    fenster_erscheint "$BoxMuster" 500 && fehler "Fehlermeldung beim Öffnen einer gültigen Datei"

    # The focus starts in the read-only name field; copying from it gives the tournament's name.
    tasten "$Haupt" ctrl+a ctrl+c
    Kopiert=
    Ende=$(($(jetzt_ms) + 5000))
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        Kopiert=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) && [ "$Kopiert" = "$Name" ] && break
        sleep 0.1
    done
    [ "$Kopiert" = "$Name" ] || fehler "Turniername im Feld: '$Kopiert', erwartet '$Name'"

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
    Box=$(fenster_abwarten "$BoxMuster" $Startzeit) || fehler "keine Fehlermeldung erschienen"
    tasten "$Box" Return
    fenster_verschwindet "$Box" "$BoxMuster" 5000 || fehler "Enter schließt die Fehlermeldung nicht"
    # Exactly one box: nobody reports the same failure a second time.
    fenster_erscheint "$BoxMuster" 1000 && fehler "eine zweite Fehlermeldung erschien"

    Haupt=$(fenster_abwarten ' - Rundora' $Startzeit) || fehler "kein Hauptfenster nach der Fehlermeldung"
    titel_pruefen "$Haupt" 'KeinName'
    beenden_pruefen "$Haupt"
    ;;
*)
    fehler "unbekannter Fall '$Fall'"
    ;;
esac

echo "OK ($Fall)"
