#!/usr/bin/env bash
# The Windows build as a Windows user meets it, under Wine: cross-built by
# scripts/windows.sh in BUILD_DIR (a release with warnings as errors, and the
# core tests), the core tests run as Windows programs, the installer run
# silently in a fresh Wine prefix, the installed command-line program taken
# through new -> dump -> load -> export -> import -> diff -> read/write with a
# demo radio and a group of demo radios, the window started (offscreen) and
# closed, then uninstalled: nothing of the installation may be left. The
# portable archive and an installation in Chinese are checked as well.
#   bash tests/windows/test-windows.sh SOURCE_DIR BUILD_DIR
# Exit 77 (skipped) without a Qt for Windows.
set -euo pipefail
source_dir="$(cd "${1:?usage: test-windows.sh SOURCE_DIR BUILD_DIR}" && pwd)"
build_dir="${2:?usage: test-windows.sh SOURCE_DIR BUILD_DIR}"
mkdir -p "$build_dir"
build_dir="$(cd "$build_dir" && pwd)"

source "$source_dir/scripts/windows-qt.sh"
if ! find_windows_qt "$source_dir" >/dev/null; then
    echo "SKIPPED: no Qt for Windows (QJ_QT_WINDOWS is not set and ../shared/toolchains/ has" \
        "no qt-*-mingw-w64-x86_64.tar.xz); the Windows build is not tested"
    exit 77
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $*"; }

# The build: warnings fail it, as in the Linux test build; a unity build
# compiles the release in a fraction of the time.
step "cross-building the release and its tests"
log="$build_dir/windows.log"
status=0
packages="$(QJ_WINDOWS_CMAKE_ARGS="-DQJ_WERROR=ON -DCMAKE_UNITY_BUILD=ON -DQJ_BUILD_TESTS=ON" \
    bash "$source_dir/scripts/windows.sh" "$build_dir" 2>"$log")" || status=$?
if ((status != 0)); then
    tail -n 60 "$log" >&2
    fail "scripts/windows.sh failed ($status); the whole output is in $log"
fi
if grep -q 'warning:' "$log"; then
    grep 'warning:' "$log" >&2
    fail "the Windows build printed warnings"
fi
setup="$(grep -- '-setup-x64.exe$' <<<"$packages")"
archive="$(grep -- '-portable-x64.zip$' <<<"$packages")"
[[ -f "$setup" && -f "$archive" ]] || fail "no installer or archive: $packages"
echo "made $(basename "$setup") ($(du -h "$setup" | cut -f1)) and $(basename "$archive")"

step "the core tests as Windows programs"
(cd "$build_dir" && ctest --output-on-failure --timeout 600 --parallel "$(nproc)") ||
    fail "core tests failed under Wine"

# Wine, kept away from the user's home and desktop: no menu entries, no
# offers to install .NET or a browser engine. (Wine passes no QT_* variable on.)
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
wineserver="$(dirname "$wine")/wineserver"
[[ -x "$wineserver" ]] || wineserver="$(command -v wineserver)"
scratch="$build_dir/windows-scratch"
rm -rf "$scratch"
mkdir -p "$scratch/home"
export HOME="$scratch/home"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
# Every Windows program run here ends within this time, or the test fails.
limit=300
run() { timeout "$limit" "$wine" "$@"; }
settle() { timeout "$limit" "$wineserver" -w; }

# A pristine prefix is made once per build folder; each run starts from a copy.
template="$build_dir/wine-pristine"
if [[ ! -f "$template/system.reg" ]]; then
    step "making a pristine Wine prefix"
    rm -rf "$template"
    WINEPREFIX="$template" run wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
    WINEPREFIX="$template" settle
fi
export WINEPREFIX="$scratch/prefix"
cp -a "$template" "$WINEPREFIX"
trap 'timeout 30 "$wineserver" -k 2>/dev/null || true' EXIT
drive="$WINEPREFIX/drive_c"
user_data="$drive/users/$(id -un)/AppData/Local"
tree="$drive/Program Files/QJ6150"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/QJ6150"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QJ6150'
files_of_prefix() { (cd "$drive" && find . -path ./windows -prune -o -print | LC_ALL=C sort); }
files_of_prefix >"$scratch/before-install"

