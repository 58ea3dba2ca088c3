# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The libraries of the Windows build that Debian packages only for Linux: a
# static Qt (qtbase) and static GMP and MPFR for x86_64-w64-mingw32, built
# from Debian's own source packages of the versions installed here (the Qt
# build uses this machine's moc, rcc and uic, which must be of the same
# version). Sourced by scripts/package-windows after scripts/lib.sh.
#
# Each prefix is kept in the cache (VELTRIX_CACHE, or ~/.cache/veltrix),
# named by a key: the source versions and a hash of the functions here that
# fetch and build it, the toolchain file, the script that records where its
# code comes from (packaging/windows/notice_sources.py) and (for Qt) the Qt
# options. A prefix is built in a folder of its own and renamed to its name
# only when it is complete, so an interrupted build leaves nothing that
# looks finished; it is built again only when its key changes. The links
# qt and gmp-mpfr in the cache name the prefixes of the current keys, for
# builds that are configured once and should not follow the keys by hand
# (the windows preset of CMakePresets.json).
#
# The build's own paths stay out of what it makes: the compilers map the
# work folder away (-ffile-prefix-map, for __FILE__ and debug information
# alike), and Qt finds its prefix beside the program (relocatable), so that
# no path of this machine ends up in veltrix.exe. Each prefix keeps in
# notices/ the provenance of its code and the licence files of its source
# packages, from which the setup program's notices are assembled.

cache=${VELTRIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrix}/windows
triple=x86_64-w64-mingw32
toolchain=$root/cmake/toolchains/$triple.cmake
qt_options=$root/packaging/windows/qt-options.cmake
notice_sources=$root/packaging/windows/notice_sources.py

