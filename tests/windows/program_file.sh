#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as a file, as the setup program installs it:
#   program_file.sh OBJDUMP veltrix.exe RESOURCES_DIR VERSION FOLDER...
# a GUI program (no console window), loaded at any address, with 64-bit
# high-entropy addresses and data that is not executable (the PE
# DllCharacteristics), that needs Windows' own DLLs and no other (no runtime
# of GCC, no Qt DLL), and that carries the program's icon (each of its
# images), its version information and its application manifest; and that
# names no FOLDER of the machine that built it (the home directory, the
# cache of the libraries built for Windows, the build folder, the source
# tree), in 8-bit or in UTF-16 text.
set -uo pipefail
objdump=$1 exe=$2 resources=$3 version=$4
shift 4
faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

headers=$("$objdump" -p "$exe")
grep -q 'Subsystem[[:space:]]*00000002' <<<"$headers" || fault "not a GUI program (Windows GUI subsystem)"
characteristics=$(awk '/^DllCharacteristics/ { print $2 }' <<<"$headers")
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -q "^[[:space:]]*$flag\$" <<<"$headers" || fault "DllCharacteristics $characteristics lacks $flag"
done
# The DLLs of Windows itself: system libraries and API sets.
while read -r dll; do
    case ${dll,,} in
    libgcc* | libstdc++* | libwinpthread* | libssp* | qt6* | libgmp* | libmpfr*)
        fault "needs $dll beside it" ;;
    esac
done < <(awk '/DLL Name:/ { print $3 }' <<<"$headers")

# The resources: every image of the icon, the version information (UTF-16
# strings), the manifest.
python3 - "$exe" "$resources" "$version" "$@" <<'PYTHON' || faults=$((faults + 1))
import os, struct, sys
exe, resources, version = open(sys.argv[1], "rb").read(), sys.argv[2], sys.argv[3]
folders = sys.argv[4:]
ico = open(resources + "/veltrix.ico", "rb").read()
ok = True
_, _, count = struct.unpack("<HHH", ico[:6])
for i in range(count):
    w, h, _, _, _, _, size, at = struct.unpack("<BBBBHHII", ico[6 + 16 * i:22 + 16 * i])
    if ico[at:at + size] not in exe:
        print("FAULT: the icon's %d px image is not in the program" % (w or 256)); ok = False
for text in ["CompanyName", "Veltrix developers", "ProductName", "FileVersion", version,
             "GPL-3.0-or-later"]:
    if text.encode("utf-16-le") not in exe:
        print("FAULT: no %r in the version information" % text); ok = False
for text in [b"PerMonitorV2", b"<activeCodePage", b">UTF-8<", b"Microsoft.Windows.Common-Controls",
             b'version="6.0.0.0"', b'level="asInvoker"']:
    if text not in exe:
        print("FAULT: the manifest says nothing of %r" % text.decode()); ok = False
# A folder as a path in it begins ("/root/", not "/root" alone).
for folder in folders:
    start = os.path.normpath(folder).rstrip("/") + "/"
    if start == "/" or not os.path.isabs(folder):
        continue
    for encoding in ("utf-8", "utf-16-le"):
        at = exe.find(start.encode(encoding))
        if at >= 0:
            end = exe.find(b"\0\0" if encoding == "utf-16-le" else b"\0", at)
            text = exe[at:end if 0 <= end - at < 300 else at + 300].decode(encoding, "replace")
            print("FAULT: the program names the build machine's %s (%s): %r" % (folder, encoding, text))
            ok = False
sys.exit(0 if ok else 1)
PYTHON

if [ "$faults" -gt 0 ]; then
    echo "$faults faults in $exe"
    exit 1
fi
echo "$exe: a GUI program, DllCharacteristics $characteristics, Windows' DLLs only," \
    "icon, version $version and manifest, no folder of the build machine"
