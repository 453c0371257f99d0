#!/bin/bash
# Helpers of the desktop tests, sourced by each test script. They run inside a virtual X server
# (tests/xserver.sh) without a window manager, so the focus is handed to a window explicitly before keys
# are sent to it. Expects $Fall (the case, for messages) and sets $Arbeit, $Pid.

# Caption of the program's own message boxes; the main window's caption is "<file> - <this>".
BoxMuster='^Rundora V'
# Deadlines in milliseconds, as a quiet machine needs them; every wait stretches them by the
# factor below.
Startzeit=20000 # for a window to appear: the first start of GTK under Xvfb can be slow
Endzeit=10000   # for the program to end after Alt+F4

# How much slower than a quiet machine this one may be: every deadline of the desktop tests (and
# the few pauses no condition can replace) is multiplied by RUNDORA_TEST_ZEITFAKTOR. The default
# 2 lets a machine that runs at half speed, because other programs keep its cores busy, pass.
# A wait ends as soon as its condition holds, so a larger factor costs time only when a test
# fails. This is the one place that reads it; the Python helpers get deadlines already stretched.
Zeitfaktor=${RUNDORA_TEST_ZEITFAKTOR:-2}
if ! ZeitfaktorPromille=$(awk -v F="$Zeitfaktor" \
    'BEGIN { if (F !~ /^[0-9]*[.]?[0-9]+$/ || F * 1000 < 1) exit 1; printf "%d", F * 1000 }'); then
    echo "FEHLER: RUNDORA_TEST_ZEITFAKTOR='$Zeitfaktor' ist keine Zahl über 0" >&2
    exit 2
fi
export RUNDORA_TEST_ZEITFAKTOR=$Zeitfaktor
# How long the AT-SPI helpers wait for a window to show in the accessibility tree.
export RUNDORA_ATSPI_FRIST_MS=$((20 * ZeitfaktorPromille))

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

# The deadline $1 (ms on a quiet machine) on this machine.
frist() {
    echo $(($1 * ZeitfaktorPromille / 1000))
}

# A pause of $1 ms (quiet machine), stretched like the deadlines. Only where no condition can be
# watched instead; the caller says why.
pause() {
    local Ms
    Ms=$(frist "$1")
    sleep "$((Ms / 1000)).$(printf '%03d' $((Ms % 1000)))"
}

# The two ways a wait fails. "nicht rechtzeitig": the deadline passed and nothing wrong was
# seen, which a slow machine explains as well as a fault; the message says what was seen last.
# "falsch": an answer came that the awaited one cannot follow (another window, a message box, the
# program gone, a text that must not be said).
nicht_rechtzeitig() {
    fehler "nicht rechtzeitig: $1 (nach $2 ms zuletzt: ${3:-nichts})"
}
falsch() {
    fehler "falsch: $1 (${2:-})"
}

# Runs the check $2... every 50 ms until it holds, at most $1 ms (quiet machine). The check
# returns 0 when the condition holds, 1 while it does not yet, 2 when a wrong answer came that
# waiting cannot change, and leaves what it saw in $Gesehen. When the deadline has passed it
# runs once more with $Zuletzt set, so that it may describe at length what it saw. Returns like
# the check: 1 when the deadline passed.
abwarten() {
    local Ende Status
    Ende=$(($(jetzt_ms) + $(frist "$1")))
    shift
    Gesehen=
    Zuletzt=
    while :; do
        Status=0
        "$@" || Status=$?
        [ "$Status" -eq 1 ] || return "$Status"
        if [ "$(jetzt_ms)" -ge "$Ende" ]; then
            Zuletzt=1
            Status=0
            "$@" || Status=$?
            Zuletzt=
            return "$Status"
        fi
        sleep 0.05
    done
}

# Like abwarten, but a wait that fails fails the test, saying what was awaited ($2) and how it
# failed.
erwarten() {
    local Basis=$1 Was=$2 Status=0
    shift 2
    abwarten "$Basis" "$@" || Status=$?
    case $Status in
    0) return 0 ;;
    2) falsch "$Was" "$Gesehen" ;;
    *) nicht_rechtzeitig "$Was" "$(frist "$Basis")" "$Gesehen" ;;
    esac
}

# The captions of the shown windows, "|" between them.
sichtbare_fenster() {
    local Id Titel Liste=
    for Id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        Titel=$(xdotool getwindowname "$Id" 2>/dev/null) && Liste+="'$Titel'|"
    done
    echo "${Liste%|}"
}

