#!/usr/bin/env bash
# Sets up a Debian 12 machine for Rundora, builds it, and starts the program or runs every test.
#
#   ./build.sh run [FILE.rdx]   install what is missing, build the desktop program, start it
#                               (needs a graphical session)
#   ./build.sh test             install what is missing, build, run the whole test suite
#                               (normal build, then engine and command line under
#                               AddressSanitizer/UndefinedBehaviorSanitizer, then engine,
#                               command line, platform code and the desktop program as Windows
#                               programs under Wine with their installer, last a short fuzzing run)
#   ./build.sh fuzz [SECONDS]   the fuzz targets, SECONDS each (default 60)
#   ./build.sh build            install what is missing and build everything, tests included
#
# Packages are installed with apt-get: directly as root, through sudo otherwise; without sudo the
# script names the missing packages and the command to run as root.
set -euo pipefail
cd "$(dirname "$0")"

# What the desktop program needs to build and to run (speech-dispatcher speaks for it).
PAKETE=(
    cmake g++ make pkg-config
    libwxgtk3.2-dev libcmark-dev libcsv-dev nlohmann-json3-dev libspeechd-dev libcurl4-openssl-dev
    speech-dispatcher
)
# What building the tests and benchmarks needs: GoogleTest and Google Benchmark; the virtual X
# server, keyboard and clipboard tools and the AT-SPI stack that the desktop tests drive.
PAKETE_BAU=(
    ccache libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool xclip dbus-daemon at-spi2-core python3-pyatspi python3-xlib
)
# Only for the test suite: the Windows cross build and Wine to run its tests (wxWidgets for
# Windows is built from Debian's source packages, hence dpkg-dev and MinGW's zlib); a headless
# browser and the PDF tools that count the printed pages of the documents; the screen reader
# Orca and the window manager openbox, through which the desktop tests hear what a blind user
# hears; NSIS, which makes the Windows installer that the test under Wine installs.
PAKETE_TEST=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev wine wine64 nsis
    chromium poppler-utils clang libclang-rt-14-dev orca openbox
)
JOBS=$(nproc 2>/dev/null || echo 2)

# The program and its tests read and write UTF-8 file names and texts. Without a UTF-8 locale
# (LANG unset, as on a minimal Debian) C and wx convert them through ASCII. C.UTF-8 is part of
# Debian's C library, so it exists without the locales package. A UTF-8 locale of the user's own
# is kept: the program takes its formats from it.
if [[ $(locale charmap 2>/dev/null) != UTF-8 ]]; then
    export LC_ALL=C.UTF-8
fi