step "installing silently"
run "$setup" /S || fail "the installer failed ($?)"
settle
for path in Version.ini installed-tree uninstall.exe Z100/qj6150.exe Z100/qj6150-cli.exe \
    Z100/Qt6Core.dll Z100/libstdc++-6.dll Z100/platforms/qwindows.dll Z100/qj6150audio.dll \
    Z100/qj6150print.dll Z100/Init/0_QJ615_New.dat Z100/PIC/BK_1.jpg; do
    [[ -f "$tree/$path" ]] || fail "the installation has no $path"
done
for entry in "QJ6150 Programming Software.lnk" "Uninstall QJ6150.lnk"; do
    [[ -f "$menu/$entry" ]] || fail "the Start menu has no $entry: $(ls "$menu" 2>&1)"
done
registered="$(run reg query "$uninstall_key" 2>/dev/null | tr -d '\r')" ||
    fail "the uninstaller is not registered"
for value in DisplayName DisplayVersion UninstallString QuietUninstallString InstallLocation; do
    grep -q "$value" <<<"$registered" || fail "the uninstall entry lacks $value: $registered"
done
grep -q 'QJ6150 Programming Software' <<<"$registered" || fail "DisplayName: $registered"

# The installed command line, in a folder of the user's.
step "the installed command line"
touch "$scratch/installed"
work="$drive/work"
mkdir -p "$work"
cd "$work"
cli='C:\Program Files\QJ6150\Z100\qj6150-cli.exe'
# Runs the CLI with the expected exit status $1; its output is in out/err.
expect() {
    local want="$1"
    shift
    local got=0
    run "$cli" "$@" >"$scratch/out" 2>"$scratch/err" || got=$?
    if ((got != want)); then
        cat "$scratch/err" >&2
        fail "qj6150-cli $* exited $got, not $want"
    fi
}
expect 0 new -o radio.dat
[[ -f radio.dat && -f radio.fre ]] || fail "new wrote no pair"
expect 0 dump radio.dat
cp "$scratch/out" radio.json
grep -q '"RadioSettings"' radio.json || fail "dump printed no configuration"
expect 0 load radio.json -o loaded.dat
cmp -s radio.dat loaded.dat && cmp -s radio.fre loaded.fre || fail "dump then load changed the pair"
expect 0 export radio.dat -o channels.csv
head -n 1 channels.csv | grep -q '^Band,Group,Channel,Frequency' || fail "export: $(head -n 2 channels.csv)"
expect 0 import radio.dat channels.csv -o imported.dat
expect 0 diff radio.dat imported.dat
expect 0 pack radio.dat -o -
[[ "$(stat -c %s "$scratch/out")" == 9477 ]] ||
    fail "an image written to standard output is $(stat -c %s "$scratch/out") bytes, not 9477"

step "reading and writing demo radios"
expect 0 read --demo-radio -o read.dat
expect 0 diff read.dat radio.dat
# Written, backed up and read back; the program must also end (the backups'
# thread once left it hanging in the runtime's exit after all was printed).
expect 0 write --demo-radio radio.dat --verify
grep -q 'verified' "$scratch/err" || fail "write --verify: $(cat "$scratch/err")"
# A group: every radio written and verified at once, one of them of another model.
expect 1 write radio.dat --demo-radios 2 --verify --demo-fault COM201=model
grep -q 'COM200 .*written, verified' "$scratch/out" || fail "group write: $(cat "$scratch/out")"
grep -q 'COM201 .*wrong model' "$scratch/out" || fail "a wrong model: $(cat "$scratch/out")"
grep -q '1 radios* written, 1 failed' "$scratch/out" || fail "group summary: $(cat "$scratch/out")"
expect 0 backups
grep -q 'write' "$scratch/out" || fail "no backup of the writes: $(cat "$scratch/out")"
ls "$user_data/QJ6150/backups/"*-read.dat >/dev/null 2>&1 ||
    fail "no backups in the user's application data: $(ls -R "$user_data" 2>&1 | head)"
