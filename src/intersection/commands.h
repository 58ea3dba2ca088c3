// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The compute commands of the intersection window's three tabs. Each reads its
// tab's fields into the window's record, checks the angles, solves, and writes
// its results into the tab's controls, or shows a message and stops.
#pragma once

#include "core/form.h"
#include "core/record.h"
#include "intersection/state.h"

namespace veltrix::intersection {

inline constexpr const char* kForwardTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ";
inline constexpr const char* kSideTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ";
inline constexpr const char* kResectionTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ";
inline constexpr const char* kAngleError = "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ";
inline constexpr const char* kNoSolution = "ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ";
inline constexpr const char* kDangerCircle =
    "ΤΟ ΣΗΜΕΙΟ Μ ΒΡΙΣΚΕΤΑΙ ΠΑΝΩ Η ΚΟΝΤΑ ΣΤΟΝ ΕΠΙΚΙΝΔΥΝΟ ΚΥΚΛΟ";

// How far, in grads, an angle that the sides subtend at the station shown may
// be from the observed one before the resection refuses the station. PI_APPROX
// alone leaves a station some 0.0003 grads off its angles (the three observed
// angles close 6.28318, not the full circle); the weights carry that further
// the weaker the figure: up to 0.0007 grads inside the triangle and 0.004
// outside it, for stations a quarter of the circle's radius or more away from
// it. Nearer the circle the miss grows until the station shown is anywhere.
inline constexpr double kStationFit = 0.01;

// Tab "ΕΜΠΡΟΣΘΟΤΟΜΙΑ": A, B, alpha and beta give M twice and the discrepancy.
void forwardIntersection(Form& window, State& s);

// Tab "ΠΛΑΓΙΟΤΟΜΙΑ": as the forward intersection, with mu measured too and a
// missing alpha or beta completed from the half circle.
void sideIntersection(Form& window, State& s);

// Tab "ΟΠΙΣΘΟΤΟΜΙΑ": M from A, B, C and the three angles measured at M, one
// of which may be completed from the full circle. A station that does not
// fit its angles (on or near the circle through A, B and C) is refused.
void resection(Form& window, State& s);

// Each tab's record (Ctrl+Shift+C, core/record.h): the computation's name,
// then every field and computed angle of the tab as it shows them.
Record forwardRecord(const Form& window);
Record sideRecord(const Form& window);
Record resectionRecord(const Form& window);

} // namespace veltrix::intersection
