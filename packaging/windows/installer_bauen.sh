#!/bin/bash
# Builds the Windows installer of Rundora with NSIS:
#   installer_bauen.sh <folder with rundora.exe> <version, e.g. 1.0.0> <installer.exe>
# The folder is the Windows build's bin/ (the programs with Sprachen/ and Hilfetexte/ beside
# them). The version is the project's (CMakeLists.txt); the test gives a higher one to try an
# upgrade.
set -euo pipefail

# makensis takes paths relative to the script's folder.
Quelle=$(realpath "$1")
Version=$2
Ausgabe=$(realpath -m "$3")

[[ $Version =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || {
    echo "installer_bauen.sh: version '$Version' is not of the form 1.2.3" >&2
    exit 2
}
for Teil in rundora.exe rundora-cli.exe Sprachen Hilfetexte; do
    [[ -e $Quelle/$Teil ]] || {
        echo "installer_bauen.sh: $Quelle/$Teil is missing" >&2
        exit 1
    }
done
# Windows' version resources have four numbers.
Version4=$Version
while [[ $(tr -cd . <<<"$Version4" | wc -c) -lt 3 ]]; do
    Version4+=.0
done

# makensis writes the installer in place; a half-written one must not look finished.
Teilweise="$Ausgabe.teil"
trap 'rm -f "$Teilweise"' EXIT
"${MAKENSIS:-makensis}" -V2 -INPUTCHARSET UTF8 -DVERSION="$Version" -DVERSION4="$Version4" -DQUELLE="$Quelle" \
    -DAUSGABE="$Teilweise" "$(dirname "$0")/rundora.nsi"
mv -f "$Teilweise" "$Ausgabe"
