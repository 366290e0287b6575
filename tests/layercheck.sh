#!/usr/bin/env bash
# Checks the layers of src/: a folder may include only the folders listed before
# it (and its own). Every include that runs the other way is printed as
# "file:line: include (folder may not include folder)" and the check fails.
#   bash tests/layercheck.sh <repo>/src
set -euo pipefail
src="${1:?usage: layercheck.sh SRC_DIR}"

# Lowest first. The gui folders come after every core folder, so gui may
# include any of core; modules and programs may include anything before them.
layers=(
    core/support core/i18n core/data core/rules core/radio core/exchange core/safety core/session
    gui/common gui/editors gui/dialogs gui/shell
    modules/audio modules/print
    programs/qj6150 programs/qj6150-cli
)

rank_of() {
    local i
    for i in "${!layers[@]}"; do
        if [[ "${layers[$i]}" == "$1" ]]; then
            echo "$i"
            return
        fi
    done
    echo -1
}

# The layer of a path below src/: its first two folders.
layer_of() {
    local a b
    IFS=/ read -r a b _ <<<"$1"
    echo "$a/$b"
}

status=0
unknown=()
cd "$src"
while IFS= read -r file; do
    file="${file#./}"
    own="$(layer_of "$file")"
    own_rank="$(rank_of "$own")"
    if ((own_rank < 0)); then
        unknown+=("$file")
        continue
    fi
    while IFS=: read -r line text; do
        header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")"
        [[ "$header" == */* ]] || continue
        target="$(layer_of "$header")"
        target_rank="$(rank_of "$target")"
        ((target_rank >= 0)) || continue # a header of Qt or of the same folder's tests
        if ((target_rank > own_rank)); then
            echo "$file:$line: $text ($own may not include $target)"
            status=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if ((${#unknown[@]})); then
    printf '%s: in no layer; add its folder to tests/layercheck.sh\n' "${unknown[@]}"
    status=1
fi
if ((status == 0)); then
    echo "every include of $src runs down the layers"
fi
exit "$status"
