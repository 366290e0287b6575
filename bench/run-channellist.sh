#!/usr/bin/env bash
# Channel list benchmark: opening the channel list on a full CB band as a
# ratio to opening the channel window, in one run. Uses a release build in build/.
#   bash bench/run-channellist.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF -DQJ_BENCH=ON >/dev/null
cmake --build build --target bench_channellist
QT_QPA_PLATFORM=offscreen build/bench/bench_channellist "${1:-21}"
