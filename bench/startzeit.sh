#!/bin/bash
# How long the program takes from its start to a visible main window that waits for the user:
# from the moment this script starts it until its first idle event (the program writes that
# moment into the file named by RUNDORA_STARTZEIT_DATEI). One start to warm up the file cache,
# then five measured ones. The fastest of them must stay below the limit: other programs on a
# shared machine only ever add to a start, so the fastest is the program's own time; the median
# is printed beside it. A benchmark, run alone after the other tests: while the other trees are
# compiled beside the desktop tests, a start takes several times as long.
#   startzeit.sh <rundora> <rundora_smoke_turnier> <Grenze in ms>
# Runs inside a virtual X server (tests/xserver.sh).
set -u

Fall=bench_startzeit
Programm=$1
Helfer=$2
Grenze=$3

source "$(dirname "$0")/../tests/gui/gui_hilfen.sh"

Datei="$Arbeit/Startzeit.rdx"
"$Helfer" "$Datei" 'Startzeit-Cup' || fehler "Turnierdatei konnte nicht geschrieben werden"

Zeiten=()
for Lauf in 0 1 2 3 4 5; do
    Messung="$Arbeit/leerlauf_$Lauf"
    Beginn=${EPOCHREALTIME//[.,]/}
    RUNDORA_STARTZEIT_DATEI="$Messung" "$Programm" "$Datei" &
    Pid=$!
    Ende=$(($(jetzt_ms) + $(frist $Startzeit)))
    until [ -s "$Messung" ]; do
        [ "$(jetzt_ms)" -lt $Ende ] || fehler "kein Leerlauf innerhalb von $Startzeit ms"
        sleep 0.02
    done
    Leerlauf=$(head -n 1 "$Messung")
    Haupt=$(fenster_abwarten 'Startzeit.rdx - Rundora' 5000 "kein Hauptfenster") || exit 1
    beenden_pruefen "$Haupt"
    Dauer=$(((Leerlauf - Beginn) / 1000))
    if [ "$Lauf" -eq 0 ]; then
        echo "Aufwärmen: $Dauer ms"
    else
        Zeiten+=("$Dauer")
        echo "Start $Lauf: $Dauer ms"
    fi
done

Sortiert=$(printf '%s\n' "${Zeiten[@]}" | sort -n)
Schnellster=$(echo "$Sortiert" | sed -n 1p)
Median=$(echo "$Sortiert" | sed -n 3p)
echo "Schnellster Start: $Schnellster ms, Median: $Median ms (Grenze $Grenze ms)"
[ "$Schnellster" -lt "$Grenze" ] || fehler "selbst der schnellste Start dauert $Schnellster ms, erlaubt sind weniger als $Grenze ms"
echo "OK ($Fall)"
