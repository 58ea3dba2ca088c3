# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts: the Debian packages the project needs and their
# installation when they are missing, and the builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# To build the program; GNU MPFR and GMP for the correctly rounded sine,
# cosine and arctangent, linked statically.
build_packages=(cmake make g++ qt6-base-dev qt6-qpa-plugins libx11-dev libxcb1-dev libfontconfig-dev
                libmpfr-dev libgmp-dev)
# To run it: fonts that cover Greek, and the stand-ins for the fonts that the
# windows name (Comic Neue for "Comic Sans MS", Liberation Sans for
# "MS Sans Serif"); Qt's Wayland platform, for a desktop without X11.
run_packages=(fonts-dejavu-core fonts-comic-neue fonts-liberation2 qt6-wayland)
# To test it: a virtual X server for the tests that start real windows, a
# window manager (metacity) to start on it, the locale sources from which a
# test makes a Greek locale, the validators of the desktop entry and the
# AppStream metadata, dpkg-shlibdeps and file for the package, and lintian to
# check it.
# Google Benchmark and XTest so that the benchmarks are built with the tests
# (XTest also clicks the windows in the test under metacity).
test_packages=(xvfb xauth metacity locales desktop-file-utils appstream dpkg-dev file lintian
               libbenchmark-dev libxtst-dev)
# hardening-check, which finds in the packaged program the hardening of its
# build: devscripts.
test_packages+=(devscripts)
# The screen reader's test: the accessibility bus (AT-SPI) in a D-Bus session
# of its own, and Python's AT-SPI bindings to read the program through it.
test_packages+=(at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi)
# What the screen reader Orca speaks: Orca, its speech server with the
# espeak-ng voice, and xdotool to press the keys through XTest.
test_packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool)
# dbus-launch, through which D-Bus starts a session bus where there is none,
# as on most desktops: the test that the program starts none needs it there.
test_packages+=(dbus-x11)
# The spreadsheet that the record is pasted into, run headless: LibreOffice
# Calc, without its windows. A Wayland compositor that draws in memory,
# weston, and its screenshooter, for the start on Wayland alone.
test_packages+=(libreoffice-calc-nogui weston)
# To check that every file states its copyright and licence: reuse; that the
# C++ files are formatted: clang-format.
test_packages+=(reuse clang-format)
# To fuzz: clang, and the compiler runtime that holds libFuzzer and the
# sanitizers (clang only recommends it, and recommendations are not installed).
test_packages+=(clang libclang-rt-14-dev)
# To measure (scripts/bench): Google Benchmark, XTest for the clicks, the
# virtual X server, a D-Bus session bus (dbus-run-session) and callgrind.
# The Windows build (scripts/package-windows): the MinGW-w64 cross compiler
# and its binutils, with the POSIX thread model; NSIS for the setup program;
# what Debian's source packages of Qt, GMP and MPFR are fetched and built
# with (dpkg-source, m4 for GMP, Ninja for Qt, the host's Qt tools of the
# same version); the Liberation fonts that the setup program carries;
# Python, which follows where the code of those libraries comes from and
# assembles the setup program's notices of it. Its tests: Wine, which runs
# them; for the installed program, a virtual X server with a window
# manager, xdotool to type, xclip to read the records that it copies.
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis dpkg-dev m4
                  ninja-build xz-utils qt6-base-dev-tools fonts-liberation2 python3 wine wine64
                  xvfb metacity xdotool xclip)
bench_packages=(libbenchmark-dev libxtst-dev xvfb dbus-daemon valgrind)

# ensure_packages PACKAGE... : installs what is missing (as root), or prints
# the command that installs it and stops.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Some packages are missing. Install them with:"
        echo "  sudo apt-get install ${missing[*]}"
        exit 1
    fi
}

jobs=$(nproc 2>/dev/null || echo 2)

# The builds are CMake's presets (CMakePresets.json): release, test,
# sanitize, fuzz and bench, each in build/<name>.

# build_preset PRESET [TARGET...]: configures that build and builds the
# targets named, or everything of it.
build_preset() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build --preset "$preset" --parallel "$jobs" --target "$@"
    else
        cmake --build --preset "$preset" --parallel "$jobs"
    fi
}

# The program's own build, which scripts/run, scripts/package and
# scripts/screenshots share: Release, in build/release, without tests and
# benchmarks.
program_build=$root/build/release

# build_program [TARGET...]: configures the program's build and builds the
# targets named, or everything it has.
build_program() { build_preset release "$@"; }

# ---- for the scripts that drive the program on a virtual X server ----------

# start_xvfb DIR: starts Xvfb with one 1280 x 1024 screen of 24 bits on the
# first free display, which Xvfb takes itself and writes (-displayfd) once it
# accepts clients, and exports DISPLAY. Its pid is in xvfb_pid, its messages
# in DIR/xvfb.log; stop_xvfb ends it.
xvfb_pid=
start_xvfb() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        grep -q '[0-9]' "$dir/display" 2>/dev/null && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q '[0-9]' "$dir/display" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(tr -dc 0-9 <"$dir/display")"
    export DISPLAY
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}

# The windows' geometry as the build lays them out: window_geometry BUILD_DIR
# sources the file that the build writes there (tools/window_geometry.cpp):
# menu_size, menu_Command2, main_form_XA_B, ... See centre.
window_geometry() {
    # shellcheck source=/dev/null
    source "$1/geometry/window_geometry.sh"
}

# centre "X Y WIDTH HEIGHT": the middle of a control's rectangle, rounded
# down, as "X Y": where a click aims.
centre() {
    local x y w h
    read -r x y w h <<<"$1"
    echo "$((x + w / 2)) $((y + h / 2))"
}
