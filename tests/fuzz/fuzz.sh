#!/usr/bin/env bash
# Fuzzes every input the program reads from outside: the tournament file (with its round trip),
# the JSON input of "rundora-cli build", language files, the settings file and the team lists
# the teams dialog and "rundora-cli import-teams" import.
#
#   tests/fuzz/fuzz.sh [SECONDS]   build the targets, then run each for SECONDS (default 60)
#
# The targets are built with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz. Each run starts from the seed corpus in tests/fuzz/corpus/<target>/; what it finds
# on the way goes to a scratch corpus outside the repository. A crash, a memory error, a broken
# round trip or an input slower than 10 seconds stops the script with the input's path.
set -euo pipefail
cd "$(dirname "$0")/../.."

# "--nur-bauen" only builds the targets (the test command builds them in the background).
nur_bauen=false
if [[ ${1:-} == --nur-bauen ]]; then
    nur_bauen=true
    shift
fi
sekunden=${1:-60}
ordner=${RUNDORA_FUZZ_ORDNER:-build-fuzz}
ziele=(turnierdatei turnierjson sprachdatei einstellungsdatei mannschaftsimport)

CC=clang CXX=clang++ cmake -S . -B "$ordner" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNDORA_WERROR=ON \
    -DRUNDORA_SANITIZE=ON -DRUNDORA_FUZZ=ON -DRUNDORA_GUI=OFF -DRUNDORA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$ordner" -j"${JOBS:-2}" --target "${ziele[@]/#/fuzz_}"
if $nur_bauen; then
    exit 0
fi

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/rundora-fuzz.XXXXXX")
echo "scratch corpus and findings: $arbeit"
for ziel in "${ziele[@]}"; do
    mkdir -p "$arbeit/$ziel"
    protokoll="$arbeit/$ziel.log"
    if ! "$ordner/bin/fuzz_$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$arbeit/$ziel-" \
        "$arbeit/$ziel" "tests/fuzz/corpus/$ziel" >"$protokoll" 2>&1; then
        tail -n 40 "$protokoll"
        echo "fuzz_$ziel: FINDING, input kept in $arbeit (log: $protokoll)" >&2
        exit 1
    fi
    # The last status line (runs, coverage, executions per second) and the totals.
    echo "fuzz_$ziel: $(grep -E '^#[0-9]+' "$protokoll" | tail -n 1)"
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$protokoll" | sed 's/^/    /'
done
rm -rf "$arbeit"
