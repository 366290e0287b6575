#!/usr/bin/env bash
# The Debian package as a user meets it: built by scripts/package.sh in
# BUILD_DIR (never the source tree's build/), unpacked into a scratch root with
# dpkg -x, and the command-line program started from there by a user who cannot
# write the unpacked /usr. Its settings must land in that user's configuration
# folder and nothing may be written in the tree. The release build's output is
# shown, and a compiler warning in it fails the test.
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
dpkg -x "$deb" "$root"

for path in usr/bin/qj6150 usr/bin/qj6150-cli usr/lib/qj6150/Version.ini \
    usr/lib/qj6150/Z100/Init/1_QJ615_New.dat usr/lib/qj6150/Z100/PIC/qj6150.png \
    usr/lib/qj6150/Z100/libqj6150audio.so usr/share/applications/qj6150.desktop \
    usr/share/icons/hicolor/256x256/apps/qj6150.png usr/share/icons/hicolor/48x48/apps/qj6150.png \
    usr/share/metainfo/org.qj6150.QJ6150.metainfo.xml usr/share/man/man1/qj6150-cli.1.gz \
    usr/lib/udev/rules.d/70-qj6150-cables.rules usr/share/doc/qj6150/copyright; do
    [[ -e "$root/$path" ]] || fail "the package has no /$path"
done
[[ "$(readlink -f "$root/usr/bin/qj6150-cli")" == "$root/usr/lib/qj6150/Z100/qj6150-cli" ]] ||
    fail "/usr/bin/qj6150-cli does not lead to the run tree"
[[ ! -e "$root/usr/lib/qj6150/language" ]] || fail "the package carries a settings folder"
zcat "$root/usr/share/man/man1/qj6150-cli.1.gz" | grep -q 'dump' ||
    fail "the manual page of qj6150-cli does not carry its help"

# The user: nobody when run as root, else this user with the tree made read-only.
home="$scratch/home"
out="$scratch/out"
mkdir -p "$home" "$out"
if [[ "$(id -u)" -eq 0 ]]; then
    chown nobody "$home" "$out"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod -R a-w "$root"
    as_user=()
fi
run() {
    "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" LANG=C.UTF-8 QT_LOGGING_RULES="qj6150.app.info=true" \
        "$root/usr/bin/qj6150-cli" "$@"
}
# Unpacked files carry the package's whole-second times, older than this mark.
touch "$scratch/before"

run new -o "$out/radio.dat" 2>"$scratch/new.err" || { cat "$scratch/new.err" >&2; fail "new failed"; }
[[ -f "$out/radio.dat" && -f "$out/radio.fre" ]] || fail "new wrote no file pair"
settings="$home/.config/QJ6150/QJ6150/mysetup.ini"
grep -qF "settings in $settings, logs in $home/.local/share/QJ6150/QJ6150/logs" "$scratch/new.err" ||
    { cat "$scratch/new.err" >&2; fail "no log line names the user's folders"; }
run dump "$out/radio.dat" >"$scratch/dump.json" 2>"$scratch/dump.err" ||
    { cat "$scratch/dump.err" >&2; fail "dump failed"; }
grep -q '^{' "$scratch/dump.json" || fail "dump printed no JSON"

[[ -f "$settings" ]] || fail "no settings in the user's configuration folder ($settings)"
[[ -d "$home/.local/share/QJ6150/QJ6150/logs" ]] || fail "no log folder in the user's data folder"
written="$(find "$root" -newer "$scratch/before")"
[[ -z "$written" ]] || fail "written inside the unpacked tree: $written"
echo "PASS: $(basename "$deb") runs from a tree its user cannot write; settings in $settings"
