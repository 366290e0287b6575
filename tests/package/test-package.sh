#!/usr/bin/env bash
# The Debian package as a user meets it: built by scripts/package.sh in
# BUILD_DIR (never the source tree's build/), installed with dpkg into a
# scratch root (its own package database), and the command-line program
# started from there by root and by a user who cannot write the installed
# /usr. Settings must land in each one's configuration folder and nothing may
# be written in the tree, so `dpkg -r` leaves nothing behind. The metadata is
# checked as well: AppStream (when appstreamcli is installed) and the manual
# pages. The release build's output is shown, and a compiler warning in it
# fails the test.
#   bash tests/package/test-package.sh SOURCE_DIR BUILD_DIR
# Exit 77 (skipped) without dpkg-deb.
set -euo pipefail
source_dir="${1:?usage: test-package.sh SOURCE_DIR BUILD_DIR}"
build_dir="${2:?usage: test-package.sh SOURCE_DIR BUILD_DIR}"

if ! command -v dpkg-deb >/dev/null; then
    echo "SKIPPED: dpkg-deb is not available, the Debian package is not tested"
    exit 77
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$build_dir"
log="$build_dir/package.log"
status=0
# Warnings fail the build; a unity build compiles the same release in a
# fraction of the time.
options="-DQJ_WERROR=ON -DCMAKE_UNITY_BUILD=ON"
deb="$(QJ_PACKAGE_CMAKE_ARGS="$options" bash "$source_dir/scripts/package.sh" "$build_dir" 2>"$log")" ||
    status=$?
cat "$log" >&2
((status == 0)) || fail "scripts/package.sh failed ($status)"
if grep -q 'warning:' "$log"; then
    grep 'warning:' "$log" >&2
    fail "the release build printed warnings"
fi
[[ -f "$deb" ]] || fail "scripts/package.sh made no package"
version="$(dpkg-deb -f "$deb" Version)"
arch="$(dpkg --print-architecture)"
[[ "$(basename "$deb")" == "qj6150_${version}_${arch}.deb" ]] || fail "package named $(basename "$deb")"
depends="$(dpkg-deb -f "$deb" Depends)"
[[ "$depends" == *libqt6core6* && "$depends" == *libqt6serialport6* ]] ||
    fail "Depends lacks the Qt libraries: $depends"

scratch="$(mktemp -d)"
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
root="$scratch/root"
# A package database of its own: the scratch root is a system with only this
# package, so its dependencies are not there.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
pkg() { dpkg --root="$root" --log="$scratch/dpkg.log" --force-not-root --force-depends "$@"; }
pkg -i "$deb" >"$scratch/dpkg.out" 2>&1 || { cat "$scratch/dpkg.out" >&2; fail "dpkg -i failed"; }

for path in usr/bin/qj6150 usr/bin/qj6150-cli usr/lib/qj6150/Version.ini \
    usr/lib/qj6150/Z100/Init/1_QJ615_New.dat usr/lib/qj6150/Z100/PIC/qj6150.png \
    usr/lib/qj6150/Z100/libqj6150audio.so usr/share/applications/qj6150.desktop \
    usr/share/icons/hicolor/256x256/apps/qj6150.png usr/share/icons/hicolor/48x48/apps/qj6150.png \
    usr/share/metainfo/org.qj6150.QJ6150.metainfo.xml usr/share/man/man1/qj6150-cli.1.gz \
    usr/lib/udev/rules.d/70-qj6150-cables.rules usr/share/doc/qj6150/copyright \
    usr/lib/qj6150/installed-tree; do
    [[ -e "$root/$path" ]] || fail "the package has no /$path"
done
[[ "$(readlink -f "$root/usr/bin/qj6150-cli")" == "$root/usr/lib/qj6150/Z100/qj6150-cli" ]] ||
    fail "/usr/bin/qj6150-cli does not lead to the run tree"