# Checks for abwarten that see wrong answers about windows: the program has ended, or one of
# its message boxes has come up that was not there when the wait began ($BoxenVorher). A box
# that is the awaited window itself is found before this is asked.
BoxenVorher=
boxen_merken() {
    BoxenVorher=$(xdotool search --onlyvisible --name "$BoxMuster" 2>/dev/null)
}
anderes_fenster() {
    if [ -n "$Pid" ] && ! kill -0 "$Pid" 2>/dev/null; then
        Gesehen="das Programm hat sich beendet"
        return 0
    fi
    local Box
    Box=$(xdotool search --onlyvisible --name "$BoxMuster" 2>/dev/null | grep -vxF -f <(printf '%s' "$BoxenVorher") | head -n 1)
    if [ -n "$Box" ]; then
        Gesehen="statt dessen die Meldung '$(xdotool getwindowname "$Box" 2>/dev/null)'"
        return 0
    fi
    return 1
}

# Watches for $1 ms (quiet machine) that the check $3... keeps holding: a state that must last
# (a window that must stay open, a caption that must not change) can only be watched for a
# while. A check that stops holding is a wrong answer, which $2 names, at once.
bleibt() {
    local Basis=$1 Was=$2
    shift 2
    if abwarten "$Basis" nicht "$@"; then
        falsch "$Was" "$Gesehen"
    fi
}
nicht() {
    ! "$@"
}

# Check: a visible window whose caption matches $FensterMuster; its id in $Gefunden.
fenster_da() {
    Gefunden=$(xdotool search --onlyvisible --name "$FensterMuster" 2>/dev/null | head -n 1)
    [ -z "$Gefunden" ] || return 0
    if anderes_fenster; then
        # The box seen may be the awaited window itself, shown between the two looks.
        Gefunden=$(xdotool search --onlyvisible --name "$FensterMuster" 2>/dev/null | head -n 1)
        [ -z "$Gefunden" ] || return 0
        return 2
    fi
    [ -z "$Zuletzt" ] || Gesehen="Fenster: $(sichtbare_fenster)"
    return 1
}

# Prints the id of the first visible window whose caption matches $1, waiting up to $2 ms
# (quiet machine). With $3, what the window is, a wait that fails fails the test; without, it
# only returns 1 (in time) or 2 (wrong).
fenster_abwarten() {
    FensterMuster=$1
    boxen_merken
    if [ -n "${3:-}" ]; then
        erwarten "$2" "$3" fenster_da
    else
        abwarten "$2" fenster_da || return
    fi
    echo "$Gefunden"
}

# Check: a window matching $FensterMuster is visible.
fenster_sichtbar() {
    [ -n "$(xdotool search --onlyvisible --name "$FensterMuster" 2>/dev/null)" ]
}

# True when a window matching $1 is visible at any time within $2 ms (quiet machine). A window
# that must not appear is so watched for the whole time.
fenster_erscheint() {
    FensterMuster=$1
    abwarten "$2" fenster_sichtbar
}

# Check: window $FensterId, whose caption matches $FensterMuster, is no longer shown.
fenster_weg() {
    xdotool search --onlyvisible --name "$FensterMuster" 2>/dev/null | grep -qx "$FensterId" || return 0
    anderes_fenster && return 2
    Gesehen="noch offen: '$(xdotool getwindowname "$FensterId" 2>/dev/null)'"
    return 1
}

# True when window $1 (an id), whose caption matches $2, is gone within $3 ms (quiet machine).
# With $4, what should have closed it, a window that stays fails the test.
fenster_verschwindet() {
    FensterId=$1 FensterMuster=$2
    boxen_merken
    if [ -n "${4:-}" ]; then
        erwarten "$3" "$4" fenster_weg
    else
        abwarten "$3" fenster_weg
    fi
}

# Check: window $FensterId shows a caption matching the glob pattern $TitelMuster.
titel_da() {
    Gesehen="Titel '$(xdotool getwindowname "$FensterId" 2>/dev/null)'"
    case "$Gesehen" in
    "Titel '"$TitelMuster"'") return 0 ;;
    "Titel ''") Gesehen="das Fenster ist zu"; return 2 ;;
    esac
    anderes_fenster && return 2
    return 1
}

