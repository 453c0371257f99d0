#!/bin/bash
# Runs a command inside a virtual X server of its own, like "xvfb-run -a -s ARGS COMMAND", but the
# server picks a free display itself (-displayfd) and binds it before anyone is told: two tests
# started at the same moment, or one started while the last one's server is still going down,
# never share a display, and a server that cannot start is reported instead of leaving the
# command without one. The server is stopped and awaited when the command ends; the command's
# exit status is returned.
#   xserver.sh [-a] [-s "SERVER ARGUMENTS"] COMMAND...
set -u
Argumente="-screen 0 1280x1024x24"
while [ $# -gt 0 ]; do
    case $1 in
    -a) shift ;; # always a free display, as above
    -s)
        Argumente=$2
        shift 2
        ;;
    *) break ;;
    esac
done

Ordner=$(mktemp -d "${TMPDIR:-/tmp}/rundora-x.XXXXXX")
Server=
aufraeumen() {
    if [ -n "$Server" ]; then
        kill "$Server" 2>/dev/null
        wait "$Server" 2>/dev/null
    fi
    rm -rf "$Ordner"
}
trap aufraeumen EXIT
mkfifo "$Ordner/anzeige"
# -noreset: by default the server resets when its last client leaves, and a client that connects
# during the reset is turned away; a test's first helper that looks and leaves would then cost the
# program its start.
# shellcheck disable=SC2086 # the server's arguments are separate words
Xvfb -displayfd 3 -nolisten tcp -noreset $Argumente 3>"$Ordner/anzeige" 2>"$Ordner/xvfb.log" &
Server=$!
Nummer=
read -r -t 60 Nummer <"$Ordner/anzeige" || true
if [ -z "$Nummer" ]; then
    echo "xserver.sh: the virtual X server did not start:" >&2
    cat "$Ordner/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$Nummer"
unset XAUTHORITY
Status=0
"$@" || Status=$?
exit "$Status"
