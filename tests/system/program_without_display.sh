#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the built program where there is no display at all, neither an X
# server nor a Wayland compositor: it must say so in one plain line on
# standard error, naming what is missing and that it needs a desktop, and end
# with status 1 (the toolkit on its own aborts, status 134). The same where
# DISPLAY or WAYLAND_DISPLAY names a display that is not there (a stale
# variable: no server behind it).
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

# stale WHAT NAMED [VARIABLE=VALUE...]: started with the variables given,
# where no server answers: one line naming each display that was tried
# (NAMED: the names in it, separated by '|'), status 1.
stale() {
    local what=$1 named=$2
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_SOCKET \
        XDG_RUNTIME_DIR="$work" "$@" timeout 20 "$program" >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    echo "$what: status $status, standard error:"
    sed 's/^/  /' "$work/err"
    [ "$status" -eq 1 ]
    check $? "$what: status 1"
    [ ! -s "$work/out" ]
    check $? "$what: nothing on standard output"
    local ok=0 name
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'desktop' "$work/err" || ok=1
    IFS='|' read -ra names <<<"$named"
    for name in "${names[@]}"; do grep -qF -- "$name" "$work/err" || ok=1; done
    check $ok "$what: one line, naming $named and that a desktop is needed"
}

# A display number that nothing serves: no socket of an X server, on this
# machine or in the folder of X11's sockets.
display=
for n in $(seq 7300 7399); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
        display=:$n
        break
    fi
done
stale "a stale DISPLAY" "DISPLAY=$display: no X server" DISPLAY="$display"
stale "a stale DISPLAY, X11 asked for" "DISPLAY=$display: no X server" DISPLAY="$display" \
    QT_QPA_PLATFORM=xcb
stale "a stale WAYLAND_DISPLAY" "WAYLAND_DISPLAY=wayland-77: no Wayland compositor" \
    WAYLAND_DISPLAY=wayland-77
stale "both stale" "DISPLAY=$display: no X server|WAYLAND_DISPLAY=wayland-77: no Wayland compositor" \
    DISPLAY="$display" WAYLAND_DISPLAY=wayland-77 XDG_SESSION_TYPE=wayland
# The socket of a compositor that is gone: the file is there, nothing listens.
python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' \
    "$work/wayland-left"
stale "a socket file left behind" "WAYLAND_DISPLAY=wayland-left: no Wayland compositor" \
    WAYLAND_DISPLAY=wayland-left QT_QPA_PLATFORM=wayland
started "Wayland with EGL asked for" QT_QPA_PLATFORM=wayland-egl

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
