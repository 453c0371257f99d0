#!/usr/bin/env bash
# Cross-builds the CSV parser libcsv for Windows (static) with Debian's MinGW-w64 compiler, from
# Debian's own source package, and prints the folder it is installed in (with lib/libcsv.a and
# include/csv.h, which the Windows build is given as RUNDORA_LIBCSV_ORDNER).
#
#   tools/windows/libcsv_msw_bauen.sh [CACHE-FOLDER]
#
# Debian packages no MinGW build of libcsv. The library is one C file and its header, so it is
# compiled directly rather than through its autotools build, which would only add a configure run
# for a host it does not need to probe. The result is kept in CACHE-FOLDER (default
# ${XDG_CACHE_HOME:-$HOME/.cache}/rundora/libcsv-msw), in a folder named after the source
# version, the compiler and this script's hash; it is built in a temporary folder and moved into
# place when complete, under a lock. Needs deb-src entries (./build.sh test adds them),
# dpkg-dev and gcc-mingw-w64-x86-64-posix. Progress goes to standard error, the folder to
# standard output.
set -euo pipefail

ZIEL=x86_64-w64-mingw32

meldung() { echo "libcsv-msw: $*" >&2; }

hauptteil() {
    local cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/rundora/libcsv-msw}
    mkdir -p "$cache"
    exec 9>"$cache/.sperre"
    flock 9

    local version compiler skript_hash schluessel fertig
    version=$(apt-get source --print-uris --only-source libcsv 2>/dev/null |
        awk '$2 ~ /^libcsv_.*\.dsc$/ {sub(/^libcsv_/, "", $2); sub(/\.dsc$/, "", $2); print $2; exit}')
    if [[ -z $version ]]; then
        meldung "the source package libcsv is not known to apt: a deb-src entry and 'apt-get update' are needed"
        exit 1
    fi
    compiler=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix 2>/dev/null || $ZIEL-gcc-posix -dumpfullversion)
    skript_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
    schluessel="libcsv-${version}_gcc-${compiler}_${skript_hash}"
    schluessel=${schluessel//[:\/ ]/_}
    fertig="$cache/$schluessel"
    if [[ -f $fertig/lib/libcsv.a && -f $fertig/include/csv.h ]]; then
        echo "$fertig"
        exit 0
    fi

    meldung "building libcsv for Windows into $fertig (once per machine)"
    rm -rf "$cache"/.bau.*
    BAU=$(mktemp -d "$cache/.bau.XXXXXX")
    trap 'rm -rf "$BAU"' EXIT
    (cd "$BAU" && apt-get source --download-only --only-source libcsv >&2)
    dpkg-source --no-check -x "$(ls "$BAU"/libcsv_*.dsc)" "$BAU/libcsv" >&2
    mkdir -p "$BAU/ziel/lib" "$BAU/ziel/include"
    $ZIEL-gcc-posix -O2 -c "$BAU/libcsv/libcsv.c" -I"$BAU/libcsv" -o "$BAU/libcsv.o" >&2
    $ZIEL-ar rcs "$BAU/ziel/lib/libcsv.a" "$BAU/libcsv.o"
    cp "$BAU/libcsv/csv.h" "$BAU/ziel/include/"

    rm -rf "$fertig"
    mv "$BAU/ziel" "$fertig"
    find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$schluessel" ! -name '.bau.*' -exec rm -rf {} +
    meldung "done"
    echo "$fertig"
}

hauptteil "$@"
exit
