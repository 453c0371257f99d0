#!/bin/bash
# rundora-cli writing onto a nearly full disk: a small file system of its own (tmpfs, in a mount
# namespace of the test's own), filled until one more copy of the tournament just fits.
#  1. Killed while the new file is complete but not yet in place (RUNDORA_TESTPAUSE), again and
#     again, and killed at random moments: the file is always whole (the old or the new content,
#     byte for byte), and the next write succeeds. That is only possible when the write first
#     clears what the killed one left: a leftover copy takes the last free room.
#  2. The same for an HTML document and the exported team list.
#  3. A disk without room: the write fails with the file and the reason, the old file stays
#     byte-identical and nothing is left beside it.
#   volle_platte_test.sh <rundora-cli> <examples folder>
# Skipped (exit 77) where no mount namespace can be made.
set -u

Cli=$(realpath "$1")
Beispiele=$(realpath "$2")

if [[ ${RUNDORA_VOLLE_PLATTE:-} != innen ]]; then
    Aufruf=(unshare -m)
    [[ $(id -u) -eq 0 ]] || Aufruf=(unshare -rm)
    if ! "${Aufruf[@]}" true 2>/dev/null; then
        echo "SKIP: no mount namespace here (unshare -m)"
        exit 77
    fi
    exec "${Aufruf[@]}" env RUNDORA_VOLLE_PLATTE=innen bash "$0" "$@"
fi

Arbeit=$(mktemp -d)
trap 'umount "$Arbeit/platte" 2>/dev/null; rm -rf "$Arbeit"' EXIT
fehler() {
    echo "FEHLER (volle_platte): $*" >&2
    exit 1
}
Platte=$Arbeit/platte
mkdir "$Platte"
mount -t tmpfs -o size=256k tmpfs "$Platte" || {
    echo "SKIP: tmpfs cannot be mounted here"
    exit 77
}
export XDG_CONFIG_HOME=$Platte/config HOME=$Platte/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME"

Datei=$Platte/Pokal.rdx
Dokument=$Platte/Tabelle.html
"$Cli" build "$Beispiele/Stadtpokal.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" build "$Beispiele/Minipokal.json" -o "$Arbeit/mini.rdx" >/dev/null || fehler "Miniturnier nicht gebaut"
cp "$Datei" "$Arbeit/stadt.rdx"
"$Cli" export "$Datei" --document director-overview --now "2026-05-16 12:00" -o "$Dokument" >/dev/null ||
    fehler "Dokument nicht geschrieben"
cp "$Dokument" "$Arbeit/dokument.html"
Liste=$Platte/Mannschaften.csv
"$Cli" export-teams "$Datei" -o "$Liste" >/dev/null || fehler "Mannschaftsliste nicht geschrieben"
cp "$Liste" "$Arbeit/liste.csv"

frei_kb() { df -k --output=avail "$Platte" | tail -n 1 | tr -d ' '; }
# Room for one more copy of the larger file (two pages of tmpfs, rounded up) and a little more,
# but not for a second one.
Groesse_kb=$((($(stat -c %s "$Datei") + 4095) / 4096 * 4))
dd if=/dev/zero of="$Platte/fueller" bs=1k count=$(($(frei_kb) - Groesse_kb - 2)) status=none 2>/dev/null
[ "$(frei_kb)" -lt $((2 * Groesse_kb)) ] || fehler "die Platte ist nicht fast voll: $(frei_kb) KB frei"

reste() { compgen -G "$Platte/*.~*"; }

