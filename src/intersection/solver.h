// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two-sided forward-intersection solver: M of triangle A, B, M from the
// angles at A and B, solved once from A and once from B.
#pragma once

#include "core/form.h"
#include "intersection/state.h"

namespace veltrix::intersection {

// Reads XA, YA, XB, YB, ALPHA, BETA of the record; on success writes XM1, YM1,
// XM2, YM2, DX and DY and returns true. Returns false, writing nothing, when
// the triangle has no finite solution: A and B coincide (after the bearing's
// message), sin(ALPHA + BETA) is zero, or a value leaves the double range or,
// where it is rounded to single, the single range.
bool YPOLOG_EMPROS(State& s, MessageSink& messages);

} // namespace veltrix::intersection
