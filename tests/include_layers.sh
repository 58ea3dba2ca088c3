#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The includes of src/ run one way only:
#   core       (Qt-free: the number rules, the interface to a window, the
#               windows' control names, the computations) includes only core
#               files and the standard library;
#   ui/        (the widget kit) includes core files, ui/ files and Qt;
#   a window   (its class and its layout tables) includes core files, ui/,
#               Qt and its own files, never another window or the lifecycle;
#   lifecycle  (shell/shell, shell/app, shell/main.cpp) may include anything.
# Which layer a file is in follows from its place and name, as the README's
# map shows. Prints every include that runs the wrong way.
set -euo pipefail
src=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../src}" && pwd)
cd "$src"

layer() {
    case $1 in
    ui/*) echo ui ;;
    shell/shell.* | shell/app.* | shell/main.cpp) echo lifecycle ;;
    shell/menu_window.*) echo window:menu ;;
    tin/tin_window.*) echo window:tin ;;
    intersection/main_form.* | intersection/main_form_layout.*) echo window:main_form ;;
    *) echo core ;;
    esac
}

faults=0
files=$(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
for f in $files; do
    from=$(layer "$f")
    while IFS= read -r line; do
        target=$(sed -E 's/^#include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")
        if [[ $line == *'<'* ]]; then
            # A system header: Qt's start with Q (or are Qt's own folders).
            if [[ $target =~ ^Q || $target =~ ^Qt ]] && [ "$from" = core ]; then
                echo "$f: a Qt-free file includes <$target>"
                faults=$((faults + 1))
            fi
            continue
        fi
        if [ ! -e "$target" ]; then
            echo "$f: includes \"$target\", which is not a file of src/"
            faults=$((faults + 1))
            continue
        fi
        to=$(layer "$target")
        ok=0
        case $from in
        core) [ "$to" = core ] && ok=1 ;;
        ui) [ "$to" = core ] || [ "$to" = ui ] && ok=1 ;;
        window:*) [ "$to" = core ] || [ "$to" = ui ] || [ "$to" = "$from" ] && ok=1 ;;
        lifecycle) ok=1 ;;
        esac
        if [ "$ok" -eq 0 ]; then
            echo "$f ($from) includes $target ($to)"
            faults=$((faults + 1))
        fi
    done < <(grep -E '^#include' "$f" || true)
done
if [ "$faults" -ne 0 ]; then
    echo "$faults includes run the wrong way"
    exit 1
fi
echo "$(wc -w <<<"$files") files of src/, every include runs one way"
