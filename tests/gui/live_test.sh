#!/bin/bash
# The live results as a director switches them on and a phone in the hall sees them: the dialog
# opened with Ctrl+Shift+L from the main window, the loopback address and a free port chosen by
# keyboard, the server started (said aloud, with the address); a result stored in the schedule
# window is on the phone's schedule page within a second, before it is applied; closing the
# window without applying takes the page back; the program ends and nothing listens any more.
#   live_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=live
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

export RUNDORA_SPRACHPROTOKOLL="$Arbeit/ansagen.txt"
Datei="$Arbeit/Süd-Cup.rdx"
Titel='Spielleitung: Süd-Cup 2026'
python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/turnier.json" meisterschaft || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"
"$Cli" create "$Datei" --seed 1 >/dev/null || fehler "Spielplan nicht erstellt"

# Match 1's hall list and row, as the hall lists order them.
read -r Halle Reihe < <("$Cli" show "$Datei" | python3 -c '
import json, sys
spiele = json.load(sys.stdin)["Spielplan"]["Spiele"]
eins = next(s for s in spiele if s["SpielNr"] == 1)
reihe = sorted((s for s in spiele if s["IdHalle"] == eins["IdHalle"]), key=lambda s: (s["Zeit"], s["Id"]))
print(eins["IdHalle"] + 1, reihe.index(eins))
')
Port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# The page at $1 as a browser gets it; fails when nothing answers.
seite() {
    python3 -c 'import sys, urllib.request
sys.stdout.write(urllib.request.urlopen(sys.argv[1], timeout=2).read().decode())' "$1" 2>/dev/null
}

"$Programm" "$Datei" &
Pid=$!
Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1

# Off by default: nothing listens.
seite "http://127.0.0.1:$Port/" >/dev/null && fehler "der Server läuft, bevor er eingeschaltet wurde"

tasten "$Haupt" ctrl+shift+l
Live=$(dialog 'Live-Ergebnisse')
namen_pruefen 'Live-Ergebnisse'
FokusMuster='^Live-Ergebnisse$'
fokus_pruefen 'Server starten' "" "der Fokus steht nicht auf 'Server starten'"
# A loopback address is the list's last entry (IPv4 or IPv6, as the machine has them); the
# announcement says which.
tasten "$Live" alt+n End
tasten "$Live" alt+p
eingeben "$Live" "$Port"
tasten "$Live" alt+s
gesagt_beginnt "Live-Ergebnisse laufen unter http://"
Url=$(sed -n 's/^Live-Ergebnisse laufen unter //p' "$RUNDORA_SPRACHPROTOKOLL" | tail -n 1)
case "$Url" in
"http://127.0.0.1:$Port/" | "http://[::1]:$Port/") ;;
*) fehler "angesagt wurde '$Url' statt der Loopback-Adresse mit Port $Port" ;;
esac
fokus_pruefen 'Server beenden' "" "der Schalter heißt nicht 'Server beenden'"
seite "$Url" | grep -q 'Süd-Cup 2026' || fehler "die Übersicht unter $Url nennt das Turnier nicht"
schliessen "$Live" 'Live-Ergebnisse' Escape

# A result stored in the schedule window, not yet applied.
tasten "$Haupt" ctrl+p
Leitung=$(dialog "$Titel")
tasten "$Leitung" "ctrl+F$Halle" Home
for Schritt in $(seq "$Reihe"); do
    tasten "$Leitung" Down
done
tasten "$Leitung" ctrl+e
Ergebnis=$(dialog 'Ergebnis eingeben')
tasten "$Ergebnis" alt+s Down alt+o Tab
eingeben "$Ergebnis" 2
tasten "$Ergebnis" Tab
eingeben "$Ergebnis" 0
Beginn=$(jetzt_ms)
tasten "$Ergebnis" alt+k
Dauer=$(python3 "$(dirname "$0")/live_abruf.py" "$Url" 1 2:0 zeigt 1000 "$Beginn") ||
    fehler "das Ergebnis steht nicht binnen 1 s auf der Seite: $Dauer"
echo "Ergebnis auf der Seite nach $Dauer ms"
fenster_verschwindet "$Ergebnis" '^Ergebnis eingeben$' 5000 "'Ergebnis eingeben' schließt nicht"

# Closed without applying: the page shows the tournament as it is again.
tasten "$Leitung" Escape
Frage=$(dialog 'Bestätigung')
Beginn=$(jetzt_ms)
schliessen "$Frage" 'Bestätigung' alt+n
Dauer=$(python3 "$(dirname "$0")/live_abruf.py" "$Url" 1 2:0 fehlt 1000 "$Beginn") ||
    fehler "das verworfene Ergebnis bleibt auf der Seite: $Dauer"
echo "Ergebnis verworfen nach $Dauer ms"
fenster_verschwindet "$Leitung" "^$Titel\$" 5000 "die Spielleitung schließt nach 'Nein' nicht"

# The program ends without a question (nothing was applied); then nothing listens.
beenden_pruefen "$Haupt"
seite "$Url" >/dev/null && fehler "nach dem Ende antwortet noch ein Server unter $Url"
echo "OK ($Fall)"
