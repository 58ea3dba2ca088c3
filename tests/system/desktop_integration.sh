#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch root and checks the desktop integration:
# the program, its desktop entry, its icons and AppStream metadata, all valid;
# the installed README a user's guide, whose links all lead to installed
# files; then builds the Debian package, checks what it holds and depends on,
# that no web address but the project's own is in it, and has lintian find no
# error and no warning in it. In a hardened build (the
# Release build, whose package is the one made; "hardened" as the second
# argument) hardening-check must find the packaged program built with the
# compiler's and the linker's hardening.
set -euo pipefail
build=$1
hardened=${2:-}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root/install" cmake --install "$build" --prefix /usr >/dev/null
share=$root/install/usr/share
for f in usr/bin/veltrix \
         usr/share/applications/org.veltrix.Veltrix.desktop \
         usr/share/metainfo/org.veltrix.Veltrix.metainfo.xml \
         usr/share/icons/hicolor/16x16/apps/org.veltrix.Veltrix.png \
         usr/share/icons/hicolor/32x32/apps/org.veltrix.Veltrix.png \
         usr/share/icons/hicolor/48x48/apps/org.veltrix.Veltrix.png \
         usr/share/icons/hicolor/scalable/apps/org.veltrix.Veltrix.svg \
         usr/share/man/man1/veltrix.1.gz \
         usr/share/doc/veltrix/copyright \
         usr/share/doc/veltrix/changelog.Debian.gz \
         usr/share/doc/veltrix/README.md.gz; do
    [ -e "$root/install/$f" ] || { echo "FAIL: not installed: $f"; exit 1; }
done
metainfo=$share/metainfo/org.veltrix.Veltrix.metainfo.xml
desktop-file-validate "$share/applications/org.veltrix.Veltrix.desktop"
appstreamcli validate --pedantic --strict --no-net "$metainfo"
grep -q '^Comment\[el\]=' "$share/applications/org.veltrix.Veltrix.desktop"

# The AppStream screenshots are the tree's, by the project's own addresses:
# one for each picture of docs/screenshots, and none that is not there.
shown=$(grep -oE '<image[^>]*>[^<]*</image>' "$metainfo" | sed -E 's/<[^>]*>//g' | sort)
taken=$(cd "$source_dir/docs/screenshots" && ls -- *.png | sed 's|^|https://veltrix.org/screenshots/|' | sort)
if [ "$shown" != "$taken" ]; then
    echo "FAIL: the AppStream screenshots are not those of docs/screenshots:"
    diff <(echo "$taken") <(echo "$shown") || true
    exit 1
fi

# The installed README is a user's guide: every link it has to a file leads
# to one installed beside it, and it holds nothing for those who build the
# program (no section on building, testing or the code, no path of the tree).
doc=$share/doc/veltrix
readme=$(zcat "$doc/README.md.gz")
# Its links: inline ones, HTML ones and references.
links=$( (grep -oE '\]\([^)]*\)' <<<"$readme" | sed -E 's/^\]\(([^ )]*).*/\1/' || true
          grep -oiE '(src|href)="[^"]*"' <<<"$readme" | sed -E 's/^[a-z]+="(.*)"$/\1/' || true
          grep -oE '^ {0,3}\[[^]]+\]: *[^ ]+' <<<"$readme" | sed -E 's/^[^:]*: *//' || true) |
    grep -vE '^([a-z][a-z0-9+.-]*:|#)' || true)
