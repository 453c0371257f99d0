#!/bin/bash
# The help from the keyboard: the introduction greets the first start, F1 opens the page of the
# window in front (main window, schedule window by its tab, the introduction itself), Shift+F1
# opens nothing, and the help menu opens the shortcut page. The browser is a script that only
# writes down what it was asked to open.
#   hilfe_test.sh <rundora> <rundora-cli>
# Runs inside a virtual X server (tests/xserver.sh) and a D-Bus session.
set -u

Fall=hilfe
Programm=$1
Cli=$2

source "$(dirname "$0")/gui_hilfen.sh"
source "$(dirname "$0")/dialog_hilfen.sh"

# This test wants the introduction that the other tests switch off.
rm -f "$XDG_CONFIG_HOME/Rundora/Rundora.ini"

Protokoll="$Arbeit/browser.txt"
: >"$Protokoll"
cat >"$Arbeit/browser.sh" <<SKRIPT
#!/bin/sh
echo "\$1" >>"$Protokoll"
SKRIPT
chmod +x "$Arbeit/browser.sh"
export BROWSER="$Arbeit/browser.sh"
# xdg-open hands a page to \$BROWSER only outside a known desktop.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION

Datei="$Arbeit/Süd-Cup.rdx"
python3 "$(dirname "$0")/sued_cup.py" "$Arbeit/turnier.json" || fehler "Turnier nicht geschrieben"
"$Cli" build "$Arbeit/turnier.json" -o "$Datei" >/dev/null || fehler "Turnier nicht gebaut"

# Waits until the browser was asked for page $1 (and nothing else since the last call).
geoeffnet() {
    local Ende=$(($(jetzt_ms) + $(frist 5000))) Zeilen
    while [ "$(jetzt_ms)" -lt $Ende ]; do
        Zeilen=$(cat "$Protokoll")
        if [ -n "$Zeilen" ]; then
            : >"$Protokoll"
            case "$Zeilen" in
            file://*/Rundora/Hilfe/de/"$1") return 0 ;;
            *) fehler "geöffnet: '$Zeilen', erwartet .../Rundora/Hilfe/de/$1" ;;
            esac
        fi
        sleep 0.1
    done
    fehler "keine Hilfeseite geöffnet, erwartet $1"
}

"$Programm" "$Datei" &
Pid=$!
Einleitung=$(dialog 'Willkommen beim Rundora')
namen_pruefen 'Willkommen beim Rundora'
# The pages were written into the user's folder, not beside the program.
[ -f "$XDG_CONFIG_HOME/Rundora/Hilfe/de/Rundora-Hilfe.html" ] || fehler "keine Hilfeseiten im Benutzerordner"
tasten "$Einleitung" F1
geoeffnet Schnellstart.html
# The box off, then closed: the next start goes without the greeting.
tasten "$Einleitung" alt+e
schliessen "$Einleitung" 'Willkommen beim Rundora' alt+c
grep -qx 'ShowIntroduction=0' "$XDG_CONFIG_HOME/Rundora/Rundora.ini" || fehler "Einführung nicht abgeschaltet"

Haupt=$(fenster_abwarten 'Süd-Cup.rdx - Rundora' $Startzeit "kein Hauptfenster") || exit 1
tasten "$Haupt" F1
geoeffnet FensterHauptfenster.html
tasten "$Haupt" shift+F1
# Nothing may open, which only watching for a while can tell.
protokolliert() {
    [ -s "$Protokoll" ]
}
! abwarten 1000 protokolliert || falsch "Umschalt+F1 öffnet eine Seite" "$(cat "$Protokoll")"
tasten "$Haupt" alt+h k
geoeffnet Kurztasten.html

# The schedule window: its tab decides the page.
tasten "$Haupt" ctrl+p
Leitung=$(dialog 'Spielleitung: Süd-Cup 2026')
tasten "$Leitung" F1
geoeffnet RegisterEinstellungen.html
FokusMuster='^Spielleitung: Süd-Cup 2026$'
Vorher=$(fokus)
tasten "$Leitung" ctrl+2
# F1 names the page of the tab that has the focus: the new tab once the focus has left the old.
fokus_weg_von "$Vorher" 3000 >/dev/null
tasten "$Leitung" F1
geoeffnet RegisterSpielplan.html
schliessen "$Leitung" 'Spielleitung: Süd-Cup 2026' Escape

beenden_pruefen "$Haupt"
echo "hilfe_test: ok"
