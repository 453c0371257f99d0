#!/usr/bin/env bash
# Cross-builds the QR code library libqrencode for Windows (static) with Debian's MinGW-w64
# compiler, from Debian's own source package, and prints the folder it is installed in (with
# lib/libqrencode.a and include/qrencode.h, which the Windows build is given as
# RUNDORA_QRENCODE_ORDNER).
#
#   tools/windows/qrencode_msw_bauen.sh [CACHE-FOLDER]
#
# Debian packages no MinGW build of libqrencode. The library is nine C files without any
# dependency, so they are compiled directly (with the version its configure script would have
# defined) rather than through its autotools build. The result is kept in CACHE-FOLDER (default
# ${XDG_CACHE_HOME:-$HOME/.cache}/rundora/qrencode-msw), in a folder named after the source
# version, the compiler and this script's hash; it is built in a temporary folder and moved into
# place when complete, under a lock. Needs deb-src entries (./build.sh test adds them),
# dpkg-dev and gcc-mingw-w64-x86-64-posix. Progress goes to standard error, the folder to
# standard output.
set -euo pipefail

ZIEL=x86_64-w64-mingw32

meldung() { echo "qrencode-msw: $*" >&2; }

hauptteil() {
    local cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/rundora/qrencode-msw}
    mkdir -p "$cache"
    exec 9>"$cache/.sperre"
    flock 9

    local version compiler skript_hash schluessel fertig
    version=$(apt-get source --print-uris --only-source qrencode 2>/dev/null |
        awk '$2 ~ /^qrencode_.*\.dsc$/ {sub(/^qrencode_/, "", $2); sub(/\.dsc$/, "", $2); print $2; exit}')
    if [[ -z $version ]]; then
        meldung "the source package qrencode is not known to apt: a deb-src entry and 'apt-get update' are needed"
        exit 1
    fi
    compiler=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix 2>/dev/null || $ZIEL-gcc-posix -dumpfullversion)
    skript_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
    schluessel="qrencode-${version}_gcc-${compiler}_${skript_hash}"
    schluessel=${schluessel//[:\/ ]/_}
    fertig="$cache/$schluessel"
    if [[ -f $fertig/lib/libqrencode.a && -f $fertig/include/qrencode.h ]]; then
        echo "$fertig"
        exit 0
    fi

    meldung "building libqrencode for Windows into $fertig (once per machine)"
    rm -rf "$cache"/.bau.*
    BAU=$(mktemp -d "$cache/.bau.XXXXXX")
    trap 'rm -rf "$BAU"' EXIT
    # Only the upstream archive is needed: Debian's packaging of it changes nothing in the
    # library. Mirrors have been seen to lack the packaging part, so a failed download of it is
    # not an error as long as the archive arrived.
    (cd "$BAU" && apt-get source --download-only --only-source qrencode >&2) || true
    local archiv
    archiv=$(ls "$BAU"/qrencode_*.orig.tar.* 2>/dev/null | head -n 1)
    if [[ -z $archiv ]]; then
        meldung "could not fetch the source of qrencode"
        exit 1
    fi
    mkdir -p "$BAU/qrencode"
    tar -xf "$archiv" -C "$BAU/qrencode" --strip-components=1
    mkdir -p "$BAU/ziel/lib" "$BAU/ziel/include"
    local upstream=${version%%-*} datei objekte=()
    upstream=${upstream#*:}
    local teile
    IFS=. read -r -a teile <<<"$upstream"
    for datei in bitstream mask mmask mqrspec qrencode qrinput qrspec rsecc split; do
        $ZIEL-gcc-posix -O2 -c "$BAU/qrencode/$datei.c" -I"$BAU/qrencode" -DHAVE_LIBPTHREAD=1 \
            -DSTATIC_IN_RELEASE=static -DMAJOR_VERSION="${teile[0]}" -DMINOR_VERSION="${teile[1]}" \
            -DMICRO_VERSION="${teile[2]}" -DVERSION="\"$upstream\"" -o "$BAU/$datei.o" >&2
        objekte+=("$BAU/$datei.o")
    done
    $ZIEL-ar rcs "$BAU/ziel/lib/libqrencode.a" "${objekte[@]}"
    cp "$BAU/qrencode/qrencode.h" "$BAU/ziel/include/"
    rm -rf "$fertig"
    mv "$BAU/ziel" "$fertig"
    find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$schluessel" ! -name '.bau.*' -exec rm -rf {} +
    meldung "done"
    echo "$fertig"
}

hauptteil "$@"
exit
