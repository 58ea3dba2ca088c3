// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Elevation of a point inside one TIN triangle: the plane through the three
// vertices, evaluated at the point's plan position.
#pragma once

#include "core/form.h"
#include "core/record.h"

namespace veltrix::tin {

struct Vertex {
    double x = 0, y = 0, z = 0;
};

enum class Outcome {
    Elevation,    // z holds the elevation
    NotATriangle, // the vertices are collinear (or coincide) in plan, within rounding
    Overflow,     // an intermediate value or the result left the double range
};

struct Result {
    Outcome outcome = Outcome::Elevation;
    double z = 0;
};

// The plane's elevation at (xp, yp). The differences from vertex 2 are rounded
// to 15 significant digits (text round trip) before use, and every operation is
// done in double precision in the grouping written in elevation.cpp.
Result elevation(const Vertex& v1, const Vertex& v2, const Vertex& v3, double xp, double yp);

inline constexpr const char* kTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΥΨΟΜΕΤΡΟΥ ΤΙΝ";
inline constexpr const char* kNotATriangle = "ΤΑ ΣΗΜΕΙΑ 1, 2 ΚΑΙ 3 ΔΕΝ ΣΧΗΜΑΤΙΖΟΥΝ ΤΡΙΓΩΝΟ";
inline constexpr const char* kOverflow = "ΑΡΙΘΜΗΤΙΚΗ ΥΠΕΡΧΕΙΛΙΣΗ";

// "ΥΠΟΛΟΓΙΣΜΟΣ": reads Text1..Text11 and writes the elevation into Text12. When
// there is no elevation, Text12 is emptied and a message says why.
void compute(Form& window);

// "ΝΕΟΣ ΥΠΟΛΟΙΣΜΟΣ": empties Text1..Text12 in the order of their numbers.
void clear(Form& window);

// The window's record (Ctrl+Shift+C, core/record.h): the computation's name,
// then every field as the window shows it.
Record record(const Form& window);

} // namespace veltrix::tin
