#!/usr/bin/env bash
# Cross-builds the small web server library libmicrohttpd for Windows (static) with Debian's
# MinGW-w64 compiler, from Debian's own source package, and prints the folder it is installed in
# (with lib/libmicrohttpd.a and include/microhttpd.h, which the Windows build is given as
# RUNDORA_MHD_ORDNER).
#
#   tools/windows/libmicrohttpd_msw_bauen.sh [CACHE-FOLDER]
#
# Debian packages no MinGW build of libmicrohttpd. The live pages are plain HTTP on the hall's own
# network, so the library is built without TLS, documentation, examples and tests. The result is
# kept in CACHE-FOLDER (default ${XDG_CACHE_HOME:-$HOME/.cache}/rundora/libmicrohttpd-msw), in a
# folder named after the source version, the compiler and this script's hash; it is built in a
# temporary folder and moved into place when complete, under a lock. Needs deb-src entries
# (./build.sh test adds them), dpkg-dev, make and gcc-mingw-w64-x86-64-posix. Progress goes to
# standard error, the folder to standard output.
set -euo pipefail

ZIEL=x86_64-w64-mingw32
JOBS=${JOBS:-2}

meldung() { echo "libmicrohttpd-msw: $*" >&2; }

hauptteil() {
    local cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/rundora/libmicrohttpd-msw}
    mkdir -p "$cache"
    exec 9>"$cache/.sperre"
    flock 9

    local version compiler skript_hash schluessel fertig
    version=$(apt-get source --print-uris --only-source libmicrohttpd 2>/dev/null |
        awk '$2 ~ /^libmicrohttpd_.*\.dsc$/ {sub(/^libmicrohttpd_/, "", $2); sub(/\.dsc$/, "", $2); print $2; exit}')
    if [[ -z $version ]]; then
        meldung "the source package libmicrohttpd is not known to apt: a deb-src entry and 'apt-get update' are needed"
        exit 1
    fi
    compiler=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix 2>/dev/null || $ZIEL-gcc-posix -dumpfullversion)
    skript_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
    schluessel="libmicrohttpd-${version}_gcc-${compiler}_${skript_hash}"
    schluessel=${schluessel//[:\/ ]/_}
    fertig="$cache/$schluessel"
    if [[ -f $fertig/lib/libmicrohttpd.a && -f $fertig/include/microhttpd.h ]]; then
        echo "$fertig"
        exit 0
    fi

    meldung "building libmicrohttpd for Windows into $fertig (once per machine)"
    rm -rf "$cache"/.bau.*
    BAU=$(mktemp -d "$cache/.bau.XXXXXX")
    trap 'rm -rf "$BAU"' EXIT
    (cd "$BAU" && apt-get source --download-only --only-source libmicrohttpd >&2)
    dpkg-source --no-check -x "$(ls "$BAU"/libmicrohttpd_*.dsc)" "$BAU/libmicrohttpd" >&2
    # The release tarball carries its generated configure script, so no autotools run is needed.
    # Without pkg-config for the target, configure finds no GnuTLS or libcurl of the build machine.
    mkdir -p "$BAU/bau"
    (cd "$BAU/bau" && PKG_CONFIG=false "$BAU/libmicrohttpd/configure" --host=$ZIEL --prefix=/ \
        CC=$ZIEL-gcc-posix --enable-static --disable-shared --disable-https --disable-doc \
        --disable-examples --disable-curl --disable-nls --disable-dauth --disable-bauth \
        --disable-postprocessor --disable-httpupgrade --without-gnutls >&2)
    make -C "$BAU/bau/src/microhttpd" -j"$JOBS" >&2
    make -C "$BAU/bau/src/microhttpd" install DESTDIR="$BAU/installiert" >&2
    make -C "$BAU/bau/src/include" install DESTDIR="$BAU/installiert" >&2
    # Only the library and its header: the pkg-config and libtool files name the temporary folder.
    mkdir -p "$BAU/ziel/lib" "$BAU/ziel/include"
    cp "$BAU/installiert/lib/libmicrohttpd.a" "$BAU/ziel/lib/"
    cp "$BAU/installiert/include/microhttpd.h" "$BAU/ziel/include/"

    rm -rf "$fertig"
    mv "$BAU/ziel" "$fertig"
    find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$schluessel" ! -name '.bau.*' -exec rm -rf {} +
    meldung "done"
    echo "$fertig"
}

hauptteil "$@"
exit
