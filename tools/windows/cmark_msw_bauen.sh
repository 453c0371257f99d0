#!/usr/bin/env bash
# Cross-builds the CommonMark library cmark for Windows (static) with Debian's MinGW-w64
# compiler, from Debian's own source package, and prints the folder it is installed in (with
# lib/libcmark.a and include/, which the Windows build is given as RUNDORA_CMARK_ORDNER).
#
#   tools/windows/cmark_msw_bauen.sh [CACHE-FOLDER]
#
# Debian packages no MinGW build of cmark. The result is kept in CACHE-FOLDER (default
# ${XDG_CACHE_HOME:-$HOME/.cache}/rundora/cmark-msw), in a folder named after the source version,
# the compiler and this script's hash; it is built in a temporary folder and moved into place when
# complete, under a lock. Needs deb-src entries (./build.sh test adds them), dpkg-dev, cmake and
# gcc-mingw-w64-x86-64-posix. Progress goes to standard error, the folder to standard output.
set -euo pipefail

ZIEL=x86_64-w64-mingw32
JOBS=${JOBS:-2}

meldung() { echo "cmark-msw: $*" >&2; }

hauptteil() {
    local cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/rundora/cmark-msw}
    mkdir -p "$cache"
    exec 9>"$cache/.sperre"
    flock 9

    local version compiler skript_hash schluessel fertig
    version=$(apt-get source --print-uris --only-source cmark 2>/dev/null |
        awk '$2 ~ /^cmark_.*\.dsc$/ {sub(/^cmark_/, "", $2); sub(/\.dsc$/, "", $2); print $2; exit}')
    if [[ -z $version ]]; then
        meldung "the source package cmark is not known to apt: a deb-src entry and 'apt-get update' are needed"
        exit 1
    fi
    compiler=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix 2>/dev/null || $ZIEL-gcc-posix -dumpfullversion)
    skript_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
    schluessel="cmark-${version}_gcc-${compiler}_${skript_hash}"
    schluessel=${schluessel//[:\/ ]/_}
    fertig="$cache/$schluessel"
    if [[ -f $fertig/lib/pkgconfig/libcmark.pc ]]; then
        echo "$fertig"
        exit 0
    fi

    meldung "building cmark for Windows into $fertig (once per machine)"
    rm -rf "$cache"/.bau.*
    BAU=$(mktemp -d "$cache/.bau.XXXXXX")
    trap 'rm -rf "$BAU"' EXIT
    (cd "$BAU" && apt-get source --download-only --only-source cmark >&2)
    dpkg-source --no-check -x "$(ls "$BAU"/cmark_*.dsc)" "$BAU/cmark" >&2
    cmake -S "$BAU/cmark" -B "$BAU/bau" -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64 \
        -DCMAKE_C_COMPILER=$ZIEL-gcc-posix -DCMAKE_CXX_COMPILER=$ZIEL-g++-posix -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$fertig" \
        -DCMARK_SHARED=OFF -DCMARK_STATIC=ON -DCMARK_TESTS=OFF -DBUILD_TESTING=OFF >&2
    cmake --build "$BAU/bau" -j"$JOBS" >&2
    DESTDIR="$BAU/ziel" cmake --install "$BAU/bau" >&2

    rm -rf "$fertig"
    mv "$BAU/ziel$fertig" "$fertig"
    find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$schluessel" ! -name '.bau.*' -exec rm -rf {} +
    meldung "done"
    echo "$fertig"
}

hauptteil "$@"
exit
