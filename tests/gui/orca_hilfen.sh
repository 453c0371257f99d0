#!/bin/bash
# The screen reader Orca for the desktop tests, sourced after gui_hilfen.sh inside a virtual X
# server and a session bus of their own (xvfb-run -a dbus-run-session -- bash ...). It starts the
# accessibility bus, a speech-dispatcher of the test's own, the window manager openbox (Orca follows
# the active window through it) and Orca with its default settings in the test's home. Both Orca
# and the program's own announcements reach that speech-dispatcher; every text it takes into its
# queue is copied from its log into a file, which so holds all a user would hear. (The log, not
# an output module writing the file: the module that only writes text is so quick that
# speech-dispatcher now and then hands it the next text before it counts as free again, and that
# text is then refused and lost.)
#
#   orca_starten                 everything above; waits until Orca says it is on
#   sagt <Taste>...              presses the keys in the active window and prints what was spoken
#                                after them, one utterance a line
#   tasten_senden <Taste>...     the keys alone; then
#   abhoeren <Text>...           waits until the texts were spoken and prints all that was
#   enthaelt <Gesagt> <Text>...  fails unless every text is part of what was spoken
#   fehlt <Gesagt> <Text>...     fails if one of the texts was spoken

OrcaHilfen=$(dirname "${BASH_SOURCE[0]}")
Sprachdatei="$Arbeit/gesagt.txt"
Sprachordner="$Arbeit/speechd"

speechd_starten() {
    mkdir -p "$Sprachordner/conf/modules"
    cat >"$Sprachordner/conf/speechd.conf" <<KONF
CommunicationMethod "unix_socket"
SocketPath "$Sprachordner/sock"
Timeout 0
LogLevel 5
AudioOutputMethod "alsa"
AddModule "datei" "sd_generic" "datei.conf"
DefaultModule datei
DefaultLanguage "de"
KONF
    # The module's command: the text arrives shell-quoted in $DATA; the texts are taken from the
    # log.
    cat >"$Sprachordner/conf/modules/datei.conf" <<KONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $Arbeit/modul.txt"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "stimme"
AddVoice "en" "MALE1" "stimme"
DefaultVoice "stimme"
KONF
    # No sound card here: ALSA's null device takes the module's audio.
    printf 'pcm.!default {\n    type null\n}\n' >"$HOME/.asoundrc"
    speech-dispatcher -s -t 0 -c unix_socket -S "$Sprachordner/sock" -C "$Sprachordner/conf" \
        -L "$Sprachordner" 2>/dev/null &
    Hintergrund+=($!)
    export SPEECHD_ADDRESS="unix_socket:$Sprachordner/sock"
    : >"$Sprachdatei"
    python3 -u -c "$Texte_aus_dem_log" "$Sprachordner/speech-dispatcher.log" >>"$Sprachdatei" &
    Hintergrund+=($!)
    local Ende=$(($(jetzt_ms) + 10000))
    until [ -S "$Sprachordner/sock" ]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "speech-dispatcher startet nicht"
        sleep 0.1
    done
}

# Follows speech-dispatcher's log ($1) as it grows and prints each queued text without its SSML
# marks, one line of text a line.
Texte_aus_dem_log='
import html, os, re, sys, time
Anfang, Ende = "Queueing message |", "| with priority"
while not os.path.exists(sys.argv[1]):
    time.sleep(0.05)
Text, Rest = None, ""
with open(sys.argv[1], encoding="utf-8", errors="replace") as Log:
    while True:
        Zeile = Log.readline()
        if not Zeile.endswith("\n"):
            Rest += Zeile
            time.sleep(0.02)
            continue
        Zeile, Rest = Rest + Zeile, ""
        if Text is None:
            if Anfang not in Zeile:
                continue
            Text = Zeile.split(Anfang, 1)[1]
        else:
            Text += Zeile
        if Ende in Text:
            Text = Text.rsplit(Ende, 1)[0]
            print(html.unescape(re.sub(r"<[^>]*>", "", Text)))
            Text = None
'

Hintergrund=()
hintergrund_beenden() {
    local P
    for P in "${Hintergrund[@]}"; do
        kill "$P" 2>/dev/null
    done
}
beim_ende hintergrund_beenden

orca_starten() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    Hintergrund+=($!)
    speechd_starten
    openbox --sm-disable >/dev/null 2>&1 &
    Hintergrund+=($!)
    # RUNDORA_ORCA_PROTOKOLL names a file for Orca's own debug output, when a failure needs it.
    # Never "orca --replace": that would end every Orca of the user, the one they listen to too.
    /usr/bin/python3 "$OrcaHilfen/orca_eigenes.py" ${RUNDORA_ORCA_PROTOKOLL:+--debug-file "$RUNDORA_ORCA_PROTOKOLL"} \
        >"$Arbeit/orca.log" 2>&1 &
    Hintergrund+=($!)
    gesagt_abwarten 'Screen reader on.' 30000 || fehler "Orca meldet sich nicht: $(tail -5 "$Arbeit/orca.log")"
}

# True when the line $1 was spoken within $2 ms.
gesagt_abwarten() {
    local Ende=$(($(jetzt_ms) + $2))
    until grep -qxF "$1" "$Sprachdatei" 2>/dev/null; do
        [ "$(jetzt_ms)" -lt $Ende ] || return 1
        sleep 0.1
    done
}

# Waits until speech has settled: something was said (at most $1 ms) and nothing more followed
# for 600 ms.
ruhe_abwarten() {
    local Ende=$(($(jetzt_ms) + $1)) Groesse=-1 Seit
    Seit=$(jetzt_ms)
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        local Jetzt
        Jetzt=$(stat -c %s "$Sprachdatei" 2>/dev/null || echo 0)
        if [ "$Jetzt" != "$Groesse" ]; then
            Groesse=$Jetzt
            Seit=$(jetzt_ms)
        elif [ "$Jetzt" -gt 0 ] && [ $(($(jetzt_ms) - Seit)) -ge 600 ]; then
            return 0
        fi
        sleep 0.1
    done
}

# Everything spoken so far is forgotten.
vergessen() {
    ruhe_abwarten 1500
    : >"$Sprachdatei"
}

# Presses keys in the active window; what was spoken before is forgotten.
tasten_senden() {
    : >"$Sprachdatei"
    echo "--- $* ---" >>"$Arbeit/verlauf.txt"
    xdotool key --clearmodifiers "$@"
}

# Waits up to 8 s until every text was spoken, then until speech has settled, and prints what
# was spoken since the keys.
abhoeren() {
    local Ende=$(($(jetzt_ms) + 8000)) Teil FehltS
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        FehltS=
        for Teil in "$@"; do
            grep -qF -- "$Teil" "$Sprachdatei" 2>/dev/null || FehltS=1
        done
        [ -z "$FehltS" ] && break
        sleep 0.1
    done
    ruhe_abwarten 6000
    cat "$Sprachdatei" >>"$Arbeit/verlauf.txt"
    cat "$Sprachdatei"
}

sagt() {
    tasten_senden "$@"
    abhoeren
}

enthaelt() {
    local Text=$1
    shift
    local Teil
    for Teil in "$@"; do
        grep -qF -- "$Teil" <<<"$Text" || fehler "nicht gesagt: '$Teil'; gesagt: $(tr '\n' '|' <<<"$Text")"
    done
}

fehlt() {
    local Text=$1
    shift
    local Teil
    for Teil in "$@"; do
        grep -qF -- "$Teil" <<<"$Text" && fehler "gesagt, obwohl nicht erwartet: '$Teil'; gesagt: $(tr '\n' '|' <<<"$Text")"
    done
    return 0
}
