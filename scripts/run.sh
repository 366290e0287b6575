#!/usr/bin/env bash
# Installs what is needed, builds the release into build/ and starts the program.
# Extra arguments go to the program (for example --demo-radio).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF
cmake --build build
exec build/dist/Z100/qj6150 "$@"
