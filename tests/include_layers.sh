#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The includes of src/ run one way only, down the layers the build makes
# (src/CMakeLists.txt): a file may include files of its own layer and of the
# layers that its layer is built on, directly or through others; a Qt-free
# layer includes no Qt header. Every file of src/ must be in a layer.
#
#   include_layers.sh LAYERS_FILE SRC_DIR
#
# LAYERS_FILE is the build's layers.txt. Prints every include that runs the
# wrong way and every file outside the layers.
set -euo pipefail
layers_file=$1
src=$(cd "$2" && pwd)

declare -A layer_of qt built_on
while read -r kind name rest; do
    case $kind in
    layer)
        read -r q on <<<"$rest"
        qt[$name]=$q
        built_on[$name]=$on
        ;;
    file) layer_of[$rest]=$name ;;
    esac
done < <(grep -v '^#' "$layers_file")

# below LAYER: the layer and every layer under it.
below() {
    local seen=" $1 " todo=("$1") l d
    while [ ${#todo[@]} -gt 0 ]; do
        l=${todo[0]}
        todo=("${todo[@]:1}")
        for d in ${built_on[$l]:-}; do
            [[ -n ${qt[$d]:-} && $seen != *" $d "* ]] || continue
            seen+="$d "
            todo+=("$d")
        done
    done
    echo "$seen"
}

cd "$src"
faults=0
files=$(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
for f in $files; do
    from=${layer_of[$f]:-}
    if [ -z "$from" ]; then
        echo "$f: in no layer (add it to a list in src/CMakeLists.txt)"
        faults=$((faults + 1))
        continue
    fi
    allowed=$(below "$from")
    while IFS= read -r line; do
        target=$(sed -E 's/^#include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")
        if [[ $line == *'<'* ]]; then
            # A system header: Qt's start with Q (or are Qt's own folders).
            if [[ $target =~ ^Q || $target =~ ^Qt ]] && [ "${qt[$from]}" = no-qt ]; then
                echo "$f ($from, Qt-free) includes <$target>"
                faults=$((faults + 1))
            fi
            continue
        fi
        to=${layer_of[$target]:-}
        if [ -z "$to" ]; then
            echo "$f: includes \"$target\", which is no file of a layer"
            faults=$((faults + 1))
        elif [[ $allowed != *" $to "* ]]; then
            echo "$f ($from) includes $target ($to)"
            faults=$((faults + 1))
        fi
    done < <(grep -E '^#include' "$f" || true)
done
if [ "$faults" -ne 0 ]; then
    echo "$faults includes or files out of their layers"
    exit 1
fi
echo "$(wc -w <<<"$files") files of src/ in ${#qt[@]} layers, every include runs one way"
