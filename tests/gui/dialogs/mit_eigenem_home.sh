#!/bin/bash
# Runs a test program with HOME and the XDG folders in a temporary folder: GTK, D-Bus, AT-SPI
# and speech-dispatcher write there, never into the user's own.
set -u
Heim=$(mktemp -d)
trap 'rm -rf "$Heim"' EXIT
mkdir -p "$Heim/config" "$Heim/cache" "$Heim/data" "$Heim/runtime"
chmod 700 "$Heim/runtime"
export HOME=$Heim XDG_CONFIG_HOME=$Heim/config XDG_CACHE_HOME=$Heim/cache XDG_DATA_HOME=$Heim/data \
    XDG_RUNTIME_DIR=$Heim/runtime
"$@"