[ -n "$links" ] || { echo "FAIL: the installed README shows no screenshot"; exit 1; }
while read -r link; do
    target=${link%%#*}
    if [[ $target == /* || $target == *..* || ! -f "$doc/$target" ]]; then
        echo "FAIL: the installed README links to $link, which is not installed beside it"
        exit 1
    fi
done <<<"$links"
echo "the installed README's $(wc -l <<<"$links") links lead to installed files"
if grep -iE '^#+ .*(build|develop|test|fuzz|harden|bench|lint|sanitiz|preset|layer|floating)' \
    <<<"$readme"; then
    echo "FAIL: a maintainers' section in the installed README"
    exit 1
fi
if grep -nE '(^|[^a-z])(scripts|src|tests|cmake|tools|bench)/' <<<"$readme"; then
    echo "FAIL: the installed README names a path of the source tree"
    exit 1
fi

(cd "$build" && cpack -G DEB -B "$root/package" >/dev/null)
deb=$(ls "$root"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-wayland fonts-dejavu-core \
         fonts-comic-neue fonts-liberation2; do
    case "$depends" in
        *"$p"*) ;;
        *) echo "FAIL: the package does not depend on $p"; exit 1 ;;
    esac
done
# MPFR and GMP are in the program itself (linked statically).
case "$depends" in
    *libmpfr* | *libgmp*) echo "FAIL: the package depends on MPFR or GMP, linked statically"; exit 1 ;;
esac
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/veltrix$' <<<"$contents" || { echo "FAIL: no program in the package"; exit 1; }
grep -q 'hicolor/scalable/apps/org.veltrix.Veltrix.svg' <<<"$contents" ||
    { echo "FAIL: no scalable icon in the package"; exit 1; }
grep -q './usr/share/doc/veltrix/README.md.gz$' <<<"$contents" ||
    { echo "FAIL: no README in the package"; exit 1; }
# What the installed README links to, the package holds.
while read -r link; do
    grep -qF "./usr/share/doc/veltrix/${link%%#*}" <<<"$contents" ||
        { echo "FAIL: the package lacks $link, to which its README links"; exit 1; }
done <<<"$links"
# No web address but the project's own, https://veltrix.org/, and that is the
# package's home page and the metadata's.
homepage=$(dpkg-deb -f "$deb" Homepage)
[ "$homepage" = https://veltrix.org/ ] ||
    { echo "FAIL: the package's home page is '$homepage', not https://veltrix.org/"; exit 1; }
grep -qF '<url type="homepage">https://veltrix.org/</url>' "$metainfo" ||
    { echo "FAIL: the metadata's home page is not https://veltrix.org/"; exit 1; }
addresses=$( (cat "$metainfo" "$share/applications/org.veltrix.Veltrix.desktop"
              echo "$readme"
              zcat "$share/man/man1/veltrix.1.gz"
              dpkg-deb -f "$deb") | grep -oiE '[a-z][a-z0-9+.-]*://[^[:space:]<>")]*' || true)
others=$(grep -vE '^https://veltrix\.org(/|$)' <<<"$addresses" || true)
if [ -n "$others" ]; then
    echo "FAIL: web addresses other than the project's own in the metadata or the package:"
    echo "$others"
    exit 1
fi
echo "web addresses, all the project's own: $(sort -u <<<"$addresses" | tr '\n' ' ')"

if [ "$hardened" = hardened ]; then
    mkdir "$root/unpacked"
    dpkg-deb -x "$deb" "$root/unpacked"
    # Control-flow enforcement (CET) is not asked of the program as a whole:
    # the ELF note that claims it is only written when every object linked
    # carries it, and the C library's own start files on Debian 12 (Scrt1.o,
    # crti.o, crtn.o) do not, so that no program of the distribution has it.
    echo "hardening-check:"
    hardening-check --nocfprotection "$root/unpacked/usr/bin/veltrix" ||
        { echo "FAIL: the packaged program lacks hardening"; exit 1; }
    # Each of the program's own objects carries CET's marks instead (on x86
    # processors, which CET is for).
    if [ "$(uname -m)" = x86_64 ]; then
        # The objects the program is linked from, as the build lists them:
        # the members of each layer's library, and the program's own.
        members=$root/objects
        mkdir "$members"
        while read -r kind name _; do
            [ "$kind" = layer ] || continue
            if [ -f "$build/src/lib$name.a" ]; then
                mkdir "$members/$name"
                (cd "$members/$name" && ar x "$build/src/lib$name.a")
            elif [ -d "$build/src/CMakeFiles/$name.dir" ]; then
                find "$build/src/CMakeFiles/$name.dir" -name '*.o' -exec cp --parents {} "$members" \;
            fi
        done <"$build/layers.txt"
        objects=$(find "$members" -name '*.o' | sort)
        [ -n "$objects" ] || { echo "FAIL: no object of the program in $build/src"; exit 1; }
        unmarked=$(while read -r o; do
            readelf -n "$o" | grep -q 'x86 feature: IBT, SHSTK' || echo "${o#"$members"/}"
        done <<<"$objects")
        [ -z "$unmarked" ] || { echo "FAIL: compiled without -fcf-protection:"; echo "$unmarked"; exit 1; }
        echo "the program's $(wc -l <<<"$objects") objects carry the IBT and SHSTK marks of -fcf-protection"
    fi
fi

# Every line that lintian prints is shown; an error or a warning fails.
report=$(lintian --fail-on none --display-info --show-overrides --tag-display-limit 0 "$deb" 2>&1)
echo "lintian:"
echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi
echo "1 passed, 0 failed"
