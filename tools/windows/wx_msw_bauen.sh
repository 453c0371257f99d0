#!/usr/bin/env bash
# Cross-builds wxWidgets 3.2 for Windows (MSW port, static, unicode) with Debian's MinGW-w64
# compilers, from Debian's own source packages, and prints the folder it is installed in.
#
#   tools/windows/wx_msw_bauen.sh [CACHE-FOLDER]
#
# Debian packages no MinGW build of wxWidgets; its source package builds as one, once libjpeg and
# libpng (also from Debian's sources) are built beside it. zlib is Debian's libz-mingw-w64-dev.
# The result is kept in CACHE-FOLDER (default ${XDG_CACHE_HOME:-$HOME/.cache}/rundora/wx-msw),
# in a folder named after the source versions, the compiler and this script's hash: a machine
# builds it once, and every change of one of them builds it anew. The build runs in a temporary
# folder that is moved into place only when complete, under a lock, so that an interrupted or
# concurrent run never leaves a half-built folder behind.
#
# Needs: apt sources with deb-src entries (./build.sh test adds them), dpkg-dev, cmake, make,
# g++-mingw-w64-x86-64-posix, libz-mingw-w64-dev. Progress goes to standard error, the folder to
# standard output.
set -euo pipefail

ZIEL=x86_64-w64-mingw32
CC_ZIEL=$ZIEL-gcc-posix
CXX_ZIEL=$ZIEL-g++-posix
JOBS=${JOBS:-2}
# Only what the program links: base, net and core. Everything else is left out, the image
# formats that need libraries Debian's source strips (TIFF) and XML (expat, stripped too) as well.
WX_OPTIONEN=(
    --host=$ZIEL --with-msw --disable-shared --enable-unicode
    --disable-debug_info --disable-dependency-tracking
    --with-libjpeg=sys --with-libpng=sys --with-zlib=sys --without-libtiff --without-liblzma
    --without-expat --disable-xrc --without-opengl --without-libcurl
    --disable-html --disable-htmlhelp --disable-webview --disable-mediactrl --disable-stc
    --disable-propgrid --disable-ribbon --disable-richtext --disable-aui --disable-debugreport
    --disable-webrequest --disable-tests
)

meldung() { echo "wx-msw: $*" >&2; }

# The version of the source package that "apt-get source" would fetch, without fetching it.
quellversion() {
    local version
    version=$(apt-get source --print-uris --only-source "$1" 2>/dev/null |
        awk -v p="$1_" 'index($2, p) == 1 && $2 ~ /\.dsc$/ {print substr($2, length(p) + 1, length($2) - length(p) - 4); exit}')
    if [[ -z $version ]]; then
        meldung "the source package $1 is not known to apt: a deb-src entry and 'apt-get update' are needed"
        return 1
    fi
    echo "$version"
}