[[ ! -e "$root/usr/lib/qj6150/language" ]] || fail "the package carries a settings folder"
man="$(zcat "$root/usr/share/man/man1/qj6150-cli.1.gz")"
grep -q 'dump' <<<"$man" || fail "the manual page of qj6150-cli does not carry its help"
grep -Eq '^\.TH QJ6150-CLI 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}"' <<<"$man" ||
    fail "the manual page of qj6150-cli has no date: $(grep '^\.TH' <<<"$man")"
grep -A2 '^\.SH SYNOPSIS' <<<"$man" | grep -qF '<command> [options]' ||
    fail "the synopsis of qj6150-cli does not name the command"
for command in read write; do
    grep -E "^  $command " <<<"$man" | grep -qF '\-\-demo\-radio' ||
        fail "the $command line of the manual page does not mention --demo-radio"
done
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.qj6150.QJ6150.metainfo.xml" >&2 ||
        fail "appstreamcli validate found errors"
fi

# Installed files carry the package's whole-second times, older than this mark.
touch "$scratch/before"

# Runs new and dump as a user ($1: a name for the messages, $2: the home
# folder, then the command that becomes that user, if any); their settings
# must be in that home, never in the tree.
run_as() {
    local who="$1" home="$2"
    shift 2
    local out="$home/out"
    mkdir -p "$out"
    [[ $# -eq 0 ]] || chown -R nobody "$home"
    run() {
        "$@" env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
            XDG_DATA_HOME="$home/.local/share" LANG=C.UTF-8 QT_LOGGING_RULES="qj6150.app.info=true" \
            "$root/usr/bin/qj6150-cli" "${cli[@]}"
    }
    cli=(new -o "$out/radio.dat")
    run "$@" 2>"$scratch/new.err" || { cat "$scratch/new.err" >&2; fail "new failed for $who"; }
    [[ -f "$out/radio.dat" && -f "$out/radio.fre" ]] || fail "new wrote no file pair for $who"
    local settings="$home/.config/QJ6150/QJ6150/mysetup.ini"
    local logs="$home/.local/share/QJ6150/QJ6150/logs"
    # The program's own lines go to the day's log, not among the messages.
    cat "$logs"/log*.txt 2>/dev/null | grep -qF "settings in $settings, logs in $logs" ||
        { cat "$scratch/new.err" >&2; fail "no log line names the folders of $who"; }
    ! grep -qF "qj6150.app" "$scratch/new.err" ||
        { cat "$scratch/new.err" >&2; fail "log lines among the messages of $who"; }
    cli=(dump "$out/radio.dat")
    run "$@" >"$scratch/dump.json" 2>"$scratch/dump.err" ||
        { cat "$scratch/dump.err" >&2; fail "dump failed for $who"; }
    grep -q '^{' "$scratch/dump.json" || fail "dump printed no JSON for $who"
    [[ -f "$settings" ]] || fail "no settings in the configuration folder of $who ($settings)"
    [[ -d "$home/.local/share/QJ6150/QJ6150/logs" ]] || fail "no log folder for $who"
    local written
    written="$(find "$root" -path "$root/var" -prune -o -newer "$scratch/before" -print)"
    [[ -z "$written" ]] || fail "$who wrote inside the installed tree: $written"
    echo "PASS: $who runs $(basename "$deb") without writing into it; settings in $settings"
}

# A user who cannot write the tree: nobody when run as root, else this user
# with the tree made read-only. Root, who can, must leave it alone as well.
if [[ "$(id -u)" -eq 0 ]]; then
    run_as "a user" "$scratch/home" setpriv --reuid=nobody --regid=nogroup --clear-groups
    run_as root "$scratch/root-home"
else
    chmod -R a-w "$root/usr"
    run_as "a user" "$scratch/home"
    chmod -R u+w "$root/usr"
fi

# Removing the package leaves nothing of it behind.
pkg -r qj6150 >"$scratch/dpkg.out" 2>&1 || { cat "$scratch/dpkg.out" >&2; fail "dpkg -r failed"; }
left="$(find "$root" -mindepth 1 -path "$root/var" -prune -o -print)"
[[ -z "$left" ]] || fail "dpkg -r left behind: $left"
echo "PASS: dpkg -r leaves nothing behind"
