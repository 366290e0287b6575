#!/usr/bin/env bash
# Installs what is needed, cross-builds the Windows release with MinGW-w64 and
# makes its installer and portable archive:
#   bash scripts/windows.sh [BUILD_DIR]
#     -> BUILD_DIR/qj6150-<version>-setup-x64.exe, BUILD_DIR/qj6150-<version>-portable-x64.zip
# BUILD_DIR is the argument, else build-windows/. The Qt for Windows comes from
# $QJ_QT_WINDOWS, else from ../shared/toolchains/ (see scripts/windows-qt.sh);
# without one the script says so and exits with status 3. QJ_WINDOWS_CMAKE_ARGS
# adds options to the configuration (the test passes -DQJ_WERROR=ON and builds
# the tests). The build's output goes to standard error; the paths of the
# installer and the archive are the two lines on standard output.
set -euo pipefail
build="${1:-}"
if [[ -n "$build" ]]; then
    mkdir -p "$build"
    build="$(cd "$build" && pwd)"
fi
cd "$(dirname "$0")/.."
build="${build:-$PWD/build-windows}"
source scripts/windows-qt.sh

if ! qt_source="$(find_windows_qt "$PWD")"; then
    echo "No Qt for Windows: set QJ_QT_WINDOWS to one (a folder or its .tar.xz), or put" \
        "qt-6.4.2-mingw-w64-x86_64.tar.xz into ../shared/toolchains/ (README, \"Windows\")." >&2
    exit 3
fi
bash scripts/deps.sh >&2
qt="$(unpack_windows_qt "$qt_source" "$build/qt-windows")"

read -ra extra <<<"${QJ_WINDOWS_CMAKE_ARGS:-}"
options=(-DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF -DQJ_BENCH=OFF
    "-DCMAKE_TOOLCHAIN_FILE=$qt/lib/cmake/Qt6/qt.toolchain.cmake"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${extra[@]}")
if command -v ccache >/dev/null; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths inside the checkout count as relative: another clone of the same
    # sources finds the compiled files in the cache.
    export CCACHE_BASEDIR="$PWD"
fi
cmake -S . -B "$build" -G Ninja "${options[@]}" >&2
cmake --build "$build" >&2
cmake --build "$build" --target windows-packages >&2
ls "$build"/qj6150-*-setup-x64.exe "$build"/qj6150-*-portable-x64.zip