# Fetches and unpacks a source package into folder $2. A security update may be listed before
# the archive serves it; then the release's own version is taken.
quelle_holen() {
    local paket=$1 ordner=$2
    local freigabe
    freigabe=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    mkdir -p "$ordner.dl"
    if ! (cd "$ordner.dl" && apt-get source --download-only --only-source "$paket" >&2); then
        [[ -n $freigabe ]] || return 1
        meldung "$paket: the newest source is not available, taking $freigabe's"
        rm -f "$ordner.dl"/*
        (cd "$ordner.dl" && apt-get source --download-only --only-source "$paket/$freigabe" >&2)
    fi
    local dsc
    dsc=$(ls "$ordner.dl"/*.dsc)
    dpkg-source --no-check -x "$dsc" "$ordner" >&2
    basename "$dsc" .dsc >>"$BAU/QUELLEN"
}

# libjpeg-turbo without its SIMD code (that would need nasm): the splash screen is all it decodes.
jpeg_bauen() {
    cmake -S "$BAU/jpeg" -B "$BAU/jpeg-bau" -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64 \
        -DCMAKE_C_COMPILER=$CC_ZIEL -DCMAKE_RC_COMPILER=$ZIEL-windres -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$fertig" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
        -DWITH_TURBOJPEG=OFF -DWITH_CRT_DLL=ON >&2
    cmake --build "$BAU/jpeg-bau" -j"$JOBS" --target jpeg-static >&2
    install -D -m644 "$BAU/jpeg-bau/libjpeg.a" "$STUFE/lib/libjpeg.a"
    install -D -m644 "$BAU/jpeg-bau/jconfig.h" "$BAU/jpeg/jpeglib.h" "$BAU/jpeg/jmorecfg.h" \
        "$BAU/jpeg/jerror.h" -t "$STUFE/include"
}

png_bauen() {
    (cd "$BAU/png" && ./configure --host=$ZIEL CC=$CC_ZIEL --prefix="$fertig" --disable-shared \
        --enable-static CFLAGS=-O2 >&2 && make -j"$JOBS" >&2 && make install DESTDIR="$BAU/ziel" >&2)
}

wx_bauen() {
    mkdir -p "$BAU/wx-bau"
    (cd "$BAU/wx-bau" && "$BAU/wx/configure" "${WX_OPTIONEN[@]}" --prefix="$fertig" \
        CC=$CC_ZIEL CXX=$CXX_ZIEL CFLAGS=-O2 CXXFLAGS=-O2 \
        CPPFLAGS="-I$STUFE/include" LDFLAGS="-L$STUFE/lib" >&2)
    # The libraries the program needs must be there, not silently left out.
    grep -q '^#define wxUSE_LIBJPEG 1' "$BAU/wx-bau/lib/wx/include/"*/wx/setup.h
    grep -q '^#define wxUSE_LIBPNG 1' "$BAU/wx-bau/lib/wx/include/"*/wx/setup.h
    make -C "$BAU/wx-bau" -j"$JOBS" >&2
    make -C "$BAU/wx-bau" install DESTDIR="$BAU/ziel" >&2
}

# The whole run is one function, read before it starts: a checkout that changes this file during
# the long build cannot change what the running copy does next.
hauptteil() {
    cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/rundora/wx-msw}
    mkdir -p "$cache"
    # One build at a time; a second caller waits and then finds the result.
    exec 9>"$cache/.sperre"
    flock 9

    skript_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
    compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || $CXX_ZIEL -dumpfullversion)
    wx_version=$(quellversion wxwidgets3.2)
    jpeg_version=$(quellversion libjpeg-turbo)
    png_version=$(quellversion libpng1.6)
    schluessel="wx-${wx_version}_jpeg-${jpeg_version}_png-${png_version}_gcc-${compiler}_${skript_hash}"
    schluessel=${schluessel//[:\/ ]/_}
    fertig="$cache/$schluessel"

    if [[ -x $fertig/bin/wx-config ]]; then
        echo "$fertig"
        exit 0
    fi

    meldung "building wxWidgets for Windows into $fertig (once per machine)"
    beginn=$SECONDS
    # What a killed run left behind (the lock is ours, so no other run is using it).
    rm -rf "$cache"/.bau.*
    BAU=$(mktemp -d "$cache/.bau.XXXXXX")
    trap 'rm -rf "$BAU"' EXIT
    # Everything is configured for its final folder and installed into a staging copy of it.
    STUFE="$BAU/ziel$fertig"
    mkdir -p "$STUFE"

    quelle_holen libjpeg-turbo "$BAU/jpeg"
    quelle_holen libpng1.6 "$BAU/png"
    quelle_holen wxwidgets3.2 "$BAU/wx"
    jpeg_bauen
    png_bauen
    wx_bauen

    echo "built in $((SECONDS - beginn)) s" >>"$BAU/QUELLEN"
    mv "$BAU/QUELLEN" "$STUFE/"

    rm -rf "$fertig"
    mv "$STUFE" "$fertig"
    if ! "$fertig/bin/wx-config" --libs core,base,net >/dev/null; then
        rm -rf "$fertig"
        meldung "the installed wx-config does not work"
        exit 1
    fi
    # Older builds of this cache (other versions or an older script) are no longer used.
    find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$schluessel" ! -name '.bau.*' -exec rm -rf {} +
    meldung "done in $((SECONDS - beginn)) s"
    echo "$fertig"
}

hauptteil "$@"
exit