# source_of PACKAGE: "SOURCE=VERSION" of the source package that the
# installed PACKAGE was built from.
source_of() {
    dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

# deb_src_twin: the deb-src lines of every configured apt source (same URIs,
# suites, components and options, the keyring among them), in files of
# their own, /etc/apt/sources.list.d/veltrix-deb-src.{list,sources}, in the
# format of their originals. Prints "changed" when it wrote something new.
deb_src_twin() {
    local dir=/etc/apt/sources.list.d
    local list=$dir/veltrix-deb-src.list sources=$dir/veltrix-deb-src.sources
    local f lines="" stanzas=""
    for f in /etc/apt/sources.list "$dir"/*.list; do
        [ -f "$f" ] && [ "$f" != "$list" ] || continue
        # "deb [options] URI suite components": the same with deb-src.
        lines+=$(sed -n -E 's/^[[:space:]]*deb([[:space:]]+)/deb-src\1/p' "$f")$'\n'
    done
    for f in "$dir"/*.sources; do
        [ -f "$f" ] && [ "$f" != "$sources" ] || continue
        # deb822 stanzas whose Types name deb and that are not disabled:
        # the same stanza with "Types: deb-src", comments left out.
        stanzas+=$(awk '
            function flush() {
                if (n && deb && !off) { print "Types: deb-src"; for (i = 1; i <= n; i++) print s[i]; print "" }
                n = 0; deb = 0; off = 0
            }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1; next }
            tolower($1) == "enabled:" && tolower($2) == "no" { off = 1 }
            { s[++n] = $0 }
            END { flush() }' "$f")$'\n'
    done
    local changed=
    write_if_new() {
        local file=$1 text=$2
        if [ -z "${text//[[:space:]]/}" ]; then
            [ -e "$file" ] && rm -f "$file" && changed=1
            return 0
        fi
        if [ ! -f "$file" ] || [ "$(cat "$file")" != "$text" ]; then
            printf '%s\n' "$text" >"$file"
            changed=1
        fi
    }
    write_if_new "$list" "$(printf '%s' "$lines" | sed '/^$/d')"
    write_if_new "$sources" "$(printf '%s' "$stanzas" | cat -s)"
    [ -z "$changed" ] || echo changed
}

# fetch_source SOURCE=VERSION DIR: Debian's source package, unpacked with its
# patches into DIR (the downloads are kept in the cache).
fetch_source() {
    local spec=$1 into=$2 name=${1%%=*} downloads
    downloads=$cache/sources/${spec//[=:]/_}
    if [ ! -f "$downloads/.complete" ]; then
        rm -rf "$downloads" && mkdir -p "$downloads"
        # (As root, apt would hand the download to its own user, who may not
        # write to the cache.)
        local apt=(apt-get -qq -o APT::Sandbox::User="$(id -un)" source --download-only)
        if ! (cd "$downloads" && "${apt[@]}" "$spec"); then
            if [ "$(id -u)" -ne 0 ]; then
                echo "apt has no source packages here: add deb-src lines to its sources (as root," >&2
                echo "scripts/package-windows does it itself), run apt-get update, and try again." >&2
                exit 1
            fi
            echo "Adding the deb-src twin of the apt sources"
            deb_src_twin >/dev/null
            apt-get update -qq
            (cd "$downloads" && "${apt[@]}" "$spec")
        fi
        touch "$downloads/.complete"
    fi
    rm -rf "$into"
    dpkg-source --no-check -x "$downloads/${name}_"*.dsc "$into" >/dev/null
}

# key TEXT FUNCTIONS FILE...: a short hash of TEXT, the functions' code and
# the files' contents. (FUNCTIONS: their names, separated by blanks.)
key() {
    local text=$1 functions=$2
    shift 2
    # shellcheck disable=SC2086
    { printf '%s\n' "$text"; declare -f $functions; cat "$@"; } | sha256sum | cut -c1-16
}

# in_new_prefix PREFIX FUNCTION: runs FUNCTION WORK STAGE, which builds in
# WORK and installs what it makes as STAGE; then STAGE becomes PREFIX.
in_new_prefix() {
    local prefix=$1 build=$2 work
    mkdir -p "$cache"
    rm -rf "$cache"/*.partial "$cache"/work.*
    work=$(mktemp -d "$cache/work.XXXXXX")
    "$build" "$work" "$prefix.partial"
    rm -rf "$work" "$prefix"
    mv "$prefix.partial" "$prefix"
}

# stable_link NAME PREFIX: the link NAME in the cache names PREFIX (by its
# name, so that the cache may move), replaced in one rename: a build that
# reads the link meanwhile finds the old prefix or the new one.
stable_link() {
    local link=$cache/$1 target
    target=$(basename "$2")
    [ "$(readlink "$link" 2>/dev/null)" != "$target" ] || return 0
    ln -sfn "$target" "$link.new"
    mv -fT "$link.new" "$link"
}

# ---- GMP and MPFR -----------------------------------------------------------


build_numbers() {
    local work=$1 stage=$2 gmp mpfr
    read -r gmp mpfr <<<"$numbers_sources"
    fetch_source "$gmp" "$work/gmp"
    fetch_source "$mpfr" "$work/mpfr"
    # Debian's gmp tree leaves out the manual, while its configure still
    # writes doc/Makefile: a Makefile that makes nothing stands in for it.
    if [ ! -f "$work/gmp/doc/Makefile.in" ]; then
        mkdir -p "$work/gmp/doc"
        printf '%s:\n' all install install-strip uninstall check installcheck clean distclean \
            mostlyclean maintainer-clean info dvi pdf ps html tags ctags distdir \
            >"$work/gmp/doc/Makefile.in"
    fi
    # (CPPFLAGS, not CFLAGS: GMP chooses its CFLAGS for the processor where
    # none are given, and MPFR takes GMP's.)
    local common=(--host="$triple" --prefix="$stage" --enable-static --disable-shared
        CPPFLAGS="-ffile-prefix-map=$work/=")
    (cd "$work/gmp" && ./configure "${common[@]}" >configure.log && make -j"$jobs" >make.log &&
        make install >install.log) || { tail -n 40 "$work/gmp/"*.log; return 1; }
    (cd "$work/mpfr" && ./configure "${common[@]}" --with-gmp="$stage" >configure.log &&
        make -j"$jobs" >make.log && make install >install.log) ||
        { tail -n 40 "$work/mpfr/"*.log; return 1; }
    python3 "$notice_sources" library "$work/gmp" "$stage" "$gmp" gmp "GNU MP (GMP)" \
        https://gmplib.org/ lib/libgmp.a COPYING.LESSERv3 COPYINGv3 COPYINGv2
    python3 "$notice_sources" library "$work/mpfr" "$stage" "$mpfr" mpfr "GNU MPFR" \
        https://www.mpfr.org/ lib/libmpfr.a COPYING.LESSER COPYING
}

# ---- Qt -----------------------------------------------------------------------


build_qt() {
    local work=$1 stage=$2 multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    fetch_source "$qt_source" "$work/qtbase"
    # Configured for its final place, installed into the stage, whose
    # contents then move there.
    cmake -S "$work/qtbase" -B "$work/build" -G Ninja -C "$qt_options" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$work/=" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work/=" \
        >"$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log"; return 1; }
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
        { grep -B2 -A20 -m3 'FAILED\|error:' "$work/build.log" | head -n 80; return 1; }
    DESTDIR=$work/destdir cmake --install "$work/build" >/dev/null
    mv "$work/destdir$qt_prefix" "$stage"
    python3 "$notice_sources" qt "$work/qtbase" "$work/build" "$stage" "$qt_source"
}

# windows_prefixes: builds whichever prefix is missing; drops the prefixes of
# older keys. One run at a time builds in the cache.
windows_prefixes() {
    local p
    mkdir -p "$cache"
    exec 8>"$cache/lock"
    flock 8
    if [ ! -d "$numbers_prefix" ]; then
        echo "== GMP and MPFR for Windows ($numbers_sources), into $numbers_prefix"
        in_new_prefix "$numbers_prefix" build_numbers
    fi
    if [ ! -d "$qt_prefix" ]; then
        echo "== Qt for Windows ($qt_source), into $qt_prefix"
        in_new_prefix "$qt_prefix" build_qt
    fi
    # The names that do not change with the keys, which the preset windows
    # of CMakePresets.json and the cross build configured with it use.
    stable_link gmp-mpfr "$numbers_prefix"
    stable_link qt "$qt_prefix"
    for p in "$cache"/gmp-mpfr-* "$cache"/qt-*; do
        [ "$p" = "$numbers_prefix" ] || [ "$p" = "$qt_prefix" ] || rm -rf "$p"
    done
    exec 8>&-
}

numbers_sources="$(source_of libgmp-dev) $(source_of libmpfr-dev)"
numbers_prefix=$cache/gmp-mpfr-$(key "$numbers_sources" "fetch_source build_numbers" "$toolchain" \
    "$notice_sources")
qt_source=$(source_of qt6-base-dev-tools)
qt_version=${qt_source#*=}
qt_prefix=$cache/qt-${qt_version//[+:~]/_}-$(key "$qt_source" "fetch_source build_qt" "$toolchain" \
    "$qt_options" "$notice_sources")
