#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The core takes its sine, cosine and arctangent from its own correctly
# rounded functions (intersection/trig): none of its objects calls a
# transcendental function of the C library, whose last bits differ from one
# library to the next, nor sincos, into which the compiler joins a sine and a
# cosine of the same argument. Lists every such call, by object.
#   core_math_symbols.sh LIBRARY   (libveltrix_core.a)
set -euo pipefail
library=$1
names='sin|cos|tan|sincos|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh'
names+='|sinpi|cospi|tanpi|exp|exp2|exp10|expm1|log|log2|log10|log1p|pow|cbrt|hypot'
names+='|erf|erfc|lgamma|tgamma|j0|j1|jn|y0|y1|yn'
pattern="^_*($names)(f|l|f32|f64|f128|f32x|f64x)?(_finite)?\$"

undefined=$(nm -A -u -P "$library")
[ -n "$undefined" ] || { echo "nm lists no symbol of $library"; exit 1; }
# Lines "LIBRARY[OBJECT]: SYMBOL U".
object() { sed -E 's/^[^[]*\[([^]]*)\]:.*/\1/'; }
calls=$(awk -v p="$pattern" '$2 ~ p' <<<"$undefined" | while read -r where symbol _; do
    echo "$(object <<<"$where"): $symbol"
done)
if [ -n "$calls" ]; then
    echo "$calls"
    echo "the core calls the C library's transcendental functions"
    exit 1
fi
echo "$(awk '{print $1}' <<<"$undefined" | object | sort -u | wc -l) objects of the core, no call of the C library's transcendental functions"
