// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the TIN elevation window's controls, each written once. They
// are the names of the window's layout (what a screen reader's tree and the
// tests see as object names): keep them as they are, numbering gaps included.
#pragma once

#include "core/form.h"

namespace veltrix::tin::controls {

inline constexpr ControlName y{"y"}; // the window

inline constexpr ControlName Label18{"Label18"};   // the heading
inline constexpr ControlName Command4{"Command4"}; // "about..."
// vertex 1
inline constexpr ControlName Label1{"Label1"};
inline constexpr ControlName Label5{"Label5"};
inline constexpr ControlName Label6{"Label6"};
inline constexpr ControlName Label7{"Label7"};
inline constexpr ControlName Text1{"Text1"};
inline constexpr ControlName Text2{"Text2"};
inline constexpr ControlName Text3{"Text3"};
// vertex 2
inline constexpr ControlName Label2{"Label2"};
inline constexpr ControlName Label8{"Label8"};
inline constexpr ControlName Label9{"Label9"};
inline constexpr ControlName Label10{"Label10"};
inline constexpr ControlName Text4{"Text4"};
inline constexpr ControlName Text5{"Text5"};
inline constexpr ControlName Text6{"Text6"};
// the sketch
inline constexpr ControlName tri{"tri"};
inline constexpr ControlName Line1{"Line1"};
inline constexpr ControlName Line2{"Line2"};
inline constexpr ControlName Line3{"Line3"};
// the point sought
inline constexpr ControlName Label4{"Label4"};
inline constexpr ControlName Label14{"Label14"};
inline constexpr ControlName Label15{"Label15"};
inline constexpr ControlName Text10{"Text10"};
inline constexpr ControlName Text11{"Text11"};
inline constexpr ControlName Label17{"Label17"}; // "ΖΗΤΟΥΜΕΝΟ"
inline constexpr ControlName Label16{"Label16"};
inline constexpr ControlName Text12{"Text12"}; // the elevation, read-only
// commands
inline constexpr ControlName Command1{"Command1"}; // "ΥΠΟΛΟΓΙΣΜΟΣ"
inline constexpr ControlName Command2{"Command2"}; // "ΝΕΟΣ ΥΠΟΛΟΙΣΜΟΣ"
inline constexpr ControlName Command3{"Command3"}; // "ΕΞΟΔΟΣ"
// vertex 3
inline constexpr ControlName Label3{"Label3"};
inline constexpr ControlName Label11{"Label11"};
inline constexpr ControlName Label12{"Label12"};
inline constexpr ControlName Label13{"Label13"};
inline constexpr ControlName Text7{"Text7"};
inline constexpr ControlName Text8{"Text8"};
inline constexpr ControlName Text9{"Text9"};

// The eleven inputs in the order of their numbers: X, Y, Z of vertices 1, 2
// and 3, then X and Y of the point sought.
inline constexpr ControlName kInputs[] = {Text1, Text2, Text3, Text4,  Text5, Text6,
                                          Text7, Text8, Text9, Text10, Text11};
// Every field, the result Text12 last.
inline constexpr ControlName kFields[] = {Text1, Text2, Text3, Text4,  Text5,  Text6,
                                          Text7, Text8, Text9, Text10, Text11, Text12};

// What a screen reader calls each field, in the order of the window and of its
// record (Ctrl+Shift+C).
inline constexpr Description kDescriptions[] = {
    {Text1, "Χ του σημείου 1"},  {Text2, "Υ του σημείου 1"},  {Text3, "Ζ του σημείου 1"},
    {Text4, "Χ του σημείου 2"},  {Text5, "Υ του σημείου 2"},  {Text6, "Ζ του σημείου 2"},
    {Text7, "Χ του σημείου 3"},  {Text8, "Υ του σημείου 3"},  {Text9, "Ζ του σημείου 3"},
    {Text10, "Χ του σημείου 4"}, {Text11, "Υ του σημείου 4"}, {Text12, "ζητούμενο Ζ"},
};

} // namespace veltrix::tin::controls
