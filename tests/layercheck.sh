#!/usr/bin/env bash
# Checks the layers of src/: a folder may include only the folders listed before
# it (and its own). Every include that runs the other way is printed as
# "file:line: include (folder may not include folder)" and the check fails.
#   bash tests/layercheck.sh <repo>/src
set -euo pipefail
src="${1:?usage: layercheck.sh SRC_DIR}"

# Lowest first. The gui folders come after every core folder, so gui may
# include any of core; modules and programs may include anything before them.
# A layer is named by two folders, or by three where a folder is split by job
# (core/radio/link).
layers="core/support core/i18n core/data core/rules
    core/radio/image core/radio/ports core/radio/link core/radio/simulator
    core/exchange core/safety core/transfer core/session
    gui/common gui/editors gui/dialogs gui/shell
    modules/audio modules/print
    programs/qj6150 programs/qj6150-cli"

cd "$src"
# One awk reads every file named on its input; the layer of a path below src/
# is its first two folders.
find . -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort | awk -v layers="$layers" '
function layer_of(path, parts, n) {
    n = split(path, parts, "/")
    if (n < 3)
        return path
    if (n >= 4 && ((parts[1] "/" parts[2] "/" parts[3]) in rank))
        return parts[1] "/" parts[2] "/" parts[3]
    return parts[1] "/" parts[2]
}
BEGIN {
    n = split(layers, names, /[ \t\n]+/)
    for (i = 1; i <= n; i++)
        if (names[i] != "")
            rank[names[i]] = i
    status = 0
}
{
    file = substr($0, 3)
    own = layer_of(file)
    if (!(own in rank)) {
        unknown = unknown file ": in no layer; add its folder to tests/layercheck.sh\n"
        status = 1
        next
    }
    line = 0
    while ((getline text < $0) > 0) {
        line++
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/)
            continue
        header = text
        sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", header)
        sub(/".*/, "", header)
        if (index(header, "/") == 0)
            continue
        target = layer_of(header)
        # A header of Qt or of the same folder is in no layer.
        if ((target in rank) && rank[target] > rank[own]) {
            print file ":" line ": " text " (" own " may not include " target ")"
            status = 1
        }
    }
    close($0)
}
END {
    printf "%s", unknown
    exit status
}' || exit 1
echo "every include of $src runs down the layers"
