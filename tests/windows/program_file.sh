#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as a file, as the setup program installs it:
#   program_file.sh OBJDUMP veltrix.exe RESOURCES_DIR VERSION
# a GUI program (no console window), loaded at any address, with 64-bit
# high-entropy addresses and data that is not executable (the PE
# DllCharacteristics), that needs Windows' own DLLs and no other (no runtime
# of GCC, no Qt DLL), and that carries the program's icon (each of its
# images), its version information and its application manifest.
set -uo pipefail
objdump=$1 exe=$2 resources=$3 version=$4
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
python3 - "$exe" "$resources" "$version" <<'PYTHON' || faults=$((faults + 1))
import struct, sys
exe, resources, version = open(sys.argv[1], "rb").read(), sys.argv[2], sys.argv[3]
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
sys.exit(0 if ok else 1)
PYTHON

if [ "$faults" -gt 0 ]; then
    echo "$faults faults in $exe"
    exit 1
fi
echo "$exe: a GUI program, DllCharacteristics $characteristics, Windows' DLLs only," \
    "icon, version $version and manifest"
