#!/bin/bash
# Helpers of the desktop tests, sourced by each test script. They run inside a virtual X server
# (xvfb-run) without a window manager, so the focus is handed to a window explicitly before keys
# are sent to it. Expects $Fall (the case, for messages) and sets $Arbeit, $Pid.

# Caption of the program's own message boxes; the main window's caption is "<file> - <this>".
BoxMuster='^Rundora V'
# Time-outs in milliseconds.
Startzeit=20000 # for a window to appear: the first start of GTK under Xvfb can be slow
Endzeit=10000   # for the program to end after Alt+F4

Arbeit=$(mktemp -d)
Pid=
# The program notes here every access key that one of its windows hands out twice and every
# label whose key leads elsewhere than to its control (see
# ZugriffstastenPruefung.h); a test fails when there is any.
export RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL="$Arbeit/zugriffstasten.txt"
# What the other helpers and the test itself want done when the test ends (stopping the
# accessibility bus, Orca, ...), registered with beim_ende. They run before the program is
# stopped and its folder removed; the test's own exit status is kept whatever they return.
BeimEnde=()
beim_ende() {
    BeimEnde+=("$1")
}
# $1: the exit status the test had when it ended. Also set as $Endstatus for the registered
# commands, which may want to print more on a failure.
aufraeumen() {
    Endstatus=$1
    local Status=$1 Schritt
    for Schritt in "${BeimEnde[@]}"; do
        eval "$Schritt" || true
    done
    if [ -n "$Pid" ] && kill -0 "$Pid" 2>/dev/null; then
        kill "$Pid" 2>/dev/null
    fi
    if [ -s "${RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL:-}" ]; then
        echo "FEHLER ($Fall): Zugriffstasten doppelt vergeben oder falsch verknüpft:" >&2
        cat "$RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL" >&2
        [ "$Status" -ne 0 ] || Status=1
    fi
    if [ -e "$Arbeit/fehlgeschlagen" ] && [ "$Status" -eq 0 ]; then
        echo "FEHLER ($Fall): ein Schritt ist fehlgeschlagen (siehe oben)" >&2
        Status=1
    fi
    # The first failure once more as the last line: a long output (what was said, the program's
    # warnings) is often shown only by its beginning and end.
    if [ "$Status" -ne 0 ] && [ -s "$Arbeit/fehlgeschlagen" ]; then
        echo "Zuerst: $(head -n 1 "$Arbeit/fehlgeschlagen")" >&2
    fi
    rm -rf "$Arbeit"
    exit "$Status"
}
# The status is taken in the trap itself: inside a function, $? would already be that of a
# command run before it.
trap 'aufraeumen $?' EXIT

# GTK, D-Bus and the program itself write into the home and XDG folders, and the running copy
# is found through the runtime folder: all of them are the test's own, so neither a real copy of
# the program nor the user's settings take part.
export HOME="$Arbeit/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$Arbeit/laufzeit"
# The file dialogs store their state through GSettings; without a session bus it stays in memory.
export GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The greeting at start would stand in front of the main window in every test; the help test
# removes this file again.
mkdir -p "$XDG_CONFIG_HOME/Rundora"
printf '[Settings]\nShowIntroduction=0\n' >"$XDG_CONFIG_HOME/Rundora/Rundora.ini"

fehler() {
    echo "FEHLER ($Fall): $*" >&2
    # Called inside $(...), the exit below only ends that subshell: the mark makes the test fail
    # all the same when it ends. It keeps the first message, repeated at the very end.
    echo "FEHLER ($Fall): $*" >>"$Arbeit/fehlgeschlagen"
    # What the screen showed, for whoever looks into the failure.
    # RUNDORA_TESTAUSGABE is the test's output folder (ctest sets one in the build folder).
    local Ausgabe=${RUNDORA_TESTAUSGABE:-${TMPDIR:-/tmp}/rundora-tests}
    if command -v import >/dev/null && mkdir -p "$Ausgabe"; then
        import -window root "$Ausgabe/$Fall.png" 2>/dev/null &&
            echo "Bildschirm: $Ausgabe/$Fall.png" >&2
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

# True when window $1 shows a caption matching the pattern $2 within $3 ms.
titel_abwarten() {
    local Ende=$(($(jetzt_ms) + $3))
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        case "$(xdotool getwindowname "$1" 2>/dev/null)" in
        $2) return 0 ;;
        esac
        sleep 0.1
    done
    return 1
}

tasten() {
    xdotool windowfocus --sync "$1" || fehler "Fenster $1 nimmt den Fokus nicht"
    shift
    xdotool key --clearmodifiers "$@"
}

# Types text into window $1.
tippen() {
    xdotool windowfocus --sync "$1" || fehler "Fenster $1 nimmt den Fokus nicht"
    xdotool type --clearmodifiers --delay 20 "$2"
}

# What the user copied, waiting up to 5 s until it equals $1.
zwischenablage_pruefen() {
    local Kopiert= Ende=$(($(jetzt_ms) + 5000))
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        Kopiert=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) && [ "$Kopiert" = "$1" ] && return 0
        sleep 0.1
    done
    fehler "kopiert: '$Kopiert', erwartet '$1'"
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