[[ -f "$user_data/QJ6150/QJ6150/mysetup.ini" ]] || fail "no settings in the user's application data"
ls "$user_data/QJ6150/QJ6150/logs/"log*.txt >/dev/null 2>&1 || fail "no traffic log in the user's folder"

step "names Windows keeps are refused"
expect 1 new -o NUL.dat
grep -q 'Windows keeps the name NUL' "$scratch/err" || fail "NUL.dat: $(cat "$scratch/err")"
# (new and export want .dat and .csv at the end; an image may have any name.)
expect 1 pack radio.dat -o 'image.bin.'
grep -q 'dot or space' "$scratch/err" || fail "a trailing dot: $(cat "$scratch/err")"
[[ ! -e NUL.dat && ! -e image.bin && ! -e image.bin. ]] || fail "a refused name was written: $(ls)"

step "the window starts and closes"
# Without a screen (Wine passes no QT_* variable, so the platform is an argument).
status=0
QJ_EXIT_WHEN_SHOWN=1 run 'C:\Program Files\QJ6150\Z100\qj6150.exe' -platform offscreen \
    --demo-radio >"$scratch/gui.out" 2>&1 || status=$?
((status == 0)) || { cat "$scratch/gui.out" >&2; fail "the window ended with status $status"; }
if grep -q 'cannot start' "$scratch/gui.out"; then
    cat "$scratch/gui.out" >&2
    fail "the window's demo radio did not start"
fi
settle

written="$(find "$tree" -newer "$scratch/installed")"
[[ -z "$written" ]] || fail "the programs wrote into the installed folder: $written"

step "uninstalling silently"
# The uninstaller goes on from a copy of itself; settle waits for it.
run "$tree/uninstall.exe" /S || fail "the uninstaller failed ($?)"
settle
[[ ! -e "$tree" ]] || fail "uninstalling left $(find "$tree" | head)"
[[ ! -e "$menu" ]] || fail "uninstalling left the Start menu entries"
if run reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "uninstalling left the uninstall entry"
fi
# Only what the user made is left: the work folder, and settings, logs and
# backups in the user's application data.
files_of_prefix | grep -v -e '^\./work' -e "^\./users/[^/]*/AppData/Local/QJ6150" \
    -e '^\./users/[^/]*/Temp' >"$scratch/after-uninstall"
left="$(comm -13 "$scratch/before-install" "$scratch/after-uninstall")"
[[ -z "$left" ]] || fail "uninstalling left: $left"
leftTemp="$(find "$drive/users/$(id -un)/Temp" -mindepth 1 2>/dev/null | grep -v '\.tmp$' || true)"
[[ -z "$leftTemp" ]] || echo "note: in the user's Temp folder after uninstalling: $leftTemp"
echo "PASS: installed, used and uninstalled without leftovers"

step "installing in Chinese"
run "$setup" /S /LANG=2052 || fail "the Chinese installation failed ($?)"
settle
for entry in "QJ6150 写频软件.lnk" "卸载 QJ6150.lnk"; do
    [[ -f "$menu/$entry" ]] || fail "the Chinese Start menu has no $entry: $(ls "$menu" 2>&1)"
done
run "$tree/uninstall.exe" /S || fail "the Chinese uninstaller failed ($?)"
settle
[[ ! -e "$tree" && ! -e "$menu" ]] || fail "the Chinese installation was not removed"

step "the portable archive"
portable="$drive/portable"
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$archive") || fail "cannot unpack $archive"
stem="$(basename "$archive" -portable-x64.zip)"
[[ -f "$portable/$stem/Z100/qj6150-cli.exe" && ! -e "$portable/$stem/installed-tree" ]] ||
    fail "the archive holds no portable tree: $(ls "$portable"/*)"
cli="C:\\portable\\$stem\\Z100\\qj6150-cli.exe"
expect 0 new -o portable.dat
[[ -f "$portable/$stem/language/mysetup.ini" ]] ||
    fail "the portable tree does not keep its settings: $(ls "$portable/$stem")"
echo "PASS: the Windows build"
