#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The setup program and the installed Windows program, under Wine:
#   installed_under_wine.sh SETUP.exe LINUX_PROGRAM GEOMETRY.sh WORK_DIR LINK_MAP
# In a Wine prefix and a home of its own in WORK_DIR (made anew), the setup
# program installs silently (/S) for the user: the program, its licence, the
# notices of the third-party code in it, the stand-in font, a Start-menu
# shortcut, the Uninstall entry. The notices hold a section for every
# library that the link of veltrix.exe took code from (LINK_MAP, the
# linker's map), each with its licence text. On an X server
# of its own under a window manager (Xvfb, metacity), the installed program
# is driven by the keyboard alone (xdotool): a worked example of each of the
# four computations typed, and its record copied with Ctrl+Shift+C; each
# record must be byte for byte the record that the Linux program gives for
# the same keys. Then the uninstaller, silent too, must leave nothing that
# the setup program made: no file, no shortcut, no registry key.
# GEOMETRY.sh: the windows' sizes (tools/window_geometry.cpp).
set -euo pipefail
setup=$1 linux_program=$2 geometry=$3 work=$4 link_map=$5
# shellcheck source=/dev/null
source "$geometry"

faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

rm -rf "$work"
mkdir -p "$work/home"
export WINEPREFIX=$work/prefix HOME=$work/home WINEDEBUG=-all
# No menu entries, and no downloads of Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w

# ---- the silent install -------------------------------------------------------
# unix_path WINDOWS_VARIABLE: where a folder of the user's is, here.
unix_path() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
programs=$(unix_path LOCALAPPDATA)/Programs
start_menu=$(unix_path APPDATA)/Microsoft/Windows/Start\ Menu/Programs
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltrix'
files_before=$(cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort)

wine "$setup" /S || fault "the setup program ended with status $?"
wineserver -w
installed=$programs/Veltrix
for f in veltrix.exe uninstall.exe COPYING.txt THIRD-PARTY-NOTICES.txt \
    fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf \
    fonts/LiberationSans-LICENSE.txt; do
    [ -f "$installed/$f" ] || fault "not installed: $f"
done

# ---- the notices ------------------------------------------------------------------
# Every library outside the build folder (an absolute path in the map) that
# the link took an archive member or an object file from is named where a
# section lists what the program holds of it; each section holds a licence
# text, or refers to the same text in another. Qt's bundled libraries, GMP
# and MPFR each have a section of their name, and so do the third-party
# parts of Qt's own libraries that every Qt program holds.
if [ -f "$installed/THIRD-PARTY-NOTICES.txt" ]; then
    problems=$(python3 - "$link_map" "$installed/THIRD-PARTY-NOTICES.txt" <<'PYTHON'
import os, re, sys
link_map, notices = sys.argv[1], open(sys.argv[2], encoding="utf-8").read().replace("\r\n", "\n")
taken, part = set(), None
for line in open(link_map, encoding="utf-8", errors="replace"):
    if line.startswith("Archive member included"):
        part = "members"
    elif line.startswith(("Discarded input sections", "Memory Configuration")):
        part = None
    elif line.startswith("Linker script and memory map"):
        part = "load"
    elif part == "members" and line.startswith("/") and "(" in line:
        taken.add(line.split("(", 1)[0])
    elif part == "load" and line.startswith("LOAD /") and not line.rstrip().endswith(".a"):
        taken.add(line[5:].strip())
rule = "=" * 78
sections = re.findall(r"^%s\n(\d+)\. ([^\n]*)\n%s\n(.*?)(?=^%s\n|\Z)" % (rule, rule, rule), notices,
                      re.M | re.S)
if not sections:
    print("no sections")
listed = {}
for number, title, body in sections:
    m = re.search(r"^In veltrix\.exe from:\n((?:  .*\n)+)", body, re.M)
    for name in re.split(r"[,\s]+", m.group(1)) if m else []:
        listed.setdefault(name, []).append(title)
    if title != "Licence texts" and not re.search(r"^-{78}\n[^\n]+\n-{78}\n|the same text as ", body, re.M):
        print("no licence text in section %s, %s" % (number, title))
titles = [t.lower() for _, t, _ in sections]
for path in sorted(taken):
    name = os.path.basename(path)
    if name not in listed:
        print("no section lists %s (%s)" % (name, path))
        continue
    stem = re.sub(r"^lib(Qt6Bundled)?|\.a$", "", name).lower()
    if name.startswith("libQt6Bundled") or stem in ("gmp", "mpfr"):
        if not any(stem in t.lower() for t in listed[name]):
            print("%s: no section of its name among %s" % (name, listed[name]))
for part in ("qt 6", "unicode character database", "conversion routines for ieee doubles"):
    if not any(part in t for t in titles):
        print("no section of %s" % part)
PYTHON
    ) || fault "the notices could not be read"
    while read -r line; do
        [ -z "$line" ] || fault "notices: $line"
    done <<<"$problems"