# Runs rundora-cli with the arguments after $2 and kills it while its new file waits for the
# rename: the target $1 must still hold what $2 holds, and a leftover must be there.
angehalten_toeten() {
    local Ziel=$1 Alt=$2
    shift 2
    touch "$Arbeit/pause"
    RUNDORA_TESTPAUSE=$Arbeit/pause "$Cli" "$@" >/dev/null 2>&1 &
    local Pid=$! Ende=$((SECONDS + 20))
    until reste >/dev/null; do
        [ $SECONDS -lt $Ende ] || fehler "$* hält nicht an"
        sleep 0.02
    done
    kill -KILL $Pid
    wait $Pid 2>/dev/null
    rm -f "$Arbeit/pause"
    cmp -s "$Ziel" "$Alt" || fehler "$Ziel ist nach dem Abbruch von $* nicht mehr das alte"
}

# One full write must succeed now and leave nothing beside the file.
schreiben() {
    "$Cli" build "$1" -o "$Datei" >/dev/null 2>"$Arbeit/fehler" || fehler "Schreiben nach dem Abbruch scheitert: $(cat "$Arbeit/fehler")"
    cmp -s "$Datei" "$2" || fehler "die Datei hält nicht das Geschriebene"
    reste >/dev/null && fehler "Reste neben der Datei: $(reste)"
}

# 1. Stopped before the rename, five times; each next write finds the room it needs.
for Runde in 1 2 3 4 5; do
    angehalten_toeten "$Datei" "$Arbeit/stadt.rdx" build "$Beispiele/Minipokal.json" -o "$Datei"
    schreiben "$Beispiele/Stadtpokal.json" "$Arbeit/stadt.rdx"
done
# Killed at random moments: whole, old or new, every time.
for Runde in $(seq 20); do
    if ((Runde % 2)); then Neu=mini; Quelle=Minipokal; else Neu=stadt; Quelle=Stadtpokal; fi
    cp "$Datei" "$Arbeit/vorher.rdx"
    "$Cli" build "$Beispiele/$Quelle.json" -o "$Datei" >/dev/null 2>&1 &
    Pid=$!
    sleep "0.0$((RANDOM % 10))"
    kill -KILL $Pid 2>/dev/null
    wait $Pid 2>/dev/null
    cmp -s "$Datei" "$Arbeit/vorher.rdx" || cmp -s "$Datei" "$Arbeit/$Neu.rdx" ||
        fehler "nach einem Abbruch in Runde $Runde ist die Datei weder alt noch neu"
    schreiben "$Beispiele/Stadtpokal.json" "$Arbeit/stadt.rdx"
done

# 2. A document and the exported team list the same way: killed before the rename, then written.
export_abbrechen() {
    angehalten_toeten "$@"
    shift 2
    "$Cli" "$@" >/dev/null 2>"$Arbeit/fehler" || fehler "$* scheitert nach dem Abbruch: $(cat "$Arbeit/fehler")"
    reste >/dev/null && fehler "Reste nach $*: $(reste)"
}
export_abbrechen "$Dokument" "$Arbeit/dokument.html" \
    export "$Datei" --document director-overview --now "2026-05-17 12:00" -o "$Dokument"
export_abbrechen "$Liste" "$Arbeit/liste.csv" export-teams "$Datei" -o "$Liste"

# 3. No room at all: refused with the file and the reason; nothing changed, nothing left.
dd if=/dev/zero of="$Platte/fueller2" bs=1k status=none 2>/dev/null
cp "$Datei" "$Arbeit/vorher.rdx"
"$Cli" build "$Beispiele/Minipokal.json" -o "$Datei" >/dev/null 2>"$Arbeit/fehler" && fehler "auf der vollen Platte gespeichert?"
grep -qF "Die Datei \"$Datei\" konnte nicht gespeichert werden!" "$Arbeit/fehler" &&
    grep -qF "Auf dem Datenträger ist kein Platz mehr frei." "$Arbeit/fehler" ||
    fehler "die Meldung nennt Datei oder Grund nicht: $(cat "$Arbeit/fehler")"
cmp -s "$Datei" "$Arbeit/vorher.rdx" || fehler "die volle Platte hat die Datei verändert"
reste >/dev/null && fehler "Reste auf der vollen Platte: $(reste)"
echo "OK (volle_platte)"
