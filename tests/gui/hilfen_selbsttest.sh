#!/bin/bash
# The desktop tests can only be trusted when their helpers let every failure through: a script
# that calls `fehler` (also inside $(...)) or ends with a failing command must fail, whatever the
# helpers do when it ends; one that does nothing wrong must pass. And starting the test's own
# Orca must leave an Orca of the user's running (here a stand-in process named "orca").
# Runs inside a virtual X server and a session bus of its own:
#   xvfb-run -a dbus-run-session -- bash hilfen_selbsttest.sh
set -u
Hier=$(cd "$(dirname "$0")" && pwd)
Anders=0

# $1: "scheitert" or "gelingt"; $2: the case; $3: the script, run after the helpers it names.
probe() {
    local Erwartet=$1 Name=$2 Status=0
    bash -c "Fall=probe_$Name; $3" >"$Protokoll" 2>&1 || Status=$?
    if { [ "$Erwartet" = scheitert ] && [ "$Status" -eq 0 ]; } ||
        { [ "$Erwartet" = gelingt ] && [ "$Status" -ne 0 ]; }; then
        echo "FEHLER: '$Name' $Erwartet nicht wie erwartet (Status $Status):" >&2
        sed 's/^/    /' "$Protokoll" >&2
        Anders=1
    else
        echo "ok: $Name ($Erwartet, Status $Status)"
    fi
}

# $1: a text the failure must say; then as probe's case and script. The script must fail,
# within $Hoechstens ms when that is set.
meldet() {
    local Text=$1 Beginn
    shift
    Beginn=${EPOCHREALTIME//[.,]/}
    probe scheitert "$@"
    local Dauer=$(((${EPOCHREALTIME//[.,]/} - Beginn) / 1000))
    if ! grep -qF -- "$Text" "$Protokoll"; then
        echo "FEHLER: '$1' sagt nicht '$Text':" >&2
        sed 's/^/    /' "$Protokoll" >&2
        Anders=1
    elif [ -n "${Hoechstens:-}" ] && [ "$Dauer" -gt "$Hoechstens" ]; then
        echo "FEHLER: '$1' scheitert erst nach $Dauer ms" >&2
        Anders=1
    fi
}

Protokoll=$(mktemp)
G="source '$Hier/gui_hilfen.sh'"
D="source '$Hier/dialog_hilfen.sh'"
O="source '$Hier/orca_hilfen.sh'"
probe scheitert fehler "$G; fehler probe; exit 0"
probe scheitert fehler_mit_bus "$G; $D; fehler probe"
probe scheitert fehler_in_teilshell "$G; $D; X=\$(fehler probe); exit 0"
probe scheitert letzter_befehl "$G; $D; false"
probe scheitert fehler_mit_orcahilfen "$G; $O; fehler probe"
probe scheitert fehler_im_verlauf "$G; $O; beim_ende 'false'; fehler probe"
probe gelingt nichts_falsch "$G; $D; true"
# A wait says how it failed, after its deadline times the factor (0.5 makes 400 ms 200 ms).
meldet "FEHLER (probe_zu_spaet): nicht rechtzeitig: kein Fenster 'nie' (nach 200 ms zuletzt: Fenster:" \
    zu_spaet "RUNDORA_TEST_ZEITFAKTOR=0.5; $G; fenster_abwarten '^nie\$' 400 \"kein Fenster 'nie'\""
# A program that ends while its window is awaited is a wrong answer, told at once.
Hoechstens=3000 meldet "FEHLER (probe_falsch): falsch: kein Hauptfenster (das Programm hat sich beendet)" \
    falsch "$G; sleep 0.2 & Pid=\$!; X=\$(fenster_abwarten '^nie\$' 20000 'kein Hauptfenster') || exit 1"
meldet "RUNDORA_TEST_ZEITFAKTOR='schnell' ist keine Zahl über 0" zeitfaktor "RUNDORA_TEST_ZEITFAKTOR=schnell; $G"
probe gelingt nichts_falsch_mit_orcahilfen "$G; $O; beim_ende 'false'; true"

if command -v orca >/dev/null && command -v openbox >/dev/null; then
    # A stand-in for the user's own Orca: Orca finds others by the process name.
    Ordner=$(mktemp -d)
    cp "$(command -v sleep)" "$Ordner/orca"
    "$Ordner/orca" 600 &
    Nutzer=$!
    probe gelingt eigenes_orca "$G; $O; orca_starten"
    if kill -0 "$Nutzer" 2>/dev/null; then
        echo "ok: das Orca des Benutzers läuft weiter"
    else
        echo "FEHLER: das Orca des Benutzers wurde beendet" >&2
        Anders=1
    fi
    kill "$Nutzer" 2>/dev/null
    rm -rf "$Ordner"
fi
rm -f "$Protokoll"
exit $Anders
