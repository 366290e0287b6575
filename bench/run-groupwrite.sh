#!/usr/bin/env bash
# Group write benchmark: 1, 2, 4, 8, 16 and 32 paced radios written at once, with and
# without verify, each as a ratio to one radio's time in the same run.
#   bash bench/run-groupwrite.sh [largest group, default 32]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF -DQJ_BENCH=ON >/dev/null
cmake --build build --target bench_groupwrite
build/bench/bench_groupwrite "${1:-32}"
