#!/bin/bash
# Runs a command while the local version endpoint of the update-check tests serves on this
# machine; its address is in RUNDORA_VERSIONSSERVER. For the Windows tests under Wine, which
# cannot start the endpoint themselves.
#   mit_versionsserver.sh <command> [<arguments>]
set -u
coproc Server { python3 "$(dirname "$0")/versionsserver.py"; }
read -r Port <&"${Server[0]}" || { echo "the version endpoint did not start" >&2; exit 1; }
export RUNDORA_VERSIONSSERVER="http://127.0.0.1:$Port"
"$@"
Status=$?
# The endpoint ends when its input closes.
Eingabe=${Server[1]}
exec {Eingabe}>&-
wait
exit $Status
