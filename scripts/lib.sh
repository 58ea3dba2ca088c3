# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by scripts/run, scripts/test and scripts/bench: the Debian packages
# the project needs, and their installation when they are missing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# To build the program.
build_packages=(cmake make g++ qt6-base-dev qt6-qpa-plugins libx11-dev libxcb1-dev libfontconfig-dev)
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
# dbus-launch, through which D-Bus starts a session bus where there is none,
# as on most desktops: the test that the program starts none needs it there.
test_packages+=(dbus-x11)
# The spreadsheet that the record is pasted into, run headless: LibreOffice
# Calc, without its windows. A Wayland compositor that draws in memory,
# weston, and its screenshooter, for the start on Wayland alone.
test_packages+=(libreoffice-calc-nogui weston)
# To check that every file states its copyright and licence: reuse.
test_packages+=(reuse)
# To fuzz: clang, and the compiler runtime that holds libFuzzer and the
# sanitizers (clang only recommends it, and recommendations are not installed).
test_packages+=(clang libclang-rt-14-dev)
# To measure (scripts/bench): Google Benchmark, XTest for the clicks, the
# virtual X server (and xauth for xvfb-run), a D-Bus session bus
# (dbus-run-session) and callgrind.
bench_packages=(libbenchmark-dev libxtst-dev xvfb xauth dbus-daemon valgrind)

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

# configure_and_build DIR BUILD_TYPE [CMAKE_ARGS...]
configure_and_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}