# True when window $1 shows a caption matching the pattern $2 within $3 ms (quiet machine). With
# $4, what the caption should show, a wait that fails fails the test.
titel_abwarten() {
    FensterId=$1 TitelMuster=$2
    boxen_merken
    if [ -n "${4:-}" ]; then
        erwarten "$3" "$4" titel_da
    else
        abwarten "$3" titel_da
    fi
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

# Waits until the control with the focus in the window whose caption matches $1 holds the text
# $2 (typed into it: the program takes typed keys a moment after xdotool sent them), perhaps
# with more after it (a file dialog's completion). Read through AT-SPI, whose bus the test must
# have started.
eingetippt() {
    local Status=0 Inhalt
    Inhalt=$(timeout "$(($(frist 5000) / 1000 + $(frist 20000) / 1000))" /usr/bin/python3 \
        "$(dirname "${BASH_SOURCE[0]}")/atspi_liste.py" eingabe_abwarten "$1" "$(frist 5000)" "$2" 2>/dev/null) ||
        Status=$?
    [ "$Status" -eq 0 ] || nicht_rechtzeitig "'$2' nicht eingetippt" "$(frist 5000)" "im Feld: '$Inhalt'"
}

# Presses End and Return ($2..., if given, instead) in the file dialog $1, whose name field holds
# a typed path, as often as it takes to close it. The toolkit completes a typed path in the
# background and may offer its completion only after End; Return then takes the completion and
# the dialog stays open. The keys are sent again once it has stayed open for a while.
datei_bestaetigen() {
    local Id=$1 Versuch
    shift
    [ $# -gt 0 ] || set -- End Return
    FensterId=$Id FensterMuster=.
    for Versuch in 1 2 3; do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$Id" || return 0
        "${DateiTasten:-tasten}" "$Id" "$@"
        boxen_merken
        abwarten 3000 fenster_weg && return 0
    done
    return 1
}

# Check: the clipboard holds $Erwartet.
kopiert() {
    Gesehen="'$(timeout "$(($(frist 2000) / 1000 + 1))" xclip -o -selection clipboard 2>/dev/null)'"
    [ "$Gesehen" = "'$Erwartet'" ]
}

# What the user copied, waiting up to 5 s (quiet machine) until it equals $1.
zwischenablage_pruefen() {
    Erwartet=$1
    erwarten 5000 "kopiert ist nicht '$1'" kopiert
}

# Check: the program has ended; its exit status in $ProgrammStatus.
programm_beendet() {
    kill -0 "$Pid" 2>/dev/null && { Gesehen="das Programm läuft"; return 1; }
    ProgrammStatus=0
    wait "$Pid" || ProgrammStatus=$?
    return 0
}

# Alt+F4 in the main window ("Beenden") must end the program cleanly and in time.
beenden_pruefen() {
    tasten "$1" alt+F4
    erwarten "$Endzeit" "das Programm endet nach Alt+F4 nicht" programm_beendet
    Pid=
    [ "$ProgrammStatus" -eq 0 ] || fehler "Programm endet mit Status $ProgrammStatus"
}

# Starts the accessibility bus, as a desktop session would (GTK finds it through the session
# bus), and waits until it answers.
atspi_bus_starten() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    Bus=$!
    beim_ende 'kill $Bus 2>/dev/null'
    erwarten 5000 "der Bus für Screenreader startet nicht" bus_da
}

# Check: the accessibility bus answers on the session bus.
bus_da() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 &&
        return 0
    Gesehen="org.a11y.Bus antwortet nicht"
    return 1
}

# Check: a popup menu is shown, a window of the program that was not there before ($MenueVorher).
menue_offen() {
    xdotool search --onlyvisible --maxdepth 1 --class . 2>/dev/null | grep -qvxF -f <(printf '%s' "$MenueVorher") &&
        return 0
    Gesehen="Fenster: $(sichtbare_fenster)"
    return 1
}

# Notes the windows shown before keys that open a popup menu; menue_abwarten then waits until
# the menu is shown (what opened it: $1), which takes the next keys only then.
menue_merken() {
    MenueVorher=$(xdotool search --onlyvisible --maxdepth 1 --class . 2>/dev/null)
}
menue_abwarten() {
    erwarten 3000 "kein Menü nach $1" menue_offen
}

# Presses keys ($2...) in window $1 that open a popup menu, and waits until it is shown.
menue_oeffnen() {
    local Fenster=$1
    shift
    menue_merken
    tasten "$Fenster" "$@"
    menue_abwarten "$*"
}

titel_pruefen() {
    local Titel
    Titel=$(xdotool getwindowname "$1")
    case "$Titel" in
    "$2 - Rundora"*) ;;
    *) fehler "Titel '$Titel' beginnt nicht mit '$2 - Rundora'" ;;
    esac
}
