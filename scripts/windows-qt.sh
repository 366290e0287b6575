# Sourced by scripts/windows.sh and tests/windows/test-windows.sh: finds the Qt
# for Windows and unpacks it once into the build folder.
#
# The Qt for Windows is $QJ_QT_WINDOWS, an unpacked Qt (the folder holding
# lib/cmake/Qt6) or its .tar.xz; unset, ../shared/toolchains/ beside this
# checkout is searched for qt-*-mingw-w64-x86_64.tar.xz. README, "Windows",
# says where to get one or how to build it.

# Prints the Qt for Windows found (a folder or an archive); fails without one.
find_windows_qt() {
    local checkout="$1"
    if [[ -n "${QJ_QT_WINDOWS:-}" ]]; then
        [[ -e "$QJ_QT_WINDOWS" ]] || return 1
        echo "$QJ_QT_WINDOWS"
        return 0
    fi
    local archive
    archive="$(ls -1 "$checkout"/../shared/toolchains/qt-*-mingw-w64-x86_64.tar.xz 2>/dev/null | tail -n 1)"
    [[ -n "$archive" ]] || return 1
    echo "$(cd "$(dirname "$archive")" && pwd)/$(basename "$archive")"
}

# Prints the Qt folder to build with: $1 itself when it is a folder, else the
# archive $1 unpacked below $2 (again only when the archive changed).
unpack_windows_qt() {
    local qt="$1" into="$2"
    if [[ -d "$qt" ]]; then
        [[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]] ||
            { echo "$qt is not a Qt for Windows (no lib/cmake/Qt6/qt.toolchain.cmake)" >&2; return 1; }
        (cd "$qt" && pwd)
        return 0
    fi
    local stamp
    stamp="$(stat -c '%n %s %Y' "$qt")"
    if [[ "$(cat "$into/unpacked-from" 2>/dev/null)" != "$stamp" ]]; then
        rm -rf "$into"
        mkdir -p "$into"
        tar -xJf "$qt" -C "$into"
        echo "$stamp" >"$into/unpacked-from"
    fi
    local toolchain
    toolchain="$(ls -1 "$into"/*/lib/cmake/Qt6/qt.toolchain.cmake 2>/dev/null | head -n 1)"
    [[ -n "$toolchain" ]] || { echo "$qt holds no Qt for Windows" >&2; return 1; }
    echo "${toolchain%/lib/cmake/Qt6/qt.toolchain.cmake}"
}
