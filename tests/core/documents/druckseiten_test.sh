#!/bin/sh
# Prints match sheets and team schedules with a headless browser and checks what the printed
# documents promise: one A4 page per match and one per team, nothing spilling onto an extra
# page. Skips (77) where no browser or PDF tools are installed.
# Usage: druckseiten_test.sh RUNDORA_CLI TURNIER.rdx
set -u
CLI=$1
TURNIER=$2

for Programm in chromium pdfinfo; do
    if ! command -v "$Programm" >/dev/null 2>&1; then
        echo "$Programm ist nicht installiert: Test übersprungen"
        exit 77
    fi
done

ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT

"$CLI" show "$TURNIER" >"$ORDNER/turnier.json" || exit 1
# Every match carries one "SpielNr", every team one "GastS" (players have none).
SPIELE=$(grep -c '"SpielNr"' "$ORDNER/turnier.json")
TEAMS=$(grep -c '"GastS"' "$ORDNER/turnier.json")

FEHLER=0
pruefen() { # ART ERWARTETE_SEITEN
    Html="$ORDNER/$1.html"
    Pdf="$ORDNER/$1.pdf"
    "$CLI" export "$TURNIER" --document "$1" --now "2026-03-14 08:00" -o "$Html" || { FEHLER=1; return; }
    timeout 180 chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
        --disable-component-update --disable-sync --no-first-run --user-data-dir="$ORDNER/profil" \
        --print-to-pdf="$Pdf" "file://$Html" >"$ORDNER/chromium.log" 2>&1
    if [ ! -s "$Pdf" ]; then
        echo "$1: kein PDF entstanden"
        cat "$ORDNER/chromium.log"
        FEHLER=1
        return
    fi
    Seiten=$(pdfinfo "$Pdf" | sed -n 's/^Pages: *//p')
    Format=$(pdfinfo "$Pdf" | sed -n 's/^Page size:.*(\(.*\)).*/\1/p')
    echo "$1: $Seiten Seiten ($Format), erwartet $2"
    if [ "$Seiten" != "$2" ] || [ "$Format" != "A4" ]; then
        FEHLER=1
    fi
}

pruefen match-sheets "$SPIELE"
pruefen team-schedules "$TEAMS"
exit $FEHLER
