#!/usr/bin/env bash
# Takes the README's screenshots of the main window (with its channel window),
# in English, Chinese, German and Polish, under a virtual X server. Builds the
# release first (as scripts/run.sh does).
#   bash scripts/screenshots.sh   -> docs/main-{en,zh,de,pl}.png, docs/group-write.png
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
sudo=""
[[ "$(id -u)" -ne 0 ]] && sudo="sudo"
for p in imagemagick x11-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        { $sudo apt-get update -q && $sudo apt-get install -y -q --no-install-recommends "$p"; }
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_TESTS=OFF >/dev/null
cmake --build build

mkdir -p docs
shoot() {
    local locale="$1" out="$2"
    # A fresh home and run tree copy: no stored window position, no earlier settings.
    local scratch
    scratch="$(mktemp -d)"
    cp -r build/dist "$scratch/dist"
    # The language chosen last time is kept in the run tree's settings; a new
    # user has none, so the locale decides.
    rm -f "$scratch/dist/language/mysetup.ini"
    HOME="$scratch" LANG="$locale" LC_ALL="$locale" LANGUAGE="" xvfb-run -a -s "-screen 0 1280x860x24" \
        bash -c '
            "$0/dist/Z100/qj6150" &
            pid=$!
            for _ in $(seq 50); do
                # The main window, found by its class (its title may not print in this locale).
                id=$(xwininfo -root -tree 2>/dev/null | awk "/\\(\"qj6150\" \"QJ6150\"\\)/ {print \$1; exit}")
                [[ -n "$id" ]] && break
                sleep 0.2
            done
            sleep 1.5
            import -window "$id" "$1"
            kill "$pid"
        ' "$scratch" "$out"
    rm -rf "$scratch"
    echo "wrote $out"
}
shoot en_GB.UTF-8 docs/main-en.png
shoot zh_CN.UTF-8 docs/main-zh.png
shoot de_DE.UTF-8 docs/main-de.png
shoot pl_PL.UTF-8 docs/main-pl.png

# The group write window after a run with one failure, taken by its GUI test
# (three demo radios, one of the wrong model) from the test build.
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQJ_BENCH=OFF >/dev/null
cmake --build build-tests --target tst_groupwritewindow
(cd build-tests && QJ_SCREENSHOT_DIR="$PWD/../docs" QT_QPA_PLATFORM=offscreen \
    ctest -R '^tst_groupwritewindow$' --output-on-failure >/dev/null)
echo "wrote docs/group-write.png"
