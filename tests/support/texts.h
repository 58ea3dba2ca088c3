// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's messages and titles as a user reads them, written out here so
// that the tests hold the program to these exact texts.
#pragma once

namespace testsupport::says {

inline constexpr const char* kAngleError = "ΣΦΑΛΜΑ ΣΤΙΣ ΓΩΝΙΕΣ";
inline constexpr const char* kNoSolution = "ΑΔΥΝΑΤΟΣ ΥΠΟΛΟΓΙΣΜΟΣ";
inline constexpr const char* kUndeterminedPoint = "ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ";
inline constexpr const char* kNotATriangle = "ΤΑ ΣΗΜΕΙΑ 1, 2 ΚΑΙ 3 ΔΕΝ ΣΧΗΜΑΤΙΖΟΥΝ ΤΡΙΓΩΝΟ";
inline constexpr const char* kOverflow = "ΑΡΙΘΜΗΤΙΚΗ ΥΠΕΡΧΕΙΛΙΣΗ";
inline constexpr const char* kDangerCircle =
    "ΤΟ ΣΗΜΕΙΟ Μ ΒΡΙΣΚΕΤΑΙ ΠΑΝΩ Η ΚΟΝΤΑ ΣΤΟΝ ΕΠΙΚΙΝΔΥΝΟ ΚΥΚΛΟ";
inline constexpr const char* kRaysDoNotMeet = "ΟΙ ΔΙΕΥΘΥΝΣΕΙΣ ΠΡΟΣ ΤΟ Μ ΔΕΝ ΤΕΜΝΟΝΤΑΙ";

// What a computed angle's label shows while it holds no angle: LA, and the
// others.
inline constexpr const char* kNoAngleAtA = "....?";
inline constexpr const char* kNoAngle = ".....?";

inline constexpr const char* kTinTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ";
inline constexpr const char* kForwardTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΕΜΠΡΟΣΘΟΤΟΜΙΑΣ";
inline constexpr const char* kSideTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΠΛΑΓΙΟΤΟΜΙΑΣ";
inline constexpr const char* kResectionTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΟΠΙΣΘΟΤΟΜΙΑΣ";
inline constexpr const char* kIntersectionTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΑΛΛΗΛΟΤΟΜΙΑΣ";

} // namespace testsupport::says
