#!/usr/bin/env bash
# Sets up a Debian 12 machine for Rundora, builds it, and starts the program or runs every test.
#
#   ./build.sh run [FILE.rdx]   install what is missing, build the desktop program, start it
#                               (needs a graphical session)
#   ./build.sh test             install what is missing, build, run the whole test suite
#                               (normal build and its tests; meanwhile, in the background, the
#                               builds with AddressSanitizer/UndefinedBehaviorSanitizer, for
#                               Windows and for fuzzing; then every test again under the
#                               sanitizers, the benchmarks, engine, command line, platform code
#                               and the desktop program as Windows programs under Wine with their
#                               installer, last a short fuzzing run)
#   ./build.sh fuzz [SECONDS]   the fuzz targets, SECONDS each (default 60)
#   ./build.sh build            install what is missing and build everything, tests included
#
# Packages are installed with apt-get: directly as root, through sudo otherwise; without sudo the
# script names the missing packages and the command to run as root.
set -euo pipefail
cd "$(dirname "$0")"

# What the desktop program needs to build and to run (speech-dispatcher speaks for it; the live
# results are served by libmicrohttpd and their address drawn as a QR code by libqrencode).
PAKETE=(
    cmake g++ make pkg-config
    libwxgtk3.2-dev libcmark-dev libcsv-dev nlohmann-json3-dev libspeechd-dev libcurl4-openssl-dev
    libmicrohttpd-dev libqrencode-dev speech-dispatcher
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
# hears; NSIS, which makes the Windows installer that the test under Wine installs; tidy, which
# checks the live pages' HTML, and curl, which fetches the accessibility checker axe-core for them
# from the npm registry.
PAKETE_TEST=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev wine wine64 nsis
    chromium poppler-utils clang libclang-rt-14-dev orca openbox tidy curl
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

# Minutes and seconds since the script started, in front of each stage, so that a log shows where
# the time of a test run went.
stufe() {
    printf '\n=== %s (after %d:%02d)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60))
    STUFE_JETZT=$*
}

# What did not run, listed at the end of a test run: the stages after the one where the run
# stopped, and each test that ctest left out because a test it needs failed. A check that did
# not run is otherwise easily taken for one that passed.
STUFEN_GEPLANT=()
STUFE_JETZT=
NICHT_GELAUFEN=

# ctest with its arguments; its output is read afterwards for tests it did not run ("Failed
# test dependencies: A B" stands before the line of a test left out). Keeps ctest's exit status.
ctest_lauf() {
    local status=0 ausgabe
    ausgabe=$(mktemp "${TMPDIR:-/tmp}/rundora-ctest.XXXXXX")
    ctest "$@" 2>&1 | tee "$ausgabe" || status=$?
    awk '
        /^Failed test dependencies:/ { sub(/^Failed test dependencies: */, ""); braucht = $0; next }
        /\*\*\*Not Run/ {
            name = $0; sub(/^.*Test +#[0-9]+: /, "", name); sub(/ .*$/, "", name)
            if (braucht != "") print "not run: " name " – needs " braucht ", which failed"
            else print "not run: " name
            braucht = ""
        }' "$ausgabe" >>"$NICHT_GELAUFEN"
    rm -f "$ausgabe"
    return "$status"
}

zusammenfassung() {
    local status=$1 stufe offen=() gesehen=
    for stufe in "${STUFEN_GEPLANT[@]}"; do
        [[ -n $gesehen ]] && offen+=("$stufe")
        [[ $stufe == "$STUFE_JETZT" ]] && gesehen=1
    done
    if [[ -s $NICHT_GELAUFEN || $status -ne 0 && ${#offen[@]} -gt 0 ]]; then
        echo
        echo "=== not run"
        cat "$NICHT_GELAUFEN"
        if [[ $status -ne 0 ]]; then
            for stufe in "${offen[@]}"; do
                echo "not run: stage '$stufe' – the run stopped in '$STUFE_JETZT'"
            done
        fi
    fi
    rm -f "$NICHT_GELAUFEN"
}

windows_bauen() {
    # The desktop program links wxWidgets, cmark, libcsv, libmicrohttpd and libqrencode for
    # Windows, built once per machine from Debian's source packages and kept in the cache.
    quellpakete_freischalten || return 1
    local wx_msw cmark_msw libcsv_msw mhd_msw qrencode_msw
    wx_msw=$(JOBS=$JOBS tools/windows/wx_msw_bauen.sh) || return 1
    cmark_msw=$(JOBS=$JOBS tools/windows/cmark_msw_bauen.sh) || return 1
    libcsv_msw=$(tools/windows/libcsv_msw_bauen.sh) || return 1
    mhd_msw=$(JOBS=$JOBS tools/windows/libmicrohttpd_msw_bauen.sh) || return 1
    qrencode_msw=$(tools/windows/qrencode_msw_bauen.sh) || return 1
    bauen build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DRUNDORA_GUI=ON -DwxWidgets_CONFIG_EXECUTABLE="$wx_msw/bin/wx-config" -DRUNDORA_BENCH=OFF \
        -DRUNDORA_CMARK_ORDNER="$cmark_msw" -DRUNDORA_LIBCSV_ORDNER="$libcsv_msw" \
        -DRUNDORA_MHD_ORDNER="$mhd_msw" -DRUNDORA_QRENCODE_ORDNER="$qrencode_msw" \
        -DRUNDORA_LINUX_CLI="$PWD/build/bin/rundora-cli"
}

# The background builds: the sanitizer tree, the Windows tree with its libraries, the fuzz
# targets, one after the other, at low priority so that the tests in front keep their timing.
# Each writes its exit status into a file of its own, which the foreground waits for; the output
# goes into one log, shown when a step fails.
HINTERGRUND=
HINTERGRUND_PID=
hintergrund_starten() {
    HINTERGRUND=$(mktemp -d "${TMPDIR:-/tmp}/rundora-bau.XXXXXX")
    stufe "background builds started (log: $HINTERGRUND/log)"
    (
        renice -n 10 -p "$BASHPID" >/dev/null 2>&1 || true
        schritt() {
            local name=$1
            shift
            local status=0
            "$@" >>"$HINTERGRUND/log" 2>&1 || status=$?
            # Written aside and renamed: the foreground never reads a half-written status.
            echo "$status" >"$HINTERGRUND/$name.neu"
            mv "$HINTERGRUND/$name.neu" "$HINTERGRUND/$name"
            return "$status"
        }
        schritt san bauen build-san -DCMAKE_BUILD_TYPE=Debug -DRUNDORA_SANITIZE=ON -DRUNDORA_GUI=ON \
            -DRUNDORA_BENCH=OFF &&
            schritt win windows_bauen &&
            schritt fuzz env JOBS="$JOBS" tests/fuzz/fuzz.sh --nur-bauen
    ) </dev/null &
    HINTERGRUND_PID=$!
    trap 'zusammenfassung $?; hintergrund_beenden' EXIT
}

# Waits until the background step $1 has ended; stops the whole run when it failed (or when the
# background ended without reaching it).
hintergrund_abwarten() {
    local name=$1
    while [[ ! -e $HINTERGRUND/$name ]] && kill -0 "$HINTERGRUND_PID" 2>/dev/null; do
        sleep 2
    done
    if [[ ! -e $HINTERGRUND/$name || $(cat "$HINTERGRUND/$name") != 0 ]]; then
        tail -n 80 "$HINTERGRUND/log" >&2
        echo "background build failed before or in step '$name' (whole log: $HINTERGRUND/log)" >&2
        exit 1
    fi
    stufe "background step '$name' done"
}

# A run that stops early takes its background builds with it.
hintergrund_beenden() {
    if [[ -n $HINTERGRUND_PID ]]; then
        mit_nachkommen_beenden "$HINTERGRUND_PID"
    fi
}

mit_nachkommen_beenden() {
    local kind
    kill -STOP "$1" 2>/dev/null || return 0
    for kind in $(pgrep -P "$1"); do
        mit_nachkommen_beenden "$kind"
    done
    kill -TERM "$1" 2>/dev/null || true
    kill -CONT "$1" 2>/dev/null || true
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
    STUFEN_GEPLANT=("normal build" "tests of the normal build" "tests of the sanitizer build"
        "benchmarks, on a quiet machine" "Windows tests under Wine" "fuzzing")
    NICHT_GELAUFEN=$(mktemp "${TMPDIR:-/tmp}/rundora-nicht-gelaufen.XXXXXX")
    trap 'zusammenfassung $?' EXIT
    stufe "normal build"
    bauen build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNDORA_GUI=ON -DRUNDORA_TESTS=ON -DRUNDORA_BENCH=ON
    # The other trees are compiled while the normal tree's tests run: most of that time goes to
    # desktop tests waiting for the program and the screen reader, which leaves the processor to
    # the compiler. The benchmarks wait until the machine is quiet again.
    hintergrund_starten
    stufe "tests of the normal build"
    ctest_lauf --test-dir build --output-on-failure -j"$JOBS" -E '^bench_'
    # Everything once more with the sanitizers, the desktop program and its tests included:
    # damaged files must fail cleanly, not by luck, and no window may rely on undefined
    # behaviour. The whole-day walk with Orca stays in the normal build: it takes minutes, and
    # under the sanitizers Orca's timing would decide more than the program; the shorter Orca
    # walk and every other desktop test run here.
    hintergrund_abwarten san
    stufe "tests of the sanitizer build"
    ctest_lauf --test-dir build-san --output-on-failure -j"$JOBS" -E '^gui_orca_tag$'
    hintergrund_abwarten win
    hintergrund_abwarten fuzz
    stufe "benchmarks, on a quiet machine"
    ctest_lauf --test-dir build --output-on-failure -R '^bench_'
    # And as Windows programs, run under Wine in a prefix of their own: most users are on
    # Windows, and its file names, line ends and code pages must behave the same there.
    stufe "Windows tests under Wine"
    weinpraefix=$(mktemp -d)
    trap 'zusammenfassung $?; rm -rf "$weinpraefix"; hintergrund_beenden' EXIT
    WINEPREFIX=$weinpraefix WINEDEBUG=-all ctest_lauf --test-dir build-win --output-on-failure
    stufe "fuzzing"
    JOBS=$JOBS tests/fuzz/fuzz.sh 30
    rm -rf "$HINTERGRUND"
    stufe "done"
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
