#!/usr/bin/env bash
# Installs what is needed, builds the release into build/ (as scripts/run.sh
# does) and makes the Debian package of it:
#   bash scripts/package.sh        -> build/qj6150_<version>_<arch>.deb
# The path of the package is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF >/dev/null
cmake --build build
rm -f build/qj6150_*.deb
(cd build && cpack -G DEB >/dev/null)
deb="$(ls build/qj6150_*.deb)"
if command -v lintian >/dev/null; then
    # Errors fail the package; warnings are shown.
    lintian --fail-on error "$deb" >&2 ||
        { echo "lintian found errors in $deb" >&2; exit 1; }
fi
echo "$PWD/$deb"
