#!/bin/bash
# Kills the program with SIGKILL at random moments while results are entered by keyboard in the
# schedule window, again and again, and checks after every kill that the recovery snapshot holds
# every result the program had confirmed ("Ergebnis gespeichert." is said only once the snapshot
# is on the disk), that it is whole (its head, length and checksum), and that the tournament file
# itself was never touched. Prints the totals: kills, results confirmed, results recovered,
# results lost, damaged files. Takes about ten seconds a kill.
#   wiederherstellung_schleife.sh <rundora> <rundora-cli> [<kills, default 50>] [<seed>]
# Runs inside a virtual X server and a D-Bus session:
#   xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
#       bench/wiederherstellung_schleife.sh build/bin/rundora build/bin/rundora-cli 50
set -u

Fall=wiederherstellung_schleife
Programm=$1
Cli=$2
Anzahl=${3:-50}
RANDOM=${4:-$$}

Hilfen="$(dirname "$0")/../tests/gui"
source "$Hilfen/gui_hilfen.sh"
source "$Hilfen/dialog_hilfen.sh"
export RUNDORA_ZUGRIFFSTASTEN_PROTOKOLL=
export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Ordner="$XDG_CONFIG_HOME/Rundora/Wiederherstellung"
Titel='Spielleitung: Süd-Cup 2026'

python3 "$Hilfen/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Arbeit/vorlage.rdx" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Arbeit/vorlage.rdx" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"

# Results in the rows of hall 1, one after the other, until the program is gone. Runs in a
# subshell: the helpers end it with an error once the windows vanish, which is expected here.
eingeben_bis_zum_ende() {
    local Leitung Ergebnis Zeile
    Haupt=$(fenster_abwarten 'lauf.rdx - Rundora' $Startzeit) || exit 1
    tasten "$Haupt" ctrl+p
    Leitung=$(dialog "$Titel") || exit 1
    for Zeile in $(seq 0 11); do
        tasten "$Leitung" ctrl+F1 Home
        for _ in $(seq "$Zeile"); do tasten "$Leitung" Down; done
        tasten "$Leitung" ctrl+e
        Ergebnis=$(dialog 'Ergebnis eingeben') || exit 1
        tasten "$Ergebnis" alt+s Down alt+o Tab $(((Zeile + 1) % 10)) Tab 0 alt+k
        fenster_verschwindet "$Ergebnis" '^Ergebnis eingeben$' 5000 || exit 1
    done
}

# What the snapshot holds: "whole <results>" or "damaged <why>" or "none".
snapshot_pruefen() {
    python3 - "$Ordner" "$Cli" "$Arbeit/gerettet.rdx" <<'PRUEFUNG'
import glob, json, subprocess, sys

dateien = sorted(glob.glob(sys.argv[1] + "/*.rdw"))
if not dateien:
    print("none")
    sys.exit(0)
daten = open(dateien[0], "rb").read()
ende = daten.find(b"\n\n")
kopf = dict(z.split("=", 1) for z in daten[:ende].decode("utf-8").split("\n")[1:] if "=" in z)
turnier = daten[ende + 2:]
h = 14695981039346656037
for b in turnier:
    h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
if not daten.startswith(b"RUNDORA-WIEDERHERSTELLUNG 1\n") or int(kopf["Laenge"]) != len(turnier) \
        or "%016X" % h != kopf["Pruefsumme"]:
    print("damaged head, length or checksum")
    sys.exit(0)
open(sys.argv[3], "wb").write(turnier)
ausgabe = subprocess.run([sys.argv[2], "show", sys.argv[3]], capture_output=True, text=True)
if ausgabe.returncode != 0:
    print("damaged tournament bytes")
    sys.exit(0)
spiele = json.loads(ausgabe.stdout)["Spielplan"]["Spiele"]
print("whole", sum(1 for s in spiele if s["SpielStatus"] == "ssGespielt"))
PRUEFUNG
}

Bestaetigt=0 Gerettet=0 Verloren=0 Beschaedigt=0
for Lauf in $(seq "$Anzahl"); do
    rm -rf "$Ordner"
    : >"$RUNDORA_SPRACHPROTOKOLL"
    cp "$Arbeit/vorlage.rdx" "$Arbeit/lauf.rdx"
    "$Programm" "$Arbeit/lauf.rdx" &
    Pid=$!
    # The kill: between 1 and 9 seconds after the start, to the millisecond.
    Warten=$((1000 + RANDOM % 8000))
    (eingeben_bis_zum_ende) >/dev/null 2>&1 &
    Eingabe=$!
    # The moment of the kill is what this loop varies, not a wait for anything.
    sleep "$((Warten / 1000)).$(printf '%03d' $((Warten % 1000)))"
    kill -KILL "$Pid" 2>/dev/null
    wait "$Pid" 2>/dev/null
    Pid=
    wait "$Eingabe" 2>/dev/null
    Gesagt=$(grep -c '^Ergebnis gespeichert.$' "$RUNDORA_SPRACHPROTOKOLL")
    read -r Art Wert < <(snapshot_pruefen)
    Im=0
    case $Art in
    whole) Im=$Wert ;;
    none) ;;
    *)
        Beschaedigt=$((Beschaedigt + 1))
        echo "Lauf $Lauf: Schnappschuss beschädigt ($Wert)" >&2
        ;;
    esac
    cmp -s "$Arbeit/lauf.rdx" "$Arbeit/vorlage.rdx" || {
        Beschaedigt=$((Beschaedigt + 1))
        echo "Lauf $Lauf: die Turnierdatei wurde verändert" >&2
    }
    Fehlt=$((Gesagt > Im ? Gesagt - Im : 0))
    Bestaetigt=$((Bestaetigt + Gesagt))
    Gerettet=$((Gerettet + Im))
    Verloren=$((Verloren + Fehlt))
    echo "Lauf $Lauf: nach ${Warten} ms getötet, bestätigt $Gesagt, im Schnappschuss $Im"
done
echo "Tötungen: $Anzahl, Ergebnisse bestätigt: $Bestaetigt, wiederhergestellt: $Gerettet," \
    "verloren: $Verloren, beschädigte Dateien: $Beschaedigt"
[ "$Verloren" = 0 ] && [ "$Beschaedigt" = 0 ] || fehler "Ergebnisse verloren oder Dateien beschädigt"
