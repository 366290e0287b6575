#!/usr/bin/env bash
# Takes the README's screenshot of the Windows build: the main window of
# qj6150.exe in a Wine desktop under a virtual X server. Builds the Windows
# release first (as scripts/windows.sh does, into build-windows/) unless a
# Windows build folder is given.
#   bash scripts/screenshot-windows.sh [BUILD_DIR]   -> docs/main-windows.png
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
sudo=""
[[ "$(id -u)" -ne 0 ]] && sudo="sudo"
# fonts-wine: the glyphs Wine draws the window frame's buttons with.
for p in imagemagick x11-utils fonts-wine; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        { $sudo apt-get update -q && $sudo apt-get install -y -q --no-install-recommends "$p"; }
done
build="${1:-}"
if [[ -z "$build" ]]; then
    build=build-windows
    bash scripts/windows.sh "$build" >/dev/null
fi
[[ -f "$build/dist/Z100/qj6150.exe" ]] || { echo "no Windows build in $build" >&2; exit 1; }

# A fresh Wine prefix and a copy of the run tree: no stored window position,
# no earlier settings; the locale chooses English.
scratch="$(mktemp -d)"
trap 'WINEPREFIX="$scratch/prefix" timeout 30 /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
cp -r "$build/dist" "$scratch/dist"
rm -rf "$scratch/dist/language" "$scratch/dist/Z100"/log*.txt
mkdir -p docs
size=1024x768
HOME="$scratch" LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEPREFIX="$scratch/prefix" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" PATH="/usr/lib/wine:$PATH" \
    timeout 600 xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
        wine64 wineboot -i >/dev/null 2>&1
        wineserver -w
        # A Wine desktop of the screen'"'"'s size draws the window frame as Windows does.
        wine64 explorer /desktop=QJ6150,'"$size"' "$0/dist/Z100/qj6150.exe" >/dev/null 2>&1 &
        # The main window, by its title ("QJ6150[...]") and its program.
        for _ in $(seq 300); do
            xwininfo -root -tree 2>/dev/null | grep -q "\"QJ6150\[[^\"]*\": (\"qj6150.exe\"" && break
            sleep 0.5
        done
        sleep 10
        import -window root "$1"
        wineserver -k
    ' "$scratch" docs/main-windows.png
echo "wrote docs/main-windows.png"
