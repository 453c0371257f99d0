#!/usr/bin/env bash
# Sets up a Debian 12 machine for Rundora, builds it, and starts the program or runs every test.
#
#   ./build.sh run [FILE.rdx]   install what is missing, build, start the program
#   ./build.sh test             install what is missing, build, run the whole test suite
#                               (normal build, then engine and command line under
#                               AddressSanitizer/UndefinedBehaviorSanitizer, then engine,
#                               command line and platform code as Windows programs under Wine)
#   ./build.sh build            install what is missing and build only
set -euo pipefail
cd "$(dirname "$0")"

PAKETE=(
    cmake g++ make pkg-config
    libwxgtk3.2-dev libcmark-dev nlohmann-json3-dev libspeechd-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool xclip dbus-daemon at-spi2-core python3-pyatspi speech-dispatcher
)
# Only for the test suite: the Windows cross build and Wine to run its tests; a headless
# browser and the PDF tools that count the printed pages of the documents.
PAKETE_TEST=(g++-mingw-w64-x86-64-posix wine wine64 chromium poppler-utils clang libclang-rt-14-dev)
JOBS=$(nproc 2>/dev/null || echo 2)

pakete_installieren() {
    local fehlend=()
    for paket in "${PAKETE[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
            fehlend+=("$paket")
        fi
    done
    if ((${#fehlend[@]})); then
        echo "Installing: ${fehlend[*]}"
        local sudo=()
        if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
        "${sudo[@]}" apt-get update
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
    fi
}

bauen() {
    local ordner=$1
    shift
    cmake -S . -B "$ordner" -DRUNDORA_WERROR=ON "$@"
    cmake --build "$ordner" -j"$JOBS"
}

befehl=${1:-run}
shift || true
case "$befehl" in
run)
    pakete_installieren
    bauen build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec build/bin/rundora "$@"
    ;;
build)
    pakete_installieren
    bauen build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ;;
test)
    pakete_installieren "${PAKETE_TEST[@]}"
    bauen build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build --output-on-failure -j"$JOBS"
    # The engine once more with the sanitizers: damaged files must fail cleanly, not by luck.
    bauen build-san -DCMAKE_BUILD_TYPE=Debug -DRUNDORA_SANITIZE=ON -DRUNDORA_GUI=OFF -DRUNDORA_BENCH=OFF
    ctest --test-dir build-san --output-on-failure -j"$JOBS"
    # And as Windows programs, run under Wine in a prefix of their own: most users are on
    # Windows, and its file names, line ends and code pages must behave the same there.
    bauen build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
        -DRUNDORA_GUI=OFF -DRUNDORA_BENCH=OFF
    weinpraefix=$(mktemp -d)
    trap 'rm -rf "$weinpraefix"' EXIT
    WINEPREFIX=$weinpraefix WINEDEBUG=-all ctest --test-dir build-win --output-on-failure
    JOBS=$JOBS tests/fuzz/fuzz.sh 30
    ;;
fuzz)
    pakete_installieren "${PAKETE_TEST[@]}"
    JOBS=$JOBS tests/fuzz/fuzz.sh "${1:-60}"
    ;;
*)
    echo "usage: $0 run [FILE.rdx] | test | build" >&2
    exit 2
    ;;
esac
