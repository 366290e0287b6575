#!/usr/bin/env bash
# Transfer benchmark: complete reads and writes against the simulated radio on
# a pseudo-terminal, unpaced (wall time, time per block) and paced at 9600 baud
# (ratio against the wire-time limit). Uses a release build in build/.
#   bash bench/run-transfer.sh [unpaced runs] [paced runs through the window]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF -DQJ_BENCH=ON >/dev/null
cmake --build build --target bench_transfer bench_apptransfer
build/bench/bench_transfer "${1:-7}"
QT_QPA_PLATFORM=offscreen build/bench/bench_apptransfer "${2:-3}"
