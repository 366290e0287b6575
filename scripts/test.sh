#!/usr/bin/env bash
# Installs what is needed, builds everything with warnings as errors under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-tests/, and runs
# every test, side by side (GUI tests offscreen). Extra arguments go to ctest.
# For speed the Qt headers are precompiled, the libraries are unity builds, the
# benchmarks are not built, LLVM's linker links (the sanitized test programs
# in a fraction of the GNU linker's time), and the debug information is line
# tables only (enough for the sanitizers' stack traces).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
# ccache, when there is one, makes a second run quick.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The libraries are compiled as unity builds (a few large files instead of
# hundreds); each test stays a file of its own.
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DQJ_SANITIZE=ON -DQJ_WERROR=ON -DQJ_PCH=ON -DQJ_BENCH=OFF -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
    "${launcher[@]}"
cmake --build build-tests
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 --parallel "$(nproc)" "$@"
