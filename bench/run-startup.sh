#!/usr/bin/env bash
# Start-up benchmark: time from process start to the main window shown, and
# peak memory, each as a ratio against a bare Qt main window measured in the
# same run. Uses a release build in build/ and a virtual X server.
#   bash bench/run-startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF -DQJ_BENCH=ON >/dev/null
cmake --build build --target qj6150 bench_startup bench_barewindow qj6150-release-data qj6150-artwork
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
HOME="$scratch" xvfb-run -a -s "-screen 0 1280x860x24" \
    build/bench/bench_startup build/dist/Z100/qj6150 build/bench/bench_barewindow "${1:-21}"
