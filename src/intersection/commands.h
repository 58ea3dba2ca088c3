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
inline constexpr const char* kRaysDoNotMeet = "ΟΙ ΔΙΕΥΘΥΝΣΕΙΣ ΠΡΟΣ ΤΟ Μ ΔΕΝ ΤΕΜΝΟΝΤΑΙ";

// Every refusal empties the results of its tab, so that no earlier result
// stands beside the new inputs: what this run showed before it refused stays
// (the angle at M, the angles written back, the triangle's angles), the
// other result fields are emptied and a computed angle's label shows its
// text of no angle again (kNoAngle). The input fields keep what was typed.

// Tab "ΕΜΠΡΟΣΘΟΤΟΜΙΑ": A, B, alpha and beta give M twice and the discrepancy.
// Rays from A and B that do not meet (alpha + beta at the half circle or
// beyond, within the rounding of the stored angles) are refused.
void forwardIntersection(Form& window, State& s);

// Tab "ΠΛΑΓΙΟΤΟΜΙΑ": as the forward intersection, with mu measured too and a
// missing alpha or beta completed from the half circle; parallel rays (mu at
// 200 grads or 0) are refused.
void sideIntersection(Form& window, State& s);

// Tab "ΟΠΙΣΘΟΤΟΜΙΑ": M from A, B, C and the three angles measured at M, one
// of which may be completed from the full circle. A station that the error
// its misses imply puts more than a thousandth of the circle's radius from
// the station its angles define (on or near the circle through A, B and C)
// is refused (intersection/station_check.h).
void resection(Form& window, State& s);

// Each tab's record (Ctrl+Shift+C, core/record.h): the computation's name,
// then every field and computed angle of the tab as it shows them.
Record forwardRecord(const Form& window);
Record sideRecord(const Form& window);
Record resectionRecord(const Form& window);

} // namespace veltrix::intersection
