#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The includes of src/ run one way only, down the layers the build makes
# (src/CMakeLists.txt): a file may include files of its own layer and of the
# layers that its layer is built on, directly or through others; a Qt-free
# layer includes no Qt header. Every file of src/ must be in a layer. And the
# folders of src/ (core, ui/look, ui/widgets, ..., shell) include one another
# one way only: no folder includes a folder that includes it back, directly
# or through others.
#
#   include_layers.sh LAYERS_FILE SRC_DIR
#
# LAYERS_FILE is the build's layers.txt. Prints every include that runs the
# wrong way, every file outside the layers and every include that closes a
# circle of folders.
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
# The folders that each folder includes from: folder_uses[F]=" G H ... ".
declare -A folder_uses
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
        from_folder=$(dirname "$f")
        to_folder=$(dirname "$target")
        if [ "$from_folder" != "$to_folder" ] && [[ ${folder_uses[$from_folder]:-} != *" $to_folder "* ]]; then
            folder_uses[$from_folder]="${folder_uses[$from_folder]:- }$to_folder "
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

# reaches FROM TO: whether folder FROM includes from TO, directly or through
# other folders.
reaches() {
    local seen=" $1 " todo=("$1") g d
    while [ ${#todo[@]} -gt 0 ]; do
        g=${todo[0]}
        todo=("${todo[@]:1}")
        for d in ${folder_uses[$g]:-}; do
            [ "$d" = "$2" ] && return 0
            [[ $seen != *" $d "* ]] || continue
            seen+="$d "
            todo+=("$d")
        done
    done
    return 1
}
for folder in "${!folder_uses[@]}"; do
    for used in ${folder_uses[$folder]}; do
        if reaches "$used" "$folder"; then
            echo "folder $folder includes from $used, which includes from $folder"
            faults=$((faults + 1))
        fi
    done
done

if [ "$faults" -ne 0 ]; then
    echo "$faults includes or files out of their layers or folders"
    exit 1
fi
echo "$(wc -w <<<"$files") files of src/ in ${#qt[@]} layers and ${#folder_uses[@]} folders that include others, every include runs one way"
