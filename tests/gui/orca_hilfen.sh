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
#   enthaelt <Gesagt> <Text>...  fails unless every text is part of what was spoken: "falsch"
#                                when another window was announced, else "nicht rechtzeitig"
#   fehlt <Gesagt> <Text>...     fails ("falsch") if one of the texts was spoken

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
    erwarten 10000 "speech-dispatcher startet nicht" sprachsocket_da
}

# Check: speech-dispatcher's socket is there.
sprachsocket_da() {
    [ -S "$Sprachordner/sock" ] && return 0
    Gesehen="kein Socket $Sprachordner/sock"
    return 1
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
    gesagt_abwarten 'Screen reader on.' 30000 ||
        nicht_rechtzeitig "Orca meldet sich nicht" "$(frist 30000)" "$(tail -5 "$Arbeit/orca.log" | tr '\n' '|')"
}

# Check: the line $Erwartet was spoken.
zeile_gesagt() {
    grep -qxF "$Erwartet" "$Sprachdatei" 2>/dev/null && return 0
    Gesehen="gesagt: $(tr '\n' '|' <"$Sprachdatei" 2>/dev/null)"
    return 1
}

# True when the line $1 was spoken within $2 ms (quiet machine).
gesagt_abwarten() {
    Erwartet=$1
    abwarten "$2" zeile_gesagt
}

# How long speech must pause before it counts as settled, in ms on a quiet machine (600 ms at
# the default factor). Nothing tells when Orca and the program have said all they will say about
# a key; a pause this long stands in for it and is stretched like the deadlines, as a busy
# machine speaks with longer gaps.
Stille=300

# Waits until speech has settled: something was said (at most $1 ms, quiet machine) and nothing
# more followed for the pause above.
ruhe_abwarten() {
    local Ende=$(($(jetzt_ms) + $(frist "$1"))) Ruhe Groesse=-1 Seit Jetzt
    Ruhe=$(frist $Stille)
    Seit=$(jetzt_ms)
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        Jetzt=$(stat -c %s "$Sprachdatei" 2>/dev/null || echo 0)
        if [ "$Jetzt" != "$Groesse" ]; then
            Groesse=$Jetzt
            Seit=$(jetzt_ms)
        elif [ "$Jetzt" -gt 0 ] && [ $(($(jetzt_ms) - Seit)) -ge "$Ruhe" ]; then
            return 0
        fi
        sleep 0.05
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

# How long a key's speech is awaited, in ms on a quiet machine.
Hoerzeit=8000

# Check: every text of $Erwartete is part of what was spoken. Wrong: a window was awaited ("…
# frame."), Orca announced another one instead, and speech has settled since.
alles_gesagt() {
    local Teil Fehlt= Fenster= Groesse
    for Teil in "${Erwartete[@]}"; do
        grep -qF -- "$Teil" "$Sprachdatei" 2>/dev/null && continue
        Fehlt=1
        [[ $Teil == *" frame." ]] && Fenster=$Teil
    done
    [ -n "$Fehlt" ] || return 0
    [ -n "$Fenster" ] || return 1
    Groesse=$(stat -c %s "$Sprachdatei" 2>/dev/null || echo 0)
    if [ "$Groesse" != "${SeitGroesse:-}" ]; then
        SeitGroesse=$Groesse SeitZeit=$(jetzt_ms)
        return 1
    fi
    [ $(($(jetzt_ms) - SeitZeit)) -ge "$(frist $Stille)" ] || return 1
    grep -E -- ' frame\.$' "$Sprachdatei" | grep -qvxF -- "$Fenster" || return 1
    return 2
}

# Waits until every text was spoken (at most $Hoerzeit ms, quiet machine), then until speech has
# settled, and prints what was spoken since the keys. Another window announced where one was
# awaited ends the wait early.
abhoeren() {
    Erwartete=("$@") SeitGroesse=
    abwarten $Hoerzeit alles_gesagt || true
    ruhe_abwarten 6000
    cat "$Sprachdatei" >>"$Arbeit/verlauf.txt"
    cat "$Sprachdatei"
}

# Fails because the text $2 is not part of what was spoken ($3) after the keys $1. When Orca
# announced another window where that of $2 was awaited, the answer was wrong; otherwise the
# time ran out.
nicht_gehoert() {
    local Anders=
    if [[ $2 == *" frame." ]]; then
        Anders=$(grep -E -- ' frame\.$' <<<"$3" | grep -vxF -- "$2" | head -n 1)
    fi
    if [ -n "$Anders" ]; then
        falsch "${1:+nach '$1' }nicht gesagt: '$2'" "statt dessen '$Anders'; gesagt: $(tr '\n' '|' <<<"$3")"
    else
        nicht_rechtzeitig "${1:+nach '$1' }nicht gesagt: '$2'" "$(frist $Hoerzeit)" "gesagt: $(tr '\n' '|' <<<"$3")"
    fi
}

# Keys for datei_bestaetigen in the Orca tests: the active window takes them (Orca follows it
# through the window manager), and what was said before is forgotten.
orca_tasten() {
    shift
    tasten_senden "$@"
}

# End and Return in the file dialog titled $1 that the keys before opened and whose name field
# holds a typed path (see datei_bestaetigen); waits for the texts $2... and prints what was spoken
# after the last keys.
datei_abhoeren() {
    local Id
    Id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -z "$Id" ] || DateiTasten=orca_tasten datei_bestaetigen "$Id" || true
    shift
    abhoeren "$@"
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
        grep -qF -- "$Teil" <<<"$Text" || nicht_gehoert "" "$Teil" "$Text"
    done
}

fehlt() {
    local Text=$1
    shift
    local Teil
    for Teil in "$@"; do
        grep -qF -- "$Teil" <<<"$Text" && falsch "gesagt, obwohl nicht erwartet: '$Teil'" "gesagt: $(tr '\n' '|' <<<"$Text")"
    done
    return 0
}
