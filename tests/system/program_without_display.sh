#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the built program where there is no display at all, neither an X
# server nor a Wayland compositor: it must say so in one plain line on
# standard error, naming what is missing and that it needs a desktop, and end
# with status 1 (the toolkit on its own aborts, status 134).
#
#   program_without_display.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passes=0
failures=0

check() {
    if [ "$1" = 0 ]; then
        echo "PASS: $2"
        passes=$((passes + 1))
    else
        echo "FAIL: $2"
        failures=$((failures + 1))
    fi
}

# started WHAT [VARIABLE=VALUE...]: the program started without a display,
# with the variables given.
started() {
    local what=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        timeout 20 "$program" >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    echo "$what: status $status, standard error:"
    sed 's/^/  /' "$work/err"
    [ "$status" -eq 1 ]
    check $? "$what: status 1"
    [ ! -s "$work/out" ]
    check $? "$what: nothing on standard output"
    [ "$(wc -l <"$work/err")" -eq 1 ] &&
        grep -q 'DISPLAY' "$work/err" && grep -q 'WAYLAND_DISPLAY' "$work/err" &&
        grep -q 'desktop' "$work/err"
    check $? "$what: one line, what is missing and that a desktop is needed"
}

started "nothing set"
started "both empty" DISPLAY= WAYLAND_DISPLAY=
started "X11 asked for" QT_QPA_PLATFORM=xcb
started "Wayland, then X11, asked for" "QT_QPA_PLATFORM=wayland;xcb" XDG_SESSION_TYPE=wayland
started "Wayland with EGL asked for" QT_QPA_PLATFORM=wayland-egl

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
