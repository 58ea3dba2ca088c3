#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program of the build under Wine: CTest's emulator in the
# Windows build (tests/CMakeLists.txt).
#
#   under_wine.sh DIR PROGRAM.exe ARGUMENT...
#
# DIR is a throw-away folder of the build that holds the Wine prefix
# (DIR/prefix) and the HOME that Wine sees (DIR/home): Wine writes menu
# entries and settings into both, and none of it goes into the user's own.
# The prefix is made at the first run, one run at a time. Wine hands the
# Windows process no variable whose name starts with QT_: they are set by a
# batch file that then starts the program, with the arguments given, and
# ends with its exit status. Qt's messages and QtTest's log go to the
# console (QT_FORCE_STDERR_LOGGING): without a console window of Windows'
# own, Qt would send them to the debugger.
set -euo pipefail
dir=$1 program=$2
shift 2

export QT_FORCE_STDERR_LOGGING=1
mkdir -p "$dir/home"
export WINEPREFIX=$dir/prefix HOME=$dir/home
export WINEDEBUG=${WINEDEBUG:--all}
# No menu entries, and no downloads of Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    (flock 9 && { [ -f "$WINEPREFIX/system.reg" ] || { wineboot -i && wineserver -w; }; }) \
        9>"$dir/prefix.lock" >/dev/null 2>&1
fi

# A batch file's text: % doubled, the whole in quotes.
quoted() { local s=${1//%/%%}; printf '"%s"' "$s"; }
batch=$(mktemp "$dir/run.XXXXXX.bat")
trap 'rm -f "$batch"' EXIT
{
    printf '@echo off\r\n'
    while IFS= read -r -d '' variable; do
        [[ $variable == QT_* ]] && printf 'set %s\r\n' "$(quoted "$variable")"
    done < <(env -0)
    printf '%s' "$(quoted "$(winepath -w "$program" 2>/dev/null)")"
    for a in "$@"; do
        printf ' %s' "$(quoted "$a")"
    done
    printf '\r\nexit /b %%ERRORLEVEL%%\r\n'
} >"$batch"
wine cmd /c "$(winepath -w "$batch" 2>/dev/null)"
