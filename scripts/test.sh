#!/usr/bin/env bash
# Installs what is needed, builds everything with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-tests/, and runs
# every test (GUI tests offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQJ_SANITIZE=ON -DQJ_WERROR=ON
cmake --build build-tests
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 "$@"
