#!/bin/bash
# Walks the accessibility tree of the text dialogs and an edit dialog built from the dialog kit.
#   dialog_a11y.sh <rundora_dialogtest> <dialog_a11y.py>
# Runs inside xvfb-run and dbus-run-session: starts the accessibility bus, shows the dialogs and
# lets the walker look for focusable controls without a name.
set -u
Programm=$1
Walker=$2

Heim=$(mktemp -d)
Bus=
Pid=
aufraeumen() {
    [ -n "$Pid" ] && kill "$Pid" 2>/dev/null
    [ -n "$Bus" ] && kill "$Bus" 2>/dev/null
    rm -rf "$Heim"
}
trap aufraeumen EXIT

# GTK, D-Bus and AT-SPI write into the home and XDG folders: a temporary one for each run.
mkdir -p "$Heim/config" "$Heim/cache" "$Heim/data" "$Heim/runtime"
chmod 700 "$Heim/runtime"
export HOME=$Heim XDG_CONFIG_HOME=$Heim/config XDG_CACHE_HOME=$Heim/cache XDG_DATA_HOME=$Heim/data \
    XDG_RUNTIME_DIR=$Heim/runtime
unset NO_AT_BRIDGE

/usr/libexec/at-spi-bus-launcher --launch-immediately &
Bus=$!
for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

"$Programm" zeigen >"$Heim/ausgabe.txt" 2>&1 &
Pid=$!
for _ in $(seq 1 200); do
    grep -q BEREIT "$Heim/ausgabe.txt" && break
    kill -0 "$Pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q BEREIT "$Heim/ausgabe.txt"; then
    echo "FEHLER: die Dialoge kamen nicht" >&2
    cat "$Heim/ausgabe.txt" >&2
    exit 1
fi

# Debian's own Python: pyatspi is a Debian package, not a pip one.
/usr/bin/python3 "$Walker" "$(basename "$Programm")" "Hinweis" "Bestätigung" "Beispiel"
