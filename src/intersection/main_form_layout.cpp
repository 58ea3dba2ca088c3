// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/main_form_layout.h"

#include "intersection/main_form_controls.h"

#include <cstddef>
#include <optional>

namespace veltrix::intersection::layout {
namespace {

using namespace ui;
using namespace controls;

// Frames and captions have no background of their own.
const Look kDataFrame{.points = 9.75, .bold = true, .text = kBlue};
// Heads Frame3 and Frame7, the results frames of the first two tabs. It matches the data frame's
// look in size and weight and differs in colour, so red against blue is what tells results from
// inputs. Those two frames overlap no sibling frame: on tab 0, Frame3 ends at y 48 + 121 = 169 and
// Frame1 starts at 176.
const Look kResultsFrame{.points = 9.75, .bold = true, .text = kRed};
// The resection's results frame stands over the right edge of its data frame.
const Look kResultsFrameOver{.points = 9.75, .bold = true, .text = kRed, .opaque = true};
// For the frames nested inside a results frame: the solution with alpha, the solution with beta
// and the discrepancy. Size and colour are left at the defaults of Look, so the red of the
// enclosing frame is not repeated here; a nested frame that should be red would have to say so
// itself.
const Look kSubFrame{.bold = true};
// Shared by RUN1, RUN2 and RUN3, so a change here alters the compute button on all three tabs. The
// exit button is declared in the window's own table without a look and does not follow it.
const Look kComputeButton{.bold = true};
// For the letters that name the points in the sketches. At 12 points it is the largest text in
// these tables, which keeps a corner's name apart from the captions of the coordinates and angles
// around it.
const Look kPointLetter{.points = 12, .bold = true};
// Goes with Kind::Letter, the "Χ" or "Υ" of a coordinate. The letter's box is followed by a lower
// caption such as "Α=", so the pair reads as X with A as its index; on tab 0 the letter starts at
// (8, 120) and its caption at (16, 128).
const Look kCoordinateLetter{.points = 9.75};
// Deliberately empty: captions and unit marks take every default of Look. Captions are often wider
// than the gap before their field. For XA_B the caption runs from x 16 to 41 while the field
// starts at 32, so its last 9 pixels lie under the field and the text has to fit in the first 16.
const Look kCaption{};
// Sets only the background, which marks the fields that a command fills. Input fields name no look
// at all, so a field moved between the two roles needs both its Kind and this pointer changed.
const Look kResultField{.background = kResultBackground};
// A computed angle stands right before its unit mark "g".
const Look kComputedAngle{.align = Qt::AlignRight | Qt::AlignTop};

// The caption of each tab's compute button. The three share one text because the tab itself says
// which computation is meant.
constexpr const char* kCompute = "ΥΠΟΛΟΓΙΣΜΟΣ";
// Heading of Frame1, Frame13 and Frame16, which hold the sketch together with the input fields
// placed around it.
constexpr const char* kData = "ΔΕΔΟΜΕΝΑ";
// Heading of Frame3, Frame7 and Frame8. The first two contain further frames, while Frame8 holds
// its two fields directly, since the resection gives a single M with no second solution to
// compare.
constexpr const char* kResults = "ΑΠΟΤΕΛΕΣΜΑΤΑ";
// Heading of Frame4 on tab 0 and Frame12 on tab 1. The place differs: Frame4 is the left one at x
// 16, Frame12 the right one at x 168. The heading must therefore follow the fields in the frame
// (XM1_B, XXM1_B) and not the position.
constexpr const char* kWithAlpha = "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α";
// Heading of Frame5 on tab 0, on the right, and of Frame10 on tab 1, on the left. Its fields are
// XM2_B and YM2_B, or XXM2_B and YYM2_B.
constexpr const char* kWithBeta = "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β";
// Heads the frame with ΔΧ and ΔΥ, the differences between the two solutions; it is not a failure
// message. Frame6 is 121 wide and has its "mm" marks outside it, in Frame3, whereas Frame9 is 153
// wide and holds its own marks at x 120.
constexpr const char* kError = "ΣΦΑΛΜΑ";

// Every coordinate field has its letter "Χ" or "Υ" 8 pixels higher, then the
// point ("Α=", "Β=", ...) level with the field; the captions come before their
// field, which is drawn over the overlapping part of the caption's box.

// clang-format off
// ---- tab 0: forward intersection --------------------------------------------------

const Control kForward[] = {
    {Kind::Frame,       Frame1, Tab0,    16, 176, 585, 233, kData, &kDataFrame},
    // sketch
    {Kind::Label,       {},     Frame1,  96, 200,  17,  25, "A", &kPointLetter},
    {Kind::Label,       {},     Frame1, 496, 200,  17,  17, "B", &kPointLetter},
    {Kind::Label,       {},     Frame1, 280,  24,  17,  17, "M", &kPointLetter},
    {Kind::ResultLabel, LM,     Frame1, 256,  56,  49,  17, kNoAngle, &kComputedAngle},
    {Kind::Label,       {},     Frame1, 312,  56,   9,  17, "g", &kCaption},
    // point A
    {Kind::Letter,      {},     Frame1,   8, 120,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame1,  16, 128,  25,  17, "Α=", &kCaption},
    {Kind::Field,       XA_B,   Frame1,  32, 128,  97,  19},
    {Kind::Letter,      {},     Frame1,   8, 144,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame1,  16, 152,  25,  17, "Α=", &kCaption},
    {Kind::Field,       YA_B,   Frame1,  32, 152,  97,  19},
    // point B
    {Kind::Letter,      {},     Frame1, 448, 128,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame1, 456, 136,  25,  17, "Β=", &kCaption},
    {Kind::Field,       XB_B,   Frame1, 472, 136,  97,  19},
    {Kind::Letter,      {},     Frame1, 448, 152,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame1, 456, 160,  25,  17, "Β=", &kCaption},
    {Kind::Field,       YB_B,   Frame1, 472, 160,  97,  19},
    // angles at A and B
    {Kind::Label,       {},     Frame1, 144, 192,  17,  17, "α=", &kCaption},
    {Kind::Field,       A_B,    Frame1, 160, 192,  57,  19},
    {Kind::Label,       {},     Frame1, 224, 192,   9,  17, "g", &kCaption},
    {Kind::Label,       {},     Frame1, 368, 192,  17,  17, "β=", &kCaption},
    {Kind::Field,       B_B,    Frame1, 384, 192,  57,  19},
    {Kind::Label,       {},     Frame1, 448, 192,   9,  17, "g", &kCaption},

    {Kind::Button,      RUN1,   Tab0,   488,  80, 113,  41, kCompute, &kComputeButton},

    {Kind::Frame,       Frame3, Tab0,     8,  48, 473, 121, kResults, &kResultsFrame},
    {Kind::Frame,       Frame4, Frame3,  16,  24, 145,  81, kWithAlpha, &kSubFrame},
    {Kind::Frame,       Frame5, Frame3, 168,  24, 145,  81, kWithBeta, &kSubFrame},
    {Kind::Frame,       Frame6, Frame3, 320,  24, 121,  81, kError, &kSubFrame},
    {Kind::Label,       {},     Frame3, 440,  56,  25,  17, "mm", &kCaption},
    {Kind::Label,       {},     Frame3, 440,  80,  25,  17, "mm", &kCaption},
    // the solution with angle α
    {Kind::Letter,      {},     Frame4,   8,  16,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame4,  16,  24,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, XM1_B,  Frame4,  40,  24,  97,  19, "", &kResultField},
    {Kind::Letter,      {},     Frame4,   8,  40,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame4,  16,  48,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, YM1_B,  Frame4,  40,  48,  97,  19, "", &kResultField},
    // the solution with angle β
    {Kind::Letter,      {},     Frame5,   8,  16,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame5,  16,  24,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, XM2_B,  Frame5,  40,  24,  97,  19, "", &kResultField},
    {Kind::Letter,      {},     Frame5,   8,  40,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},     Frame5,  16,  48,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, YM2_B,  Frame5,  40,  48,  97,  19, "", &kResultField},
    // the discrepancy of the two
    {Kind::Label,       {},     Frame6,   8,  24,  25,  17, "ΔΧ=", &kCaption},
    {Kind::ResultField, DX_B,   Frame6,  32,  24,  81,  19, "", &kResultField},
    {Kind::Label,       {},     Frame6,   8,  48,  25,  17, "ΔΥ=", &kCaption},
    {Kind::ResultField, DY_B,   Frame6,  32,  48,  81,  19, "", &kResultField},
};

// End points are in Frame1's coordinates, like the controls there. The rays stop short of each
// other at the top, at x 272 and 304, to leave room for the letter M at 280 to 297. LM and its "g"
// fit between them: at y 56 the rays are at about x 251 and 328, and the two labels span 256 to
// 321. Moving an end point means checking these gaps again.
const Line kForwardLines[] = {
    {{}, Frame1, 112, 216, 488, 216, kBlue, 2}, // A–B
    {{}, Frame1, 272,  32, 112, 216, kRed, 1}, // M–A
    {{}, Frame1, 488, 216, 304,  32, kRed, 1}, // B–M
};

// ---- tab 1: side intersection -----------------------------------------------------

const Control kSide[] = {
    {Kind::Frame,       Frame13, Tab1,     16, 168, 585, 233, kData, &kDataFrame},
    // sketch
    {Kind::Label,       {},      Frame13,  88, 200,  17,  25, "A", &kPointLetter},
    {Kind::Label,       {},      Frame13, 496, 200,  17,  17, "B", &kPointLetter},
    {Kind::Label,       {},      Frame13, 312,  16,  17,  17, "M", &kPointLetter},
    // point A
    {Kind::Letter,      {},      Frame13,   8, 120,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame13,  16, 128,  25,  17, "Α=", &kCaption},
    {Kind::Field,       XXA_B,   Frame13,  32, 128,  97,  19},
    {Kind::Letter,      {},      Frame13,   8, 144,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame13,  16, 152,  25,  17, "Α=", &kCaption},
    {Kind::Field,       YYA_B,   Frame13,  32, 152,  97,  19},
    // point B
    {Kind::Letter,      {},      Frame13, 448, 128,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame13, 456, 136,  25,  17, "Β=", &kCaption},
    {Kind::Field,       XXB_B,   Frame13, 472, 136,  97,  19},
    {Kind::Letter,      {},      Frame13, 448, 152,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame13, 456, 160,  25,  17, "Β=", &kCaption},
    {Kind::Field,       YYB_B,   Frame13, 472, 160,  97,  19},
    // angles at A, at M and at B (β is the one left out of the Enter chain)
    {Kind::Label,       {},      Frame13, 144, 192,  17,  17, "α=", &kCaption},
    {Kind::Field,       AA_B,    Frame13, 160, 192,  57,  19},
    {Kind::Label,       {},      Frame13, 224, 192,   9,  17, "g", &kCaption},
    {Kind::Label,       {},      Frame13, 248,  64,  17,  17, "μ=", &kCaption},
    {Kind::Field,       MM_B,    Frame13, 264,  64,  57,  19},
    {Kind::Label,       {},      Frame13, 320,  64,   9,  17, "g", &kCaption},
    {Kind::Label,       {},      Frame13, 368, 192,  17,  17, "β=", &kCaption},
    {Kind::Field,       BB_B,    Frame13, 384, 192,  57,  19},
    {Kind::Label,       {},      Frame13, 448, 192,   9,  17, "g", &kCaption},

    {Kind::Button,      RUN2,    Tab1,    496,  80, 113,  41, kCompute, &kComputeButton},

    // here the solution with β stands left of the one with α
    {Kind::Frame,       Frame7,  Tab1,      8,  40, 481, 121, kResults, &kResultsFrame},
    {Kind::Frame,       Frame10, Frame7,   16,  24, 145,  81, kWithBeta, &kSubFrame},
    {Kind::Frame,       Frame12, Frame7,  168,  24, 145,  81, kWithAlpha, &kSubFrame},
    {Kind::Frame,       Frame9,  Frame7,  320,  24, 153,  81, kError, &kSubFrame},
    // the solution with angle β
    {Kind::Letter,      {},      Frame10,   8,  16,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame10,  16,  24,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, XXM2_B,  Frame10,  40,  24,  97,  19, "", &kResultField},
    {Kind::Letter,      {},      Frame10,   8,  40,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame10,  16,  48,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, YYM2_B,  Frame10,  40,  48,  97,  19, "", &kResultField},
    // the solution with angle α
    {Kind::Letter,      {},      Frame12,   8,  16,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame12,  16,  24,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, XXM1_B,  Frame12,  40,  24,  97,  19, "", &kResultField},
    {Kind::Letter,      {},      Frame12,   8,  40,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame12,  16,  48,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, YYM1_B,  Frame12,  40,  48,  97,  19, "", &kResultField},
    // the discrepancy of the two
    {Kind::Label,       {},      Frame9,    8,  24,  25,  17, "ΔΧ=", &kCaption},
    {Kind::ResultField, DXX_B,   Frame9,   32,  24,  81,  19, "", &kResultField},
    {Kind::Label,       {},      Frame9,  120,  24,  25,  17, "mm", &kCaption},
    {Kind::Label,       {},      Frame9,    8,  48,  25,  17, "ΔΥ=", &kCaption},
    {Kind::ResultField, DYY_B,   Frame9,   32,  48,  81,  19, "", &kResultField},
    {Kind::Label,       {},      Frame9,  120,  48,  25,  17, "mm", &kCaption},
};

// Here both rays run to one apex, (288, 16), and the letter M stands to its right at x 312. Below
// it lies the input field for mu, where tab 0 has a computed label. At y 64 the rays are at about
// x 246 and 336, just wide enough for "μ=", the field and "g", which span 248 to 329.
const Line kSideLines[] = {
    {{}, Frame13, 112, 216, 488, 216, kBlue, 2}, // A–B
    {{}, Frame13, 288,  16, 112, 216, kRed, 1}, // M–A
    {{}, Frame13, 488, 216, 288,  16, kRed, 1}, // B–M
};

// ---- tab 2: resection -------------------------------------------------------------

// The angle captions here are 25 wide, reaching under their fields, and the
// marks "g" after the angle fields 17 wide.
const Control kResection[] = {
    {Kind::Frame,       Frame16, Tab2,     32,  40, 433, 345, kData, &kDataFrame},
    // sketch, with the angles of triangle ABC beside its corners
    {Kind::Label,       {},      Frame16, 176,  24,  17,  25, "A", &kPointLetter},
    {Kind::Label,       {},      Frame16, 400, 248,  17,  17, "B", &kPointLetter},
    {Kind::Label,       {},      Frame16,  32, 248,  17,  17, "Γ", &kPointLetter},
    {Kind::Label,       {},      Frame16, 192, 144,  17,  25, "Μ", &kPointLetter},
    {Kind::ResultLabel, LA,      Frame16, 152,  88,  33,  17, kNoAngleAtA, &kComputedAngle},
    {Kind::Label,       {},      Frame16, 192,  88,   9,  17, "g", &kCaption},
    {Kind::ResultLabel, LB,      Frame16, 320, 240,  33,  17, kNoAngle, &kComputedAngle},
    {Kind::Label,       {},      Frame16, 352, 240,   9,  17, "g", &kCaption},
    {Kind::ResultLabel, LC,      Frame16,  72, 240,  33,  17, kNoAngle, &kComputedAngle},
    {Kind::Label,       {},      Frame16, 112, 240,   9,  17, "g", &kCaption},
    // point A
    {Kind::Letter,      {},      Frame16, 216,  24,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame16, 224,  32,  25,  17, "Α=", &kCaption},
    {Kind::Field,       XXXA_B,  Frame16, 248,  32,  97,  19},
    {Kind::Letter,      {},      Frame16, 216,  48,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame16, 224,  56,  25,  17, "Α=", &kCaption},
    {Kind::Field,       YYYA_B,  Frame16, 248,  56,  97,  19},
    // point B
    {Kind::Letter,      {},      Frame16, 288, 272,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame16, 296, 280,  25,  17, "Β=", &kCaption},
    {Kind::Field,       XXXB_B,  Frame16, 320, 280,  97,  19},
    {Kind::Letter,      {},      Frame16, 288, 296,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame16, 296, 304,  25,  17, "Β=", &kCaption},
    {Kind::Field,       YYYB_B,  Frame16, 320, 304,  97,  19},
    // point C, shown as Γ
    {Kind::Letter,      {},      Frame16,  24, 272,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame16,  32, 280,  25,  17, "Γ=", &kCaption},
    {Kind::Field,       XXXC_B,  Frame16,  56, 280,  97,  19},
    {Kind::Letter,      {},      Frame16,  24, 296,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame16,  32, 304,  25,  17, "Γ=", &kCaption},
    {Kind::Field,       YYYC_B,  Frame16,  56, 304,  97,  19},
    // the angles measured at M
    {Kind::Label,       {},      Frame16, 160, 208,  25,  17, "α=", &kCaption},
    {Kind::Field,       AAA_B,   Frame16, 176, 208,  55,  19},
    {Kind::Label,       {},      Frame16, 232, 208,  17,  17, "g", &kCaption},
    {Kind::Label,       {},      Frame16, 104, 168,  25,  17, "β=", &kCaption},
    {Kind::Field,       BBB_B,   Frame16, 120, 168,  55,  19},
    {Kind::Label,       {},      Frame16, 176, 168,  17,  17, "g", &kCaption},
    {Kind::Label,       {},      Frame16, 200, 168,  25,  17, "γ=", &kCaption},
    {Kind::Field,       CCC_B,   Frame16, 216, 168,  55,  19},
    {Kind::Label,       {},      Frame16, 272, 168,  17,  17, "g", &kCaption},

    {Kind::Button,      RUN3,    Tab2,    488,  48, 113,  41, kCompute, &kComputeButton},

    // over the right edge of Frame16, so after it
    {Kind::Frame,       Frame8,  Tab2,    416, 120, 185, 121, kResults, &kResultsFrameOver},
    {Kind::Letter,      {},      Frame8,   16,  40,   9,  17, "Χ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame8,   24,  48,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, XXXM_B,  Frame8,   48,  48, 113,  19, "", &kResultField},
    {Kind::Letter,      {},      Frame8,   16,  72,   9,  17, "Υ", &kCoordinateLetter},
    {Kind::Label,       {},      Frame8,   24,  80,  25,  17, "Μ=", &kCaption},
    {Kind::ResultField, YYYM_B,  Frame8,   48,  80, 113,  19, "", &kResultField},
};

// A is (168, 48), B (392, 264), C (56, 264) and M (192, 184). Each point is an end of three lines,
// so moving one means editing three entries, besides its letter. The sight lines also show which
// angle is which: alpha's field lies between M–B and M–C, beta's between M–A and M–C, gamma's
// between M–A and M–B. The picture is fixed and does not follow the coordinates typed in.
const Line kResectionLines[] = {
    // triangle ABC
    {{}, Frame16, 168,  48, 392, 264, kDarkBlue, 1}, // A–B
    {{}, Frame16,  56, 264, 392, 264, kDarkBlue, 1}, // C–B
    {{}, Frame16, 168,  48,  56, 264, kDarkBlue, 1}, // A–C
    // sight lines from M
    {{}, Frame16, 168,  48, 192, 184, kRed, 1}, // A–M
    {{}, Frame16, 192, 184,  56, 264, kRed, 1}, // M–C
    {{}, Frame16, 392, 264, 192, 184, kRed, 1}, // B–M
};

// The row number is the tab's index, and other tables rely on the same order: kPages, the list of
// record functions in MainForm and its kSideTab. The window registers page i just before it adds
// row i's controls, and those controls name their page themselves (Tab0 in kForward). Reordering
// rows here alone would make controls refer to a page not yet registered and pair a tab with
// another's record.
const Tab kTabs[kTabCount] = {
    {"ΕΜΠΡΟΣΘΟΤΟΜΙΑ", kForward, kForwardLines, kForwardDescriptions},
    {"ΠΛΑΓΙΟΤΟΜΙΑ", kSide, kSideLines, kSideDescriptions},
    {"ΟΠΙΣΘΟΤΟΜΙΑ", kResection, kResectionLines, kResectionDescriptions},
};
// clang-format on

} // namespace

// Gives the row by reference to a constant table that lives as long as the program, so the caller
// may keep the reference. MainForm's constructor walks it from 0 to kTabCount - 1 to build the
// pages.
const Tab& tab(int index)
{
    // A precondition for the caller: Q_ASSERT is compiled out when QT_NO_DEBUG is defined, and
    // then no range check remains. kTabCount itself is already out of range.
    Q_ASSERT(index >= 0 && index < kTabCount);
    // The cast relies on the index being non-negative; -1 would become the largest std::size_t
    // value.
    return kTabs[static_cast<std::size_t>(index)];
}

} // namespace veltrix::intersection::layout
