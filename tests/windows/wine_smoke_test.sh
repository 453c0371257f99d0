#!/bin/bash
# The Windows program under Wine, started as a user would and driven from the keyboard:
#   wine_smoke_test.sh <wine> <rundora.exe> <rundora_nvda_fenster.exe> <examples folder>
# Runs inside a virtual X server (xvfb-run). The program opens the example tournament and tells
# NVDA (the stand-in library beside it) that it is there; a second start hands its file over and
# ends; Alt+F4 ends the program cleanly.
set -u

Fall=wine
Wine=$1
Programm=$2
NvdaFenster=$3
Beispiele=$4

source "$(dirname "$0")/../gui/gui_hilfen.sh"
source "$(dirname "$0")/wine_hilfen.sh"

NvdaPid=
ende() {
    if [ -n "$NvdaPid" ]; then
        kill "$NvdaPid" 2>/dev/null
    fi
    aufraeumen
}
trap ende EXIT

mkdir -p "$Arbeit/andere"
cp "$Beispiele/Stadtpokal.rdx" "$Arbeit/"
cp "$Beispiele/Minipokal.rdx" "$Arbeit/andere/"
Protokoll="$Arbeit/nvda.txt"
export RUNDORA_NVDA_PROTOKOLL
RUNDORA_NVDA_PROTOKOLL=$(windowspfad "$Protokoll")

# NVDA counts as running while its window exists; the program must find it from the start.
(cd "$Arbeit" && exec "$Wine" "$NvdaFenster") &
NvdaPid=$!
Ende=$(($(jetzt_ms) + Startzeit))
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
Haupt=$(fenster_abwarten 'Stadtpokal.rdx - Rundora' $Startzeit) ||
    fehler "kein Hauptfenster mit Stadtpokal.rdx im Titel"
titel_pruefen "$Haupt" 'Stadtpokal.rdx'
# The focus starts in the tournament's name; copying it goes through Windows' clipboard.
tasten "$Haupt" Home shift+End ctrl+c
zwischenablage_pruefen '27. Stadtpokal Tonkugel Lindenfeld'

# What NVDA was given, waiting up to 10 s for the line $1.
nvda_hoerte() {
    local Ende=$(($(jetzt_ms) + 10000))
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
(cd "$Arbeit/andere" && timeout 60 "$Wine" "$Programm" Minipokal.rdx) ||
    fehler "der zweite Start endet mit Fehler"
titel_abwarten "$Haupt" 'Minipokal.rdx - Rundora*' 20000 ||
    fehler "der laufende Start zeigt nicht Minipokal.rdx, sondern '$(xdotool getwindowname "$Haupt")'"
[ "$(xdotool search --onlyvisible --name ' - Rundora' | wc -l)" -eq 1 ] || fehler "mehr als ein Hauptfenster sichtbar"
nvda_hoerte 'Minipokal.rdx geöffnet.'
tasten "$Haupt" Home shift+End ctrl+c
zwischenablage_pruefen 'Hallen-Minipokal der Grundschulen'

beenden_pruefen "$Haupt"
echo "OK ($Fall)"
