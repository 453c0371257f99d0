#!/bin/bash
# The Windows program under Wine, started as a user would and driven from the keyboard:
#   wine_smoke_test.sh <wine> <rundora.exe> <rundora_nvda_fenster.exe> <examples folder>
# Runs inside a virtual X server (tests/xserver.sh). The program opens the example tournament and tells
# NVDA (the stand-in library beside it) that it is there; a second start hands its file over and
# ends; Alt+F4 ends the program cleanly. Then rundora-cli.exe beside it serves the example's live
# pages on the loopback address, and the Linux side reads the overview page over HTTP.
set -u

Fall=wine
Wine=$1
Programm=$2
NvdaFenster=$3
Beispiele=$4

source "$(dirname "$0")/../gui/gui_hilfen.sh"
source "$(dirname "$0")/wine_hilfen.sh"

NvdaPid=
ServePid=
# The test's exit status is handed on: aufraeumen ends with the status it is given.
ende() {
    local Status=$1
    if [ -n "$NvdaPid" ]; then
        kill "$NvdaPid" 2>/dev/null
    fi
    if [ -n "$ServePid" ]; then
        kill -KILL "$ServePid" 2>/dev/null
    fi
    aufraeumen "$Status"
}
trap 'ende $?' EXIT

mkdir -p "$Arbeit/andere"
cp "$Beispiele/Stadtpokal.rdx" "$Arbeit/"
cp "$Beispiele/Minipokal.rdx" "$Arbeit/andere/"
Protokoll="$Arbeit/nvda.txt"
export RUNDORA_NVDA_PROTOKOLL
RUNDORA_NVDA_PROTOKOLL=$(windowspfad "$Protokoll")

# NVDA counts as running while its window exists; the program must find it from the start.
(cd "$Arbeit" && exec "$Wine" "$NvdaFenster") &
NvdaPid=$!
Ende=$(($(jetzt_ms) + $(frist $Startzeit)))
until [ -e "$Arbeit/nvda_bereit" ]; do
    kill -0 "$NvdaPid" 2>/dev/null || fehler "das NVDA-Fenster ließ sich nicht öffnen"
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "das NVDA-Fenster erschien nicht"
    sleep 0.2
done

# The greeting at start would stand in front of the main window; the prefix exists by now.
Roaming="${WINEPREFIX:-$HOME/.wine}/drive_c/users/$(id -un)/AppData/Roaming/Rundora"
mkdir -p "$Roaming"
printf '[Settings]\r\nShowIntroduction=0\r\n' >"$Roaming/Rundora.ini"

"$Wine" "$Programm" "$(windowspfad "$Arbeit/Stadtpokal.rdx")" &
Pid=$!
Haupt=$(fenster_abwarten 'Stadtpokal.rdx - Rundora' $Startzeit "kein Hauptfenster mit Stadtpokal.rdx im Titel") || exit 1
titel_pruefen "$Haupt" 'Stadtpokal.rdx'
# The focus starts in the tournament's name; copying it goes through Windows' clipboard.
tasten "$Haupt" Home shift+End ctrl+c
zwischenablage_pruefen '27. Stadtpokal Tonkugel Lindenfeld'

# What NVDA was given, waiting up to 10 s for the line $1.
nvda_hoerte() {
    local Ende=$(($(jetzt_ms) + $(frist 10000)))
    until grep -qxF "$1" "$Protokoll" 2>/dev/null; do
        [ "$(jetzt_ms)" -lt $Ende ] ||
            fehler "NVDA hörte nicht '$1', sondern: $(tr '\n' '|' <"$Protokoll" 2>/dev/null)"
        sleep 0.1
    done
}

# Opening the start file is announced through NVDA.
nvda_hoerte 'Stadtpokal.rdx geöffnet.'

# A second start with a name relative to its own folder: the running copy gets the full path,
# opens the file, and the second copy ends without a window of its own.
(cd "$Arbeit/andere" && timeout "$(($(frist 60000) / 1000))" "$Wine" "$Programm" Minipokal.rdx) ||
    fehler "der zweite Start endet mit Fehler"
titel_abwarten "$Haupt" 'Minipokal.rdx - Rundora*' 20000 "der laufende Start zeigt nicht Minipokal.rdx"
[ "$(xdotool search --onlyvisible --name ' - Rundora' | wc -l)" -eq 1 ] || fehler "mehr als ein Hauptfenster sichtbar"
nvda_hoerte 'Minipokal.rdx geöffnet.'
tasten "$Haupt" Home shift+End ctrl+c
zwischenablage_pruefen 'Hallen-Minipokal der Grundschulen'

beenden_pruefen "$Haupt"

# The live pages from the command line: a port free now, the page fetched as a phone would.
Cli="$(dirname "$Programm")/rundora-cli.exe"
Port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
Adresse="http://127.0.0.1:$Port/"
"$Wine" "$Cli" serve "$(windowspfad "$Arbeit/Stadtpokal.rdx")" --port "$Port" --address 127.0.0.1 \
    >"$Arbeit/serve.txt" 2>&1 &
ServePid=$!
Ende=$(($(jetzt_ms) + $(frist 60000)))
until Seite=$(curl -sf --max-time 5 "$Adresse"); do
    kill -0 "$ServePid" 2>/dev/null || fehler "rundora-cli serve endete vorzeitig: $(cat "$Arbeit/serve.txt")"
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "rundora-cli serve antwortete nicht unter $Adresse"
    sleep 0.2
done
grep -qF '<title>27. Stadtpokal Tonkugel Lindenfeld</title>' <<<"$Seite" ||
    fehler "die Übersicht nennt das Turnier nicht: $(head -c 400 <<<"$Seite")"
grep -qF "$Adresse" "$Arbeit/serve.txt" || fehler "rundora-cli serve nannte nicht $Adresse: $(cat "$Arbeit/serve.txt")"
# Ctrl+C of a terminal: Wine hands it to the program as the console's control event, and the
# program stops its server and ends normally.
kill -INT "$ServePid"
Ende=$(($(jetzt_ms) + $(frist 10000)))
while kill -0 "$ServePid" 2>/dev/null; do
    [ "$(jetzt_ms)" -lt $Ende ] || fehler "rundora-cli serve endet nach Strg+C nicht innerhalb von 10 s"
    sleep 0.2
done
ServeStatus=0
wait "$ServePid" || ServeStatus=$?
[ "$ServeStatus" -eq 0 ] || fehler "rundora-cli serve endet mit Status $ServeStatus: $(cat "$Arbeit/serve.txt")"
tr -d '\r' <"$Arbeit/serve.txt" | grep -qxF 'Der Live-Server ist beendet.' ||
    fehler "rundora-cli serve meldet sein Ende nicht: $(cat "$Arbeit/serve.txt")"
ServePid=
echo "OK ($Fall)"
