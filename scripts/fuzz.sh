#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs one of them.
#   bash scripts/fuzz.sh fuzz_datafiles 600     (target, seconds)
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh TARGET SECONDS}"
seconds="${2:-60}"

bash scripts/deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQJ_FUZZ=ON -DQJ_BUILD_TESTS=OFF -DQJ_BENCH=OFF
cmake --build build-fuzz --target "$target" qj6150-release-data

corpus="fuzz-corpus/$target"
mkdir -p "$corpus" fuzz-artifacts
if [[ -z "$(ls -A "$corpus")" ]]; then
    if [[ "$target" == fuzz_datafiles ]]; then
        # Seeds: the shipped default pairs, as "exact record" inputs.
        for f in build-fuzz/dist/Z100/Init/*.dat; do
            { printf '\x02\x00\x00'; cat "$f" "${f%dat}fre"; } > "$corpus/$(basename "$f").seed"
        done
    fi
    if [[ -d "fuzz/seeds/$target" ]]; then
        cp fuzz/seeds/"$target"/* "$corpus"/
    fi
fi
# Saves flush to the disk; on a memory file system that costs nothing.
if [[ -d /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/$target" -max_total_time="$seconds" \
    -artifact_prefix=fuzz-artifacts/ -print_final_stats=1 "$corpus"