pakete_installieren() {
    local fehlend=()
    for paket in "${PAKETE[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
            fehlend+=("$paket")
        fi
    done
    ((${#fehlend[@]})) || return 0
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null 2>&1; then
            pakete_hinweis "${fehlend[@]}"
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${fehlend[*]}"
    if ! "${sudo[@]}" apt-get update ||
        ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${fehlend[@]}"; then
        pakete_hinweis "${fehlend[@]}"
        exit 1
    fi
}

# apt-get source needs deb-src entries. Each deb entry of the machine's own sources gets its
# deb-src twin in a file of ours, once; a machine that has them already is left as it is.
quellpakete_freischalten() {
    if apt-cache showsrc --only-source wxwidgets3.2 2>/dev/null | grep -q '^Package:'; then
        return 0
    fi
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "apt has no deb-src entries; add them as root for 'apt-get source', then run $0 again" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    local ziel=/etc/apt/sources.list.d/rundora-deb-src datei zeilen= stanzas
    stanzas=$(mktemp)
    for datei in /etc/apt/sources.list.d/*.sources; do
        [[ -e $datei && $datei != "$ziel.sources" ]] || continue
        # deb822 stanzas whose types include "deb", copied with "Types: deb-src".
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*[ \t]deb([ \t]|\n|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$datei"
    done >"$stanzas"
    if [[ -e /etc/apt/sources.list ]]; then
        zeilen=$(sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list)
    fi
    if [[ -s $stanzas ]]; then
        echo "Adding deb-src entries: $ziel.sources"
        "${sudo[@]}" install -m644 "$stanzas" "$ziel.sources"
    fi
    rm -f "$stanzas"
    if [[ -n $zeilen ]]; then
        echo "Adding deb-src entries: $ziel.list"
        echo "$zeilen" | "${sudo[@]}" tee "$ziel.list" >/dev/null
    fi
    "${sudo[@]}" apt-get update
}

pakete_hinweis() {
    {
        echo "These Debian packages are missing: $*"
        echo "Install them as root (for example after 'su -'), then run $0 again:"
        echo "    apt-get update && apt-get install -y --no-install-recommends $*"
    } >&2
}

konfigurieren() {
    local ordner=$1
    shift
    # ccache keeps compiled objects between builds; paths relative to the checkout make a fresh
    # clone (as CI makes) reuse what an earlier build of the same sources compiled.
    local zwischenspeicher=()
    if command -v ccache >/dev/null 2>&1; then
        export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
        zwischenspeicher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$ordner" -DRUNDORA_WERROR=ON "${zwischenspeicher[@]}" "$@"
}

bauen() {
    konfigurieren "$@"
    cmake --build "$1" -j"$JOBS"
}

befehl=${1:-run}
shift || true
case "$befehl" in
run)
    # Only the program (and its language files, copied when configuring): no tests, no benchmarks.
    pakete_installieren
    konfigurieren build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNDORA_GUI=ON -DRUNDORA_TESTS=OFF -DRUNDORA_BENCH=OFF
    cmake --build build -j"$JOBS" --target rundora
    exec build/bin/rundora "$@"
    ;;
build)
    pakete_installieren "${PAKETE_BAU[@]}"
    bauen build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNDORA_GUI=ON -DRUNDORA_TESTS=ON -DRUNDORA_BENCH=ON
    ;;
test)
    pakete_installieren "${PAKETE_BAU[@]}" "${PAKETE_TEST[@]}"
    # The same results whatever the caller's locale: Wine takes its code page from it (without
    # UTF-8 it cannot create a file named "Übungen"), the desktop tests pass umlauts around.
    export LC_ALL=C.UTF-8
    unset LANGUAGE
    bauen build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNDORA_GUI=ON -DRUNDORA_TESTS=ON -DRUNDORA_BENCH=ON
    ctest --test-dir build --output-on-failure -j"$JOBS"
    # Everything once more with the sanitizers, the desktop program and its tests included:
    # damaged files must fail cleanly, not by luck, and no window may rely on undefined
    # behaviour.
    bauen build-san -DCMAKE_BUILD_TYPE=Debug -DRUNDORA_SANITIZE=ON -DRUNDORA_GUI=ON -DRUNDORA_BENCH=OFF
    # The whole-day walk with Orca stays in the normal build: it takes minutes, and under the
    # sanitizers Orca's timing would decide more than the program; the shorter Orca walk and
    # every other desktop test run here.
    ctest --test-dir build-san --output-on-failure -j"$JOBS" -E '^gui_orca_tag$'
    # And as Windows programs, run under Wine in a prefix of their own: most users are on
    # Windows, and its file names, line ends and code pages must behave the same there. The
    # desktop program links wxWidgets, cmark and libcsv for Windows, built once per machine and
    # kept in the cache.
    quellpakete_freischalten
    wx_msw=$(JOBS=$JOBS tools/windows/wx_msw_bauen.sh)
    cmark_msw=$(JOBS=$JOBS tools/windows/cmark_msw_bauen.sh)
    libcsv_msw=$(tools/windows/libcsv_msw_bauen.sh)
    bauen build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DRUNDORA_GUI=ON -DwxWidgets_CONFIG_EXECUTABLE="$wx_msw/bin/wx-config" -DRUNDORA_BENCH=OFF \
        -DRUNDORA_CMARK_ORDNER="$cmark_msw" -DRUNDORA_LIBCSV_ORDNER="$libcsv_msw" \
        -DRUNDORA_LINUX_CLI="$PWD/build/bin/rundora-cli"
    weinpraefix=$(mktemp -d)
    trap 'rm -rf "$weinpraefix"' EXIT
    WINEPREFIX=$weinpraefix WINEDEBUG=-all ctest --test-dir build-win --output-on-failure
    JOBS=$JOBS tests/fuzz/fuzz.sh 30
    ;;
fuzz)
    pakete_installieren "${PAKETE_BAU[@]}" "${PAKETE_TEST[@]}"
    JOBS=$JOBS tests/fuzz/fuzz.sh "${1:-60}"
    ;;
*)
    echo "usage: $0 run [FILE.rdx] | test | build | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
