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

# refused WHAT NAMED [VARIABLE=VALUE...]: the program started without a
# display, with the variables given (naming displays where no server
# answers, or none): one line naming what is missing (NAMED: the names in
# it, separated by '|') and that a desktop is needed, nothing on standard
# output, status 1.
refused() {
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

# No display at all.
none='DISPLAY|WAYLAND_DISPLAY'
refused "nothing set" "$none"
refused "both empty" "$none" DISPLAY= WAYLAND_DISPLAY=
refused "X11 asked for" "$none" QT_QPA_PLATFORM=xcb
refused "Wayland, then X11, asked for" "$none" "QT_QPA_PLATFORM=wayland;xcb" XDG_SESSION_TYPE=wayland

# A display number that nothing serves: no socket of an X server, on this
# machine or in the folder of X11's sockets.
display=
for n in $(seq 7300 7399); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
        display=:$n
        break
    fi
done
refused "a stale DISPLAY" "DISPLAY=$display: no X server" DISPLAY="$display"
refused "a stale DISPLAY, X11 asked for" "DISPLAY=$display: no X server" DISPLAY="$display" \
    QT_QPA_PLATFORM=xcb
refused "a stale WAYLAND_DISPLAY" "WAYLAND_DISPLAY=wayland-77: no Wayland compositor" \
    WAYLAND_DISPLAY=wayland-77
refused "both stale" "DISPLAY=$display: no X server|WAYLAND_DISPLAY=wayland-77: no Wayland compositor" \
    DISPLAY="$display" WAYLAND_DISPLAY=wayland-77 XDG_SESSION_TYPE=wayland
# The socket of a compositor that is gone: the file is there, nothing listens.
python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' \
    "$work/wayland-left"
refused "a socket file left behind" "WAYLAND_DISPLAY=wayland-left: no Wayland compositor" \
    WAYLAND_DISPLAY=wayland-left QT_QPA_PLATFORM=wayland
refused "Wayland with EGL asked for" "$none" QT_QPA_PLATFORM=wayland-egl

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
