#!/usr/bin/env bash
# Installs what is needed, builds the release and makes the Debian package of it:
#   bash scripts/package.sh [BUILD_DIR]   -> BUILD_DIR/qj6150_<version>_<arch>.deb
# BUILD_DIR is the argument, else $QJ_PACKAGE_BUILD_DIR, else build/ (the
# release build scripts/run.sh uses). QJ_PACKAGE_CMAKE_ARGS adds options to
# the configuration (the package test passes -DQJ_WERROR=ON). The build's
# output goes to standard error; the path of the package is the one line on
# standard output.
set -euo pipefail
build="${1:-${QJ_PACKAGE_BUILD_DIR:-}}"
if [[ -n "$build" ]]; then
    mkdir -p "$build"
    build="$(cd "$build" && pwd)"
fi
cd "$(dirname "$0")/.."
build="${build:-$PWD/build}"

bash scripts/deps.sh >&2
read -ra extra <<<"${QJ_PACKAGE_CMAKE_ARGS:-}"
options=(-DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF -DQJ_BENCH=OFF "${extra[@]}")
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" >&2
rm -f "$build"/qj6150_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/qj6150_*.deb)"
if command -v lintian >/dev/null; then
    # Errors fail the package; warnings are shown.
    lintian --fail-on error "$deb" >&2 ||
        { echo "lintian found errors in $deb" >&2; exit 1; }
fi
echo "$deb"