fi
[ -f "$start_menu/Veltrix.lnk" ] || fault "no shortcut in the Start menu"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r') || fault "no Uninstall entry"
for v in "DisplayName    REG_SZ    Veltrix" "DisplayVersion    REG_SZ    " \
    "Publisher    REG_SZ    Veltrix developers" "DisplayIcon    REG_SZ    " \
    "EstimatedSize    REG_DWORD    " "UninstallString    REG_SZ    " \
    "QuietUninstallString    REG_SZ    "; do
    grep -qF "$v" <<<"$entry" || fault "the Uninstall entry lacks ${v%%  *}"
done

# ---- the four computations, typed -------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wm=
program=
stop() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap stop EXIT
for _ in $(seq 100); do
    grep -q '[0-9]' "$work/display" 2>/dev/null && break
    sleep 0.1
done
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
metacity --replace >"$work/metacity.log" 2>&1 &
wm=$!
sleep 1

# window WIDTHxHEIGHT: the id of the shown window of that client area.
window() {
    local id size
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            size=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry:/ { print $2 }')
            [ "$size" = "$1" ] && echo "$id" && return 0
        done
        sleep 0.1
    done
    echo "no window of $1" >&2
    return 1
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }
press() {
    for k; do
        xdotool key --clearmodifiers "$k"
        sleep 0.15
    done
}
# entries KEY TEXT...: the texts typed, KEY pressed between two.
entries() {
    local after=$1 first=1 t
    shift
    for t; do
        [ -n "$first" ] || press "$after"
        first=
        [ -z "$t" ] || xdotool type --delay 20 "$t"
    done
}
# record FILE: Ctrl+Shift+C, and what the clipboard then holds (as UTF-8).
record() {
    local previous=
    previous=$(xclip -o -selection clipboard 2>/dev/null | sha256sum) || true
    press ctrl+shift+c
    for _ in $(seq 50); do
        if xclip -o -selection clipboard -t UTF8_STRING >"$1" 2>/dev/null &&
            [ -s "$1" ] && [ "$(sha256sum <"$1")" != "$previous" ]; then
            return 0
        fi
        sleep 0.1
    done
    echo "no record on the clipboard" >&2
    return 1
}

# computations RECORDS_DIR COMMAND...: starts the program, types the four
# worked examples and keeps their records; then ends the program.
computations() {
    local out=$1 menu tin form
    shift
    mkdir -p "$out"
    "$@" >"$out/program.log" 2>&1 &
    program=$!
    menu=$(window "$menu_size") && focus "$menu" || return 1
    # The TIN elevation, from the start menu's first button, computed with
    # the button after the last field.
    press Return
    tin=$(window "$tin_size") && focus "$tin" || return 1
    entries Tab 412345.678 4523456.789 123.456 412375.12 4523460.25 124.98 412360 4523490.5 \
        126.1 412360 4523465 ""
    press space
    record "$out/tin" || return 1
    # The intersection window, from the menu's second button: it opens on
    # the side intersection, α empty (β is outside the Enter chain).
    focus "$menu"
    press Tab Return
    form=$(window "$main_form_size") && focus "$form" || return 1
    entries Return 1000 1000 1100 1050 "" 60
    press Tab
    xdotool type --delay 20 70
    press shift+Tab Return
    record "$out/side" || return 1
    # The forward intersection, the tab before.
    press ctrl+shift+Tab Tab
    entries Return 1000 1000 1100 1050 50 60
    press Return
    record "$out/forward" || return 1
    # The resection, γ empty, the tab before that.
    press ctrl+Prior Tab
    entries Return 500 1000 900 300 100 200 129.1628 145.0897 ""
    press Return
    record "$out/resection" || return 1
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=
}

computations "$work/linux" "$linux_program" || fault "the Linux program could not be driven"
computations "$work/windows" wine "$installed/veltrix.exe" ||
    fault "the installed program could not be driven"
wineserver -w
for r in tin side forward resection; do
    if ! cmp -s "$work/linux/$r" "$work/windows/$r"; then
        fault "the $r record differs from the Linux program's:"
        diff <(od -c "$work/linux/$r") <(od -c "$work/windows/$r") | head -n 20 || true
    else
        echo "$r: $(wc -c <"$work/linux/$r") bytes, the same as the Linux program's"
    fi
done

# ---- the silent uninstall ------------------------------------------------------
wine "$installed/uninstall.exe" /S || fault "the uninstaller ended with status $?"
# The uninstaller goes on from a copy of itself in %TEMP%.
wineserver -w
files_after=$(cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort)
left=$(comm -13 <(echo "$files_before") <(echo "$files_after") | grep -i -e veltrix -e /Programs || true)
[ -z "$left" ] || fault "left after the uninstall: $left"
wine reg query "$key" >/dev/null 2>&1 && fault "the Uninstall entry is left"
grep -il veltrix "$WINEPREFIX"/*.reg && fault "the registry still names Veltrix"

if [ "$faults" -gt 0 ]; then
    echo "$faults faults"
    exit 1
fi
echo "installed, four records as the Linux program's, uninstalled without a trace"
