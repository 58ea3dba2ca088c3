// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the intersection window's controls, each written once. They
// are the names of the window's layout (what a screen reader's tree and the
// tests see as object names): a field's name tells its content, one letter a
// tab ("XA_B" X of A on the first tab, "XXA_B" on the second, "XXXA_B" on the
// third), and the other controls keep their numbered names. Keep them as they
// are, numbering gaps included.
#pragma once

#include "core/form.h"

namespace veltrix::intersection::controls {

inline constexpr ControlName Main_Form{"Main_Form"}; // the window
inline constexpr ControlName SSTab1{"SSTab1"};       // the tab control
inline constexpr ControlName Command1{"Command1"};   // "έξοδος"
// The tab control's three pages, made by the window.
inline constexpr ControlName Tab0{"Tab0"};
inline constexpr ControlName Tab1{"Tab1"};
inline constexpr ControlName Tab2{"Tab2"};
inline constexpr ControlName kPages[] = {Tab0, Tab1, Tab2};

// ---- tab 0 "ΕΜΠΡΟΣΘΟΤΟΜΙΑ": forward intersection ---------------------------------

inline constexpr ControlName Frame1{"Frame1"}; // "ΔΕΔΟΜΕΝΑ"
inline constexpr ControlName XA_B{"XA_B"};
inline constexpr ControlName YA_B{"YA_B"};
inline constexpr ControlName XB_B{"XB_B"};
inline constexpr ControlName YB_B{"YB_B"};
inline constexpr ControlName A_B{"A_B"}; // alpha at A, grads
inline constexpr ControlName B_B{"B_B"}; // beta at B
inline constexpr ControlName LM{"LM"};   // the angle at M
inline constexpr ControlName RUN1{"RUN1"};
inline constexpr ControlName Frame3{"Frame3"}; // "ΑΠΟΤΕΛΕΣΜΑΤΑ"
inline constexpr ControlName Frame4{"Frame4"}; // "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α"
inline constexpr ControlName Frame5{"Frame5"}; // "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β"
inline constexpr ControlName Frame6{"Frame6"}; // "ΣΦΑΛΜΑ"
inline constexpr ControlName XM1_B{"XM1_B"};   // M solved with alpha
inline constexpr ControlName YM1_B{"YM1_B"};
inline constexpr ControlName XM2_B{"XM2_B"}; // M solved with beta
inline constexpr ControlName YM2_B{"YM2_B"};
inline constexpr ControlName DX_B{"DX_B"}; // the discrepancies
inline constexpr ControlName DY_B{"DY_B"};

// ---- tab 1 "ΠΛΑΓΙΟΤΟΜΙΑ": side intersection ---------------------------------------

inline constexpr ControlName Frame13{"Frame13"}; // "ΔΕΔΟΜΕΝΑ"
inline constexpr ControlName XXA_B{"XXA_B"};
inline constexpr ControlName YYA_B{"YYA_B"};
inline constexpr ControlName XXB_B{"XXB_B"};
inline constexpr ControlName YYB_B{"YYB_B"};
inline constexpr ControlName AA_B{"AA_B"}; // alpha at A
inline constexpr ControlName MM_B{"MM_B"}; // mu at M
inline constexpr ControlName BB_B{"BB_B"}; // beta at B
inline constexpr ControlName RUN2{"RUN2"};
inline constexpr ControlName Frame7{"Frame7"};   // "ΑΠΟΤΕΛΕΣΜΑΤΑ"
inline constexpr ControlName Frame10{"Frame10"}; // "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ β"
inline constexpr ControlName Frame12{"Frame12"}; // "ΕΠΙΛΥΣΗ ΜΕ ΓΩΝΙΑ α"
inline constexpr ControlName Frame9{"Frame9"};   // "ΣΦΑΛΜΑ"
inline constexpr ControlName XXM1_B{"XXM1_B"};
inline constexpr ControlName YYM1_B{"YYM1_B"};
inline constexpr ControlName XXM2_B{"XXM2_B"};
inline constexpr ControlName YYM2_B{"YYM2_B"};
inline constexpr ControlName DXX_B{"DXX_B"};
inline constexpr ControlName DYY_B{"DYY_B"};

// ---- tab 2 "ΟΠΙΣΘΟΤΟΜΙΑ": resection -----------------------------------------------

inline constexpr ControlName Frame16{"Frame16"}; // "ΔΕΔΟΜΕΝΑ"
inline constexpr ControlName XXXA_B{"XXXA_B"};
inline constexpr ControlName YYYA_B{"YYYA_B"};
inline constexpr ControlName XXXB_B{"XXXB_B"};
inline constexpr ControlName YYYB_B{"YYYB_B"};
inline constexpr ControlName XXXC_B{"XXXC_B"}; // point C, shown as Γ
inline constexpr ControlName YYYC_B{"YYYC_B"};
inline constexpr ControlName AAA_B{"AAA_B"}; // alpha, beta, gamma at M
inline constexpr ControlName BBB_B{"BBB_B"};
inline constexpr ControlName CCC_B{"CCC_B"};
inline constexpr ControlName LA{"LA"}; // the triangle's angles at A, B and C
inline constexpr ControlName LB{"LB"};
inline constexpr ControlName LC{"LC"};
inline constexpr ControlName RUN3{"RUN3"};
inline constexpr ControlName Frame8{"Frame8"}; // "ΑΠΟΤΕΛΕΣΜΑΤΑ"
inline constexpr ControlName XXXM_B{"XXXM_B"};
inline constexpr ControlName YYYM_B{"YYYM_B"};

// ---- the fields of each tab ----------------------------------------------------------

// Inputs in the order in which the tab's command reads them.
inline constexpr ControlName kForwardInputs[] = {XA_B, YA_B, XB_B, YB_B, A_B, B_B};
inline constexpr ControlName kSideInputs[] = {XXA_B, YYA_B, XXB_B, YYB_B, AA_B, MM_B, BB_B};
inline constexpr ControlName kResectionInputs[] = {XXXA_B, YYYA_B, XXXB_B, YYYB_B, XXXC_B,
                                                   YYYC_B, AAA_B,  BBB_B,  CCC_B};
// Result fields in the order in which the commands write them.
inline constexpr ControlName kForwardResults[] = {XM1_B, YM1_B, XM2_B, YM2_B, DX_B, DY_B};
inline constexpr ControlName kSideResults[] = {XXM1_B, YYM1_B, XXM2_B, YYM2_B, DXX_B, DYY_B};
inline constexpr ControlName kResectionResults[] = {XXXM_B, YYYM_B};
// The labels that show computed angles.
inline constexpr ControlName kComputedAngles[] = {LM, LA, LB, LC};
// What a computed angle's label shows while it holds no angle: before the
// first result, and after a run that refused its inputs. LA has one point
// fewer than the others.
inline constexpr const char* kNoAngle = ".....?";
inline constexpr const char* kNoAngleAtA = "....?";

// ---- what a screen reader calls each field and computed angle ------------------------

// In the order of the tab, which is also the order of its record
// (Ctrl+Shift+C): the inputs along the Enter chain (beta last on the side
// intersection tab), the computed angles of the sketch, then the results
// frame by frame as the tab shows them (on the side intersection tab the
// solution with beta stands first).
// clang-format off
inline constexpr Description kForwardDescriptions[] = {
    {XA_B, "Χ του Α"},
    {YA_B, "Υ του Α"},
    {XB_B, "Χ του Β"},
    {YB_B, "Υ του Β"},
    {A_B, "γωνία α"},
    {B_B, "γωνία β"},
    {LM, "γωνία στο Μ"},
    {XM1_B, "Χ του Μ, επίλυση με γωνία α"},
    {YM1_B, "Υ του Μ, επίλυση με γωνία α"},
    {XM2_B, "Χ του Μ, επίλυση με γωνία β"},
    {YM2_B, "Υ του Μ, επίλυση με γωνία β"},
    {DX_B, "σφάλμα ΔΧ"},
    {DY_B, "σφάλμα ΔΥ"},
};
inline constexpr Description kSideDescriptions[] = {
    {XXA_B, "Χ του Α"},
    {YYA_B, "Υ του Α"},
    {XXB_B, "Χ του Β"},
    {YYB_B, "Υ του Β"},
    {AA_B, "γωνία α"},
    {MM_B, "γωνία μ"},
    {BB_B, "γωνία β"},
    {XXM2_B, "Χ του Μ, επίλυση με γωνία β"},
    {YYM2_B, "Υ του Μ, επίλυση με γωνία β"},
    {XXM1_B, "Χ του Μ, επίλυση με γωνία α"},
    {YYM1_B, "Υ του Μ, επίλυση με γωνία α"},
    {DXX_B, "σφάλμα ΔΧ"},
    {DYY_B, "σφάλμα ΔΥ"},
};
inline constexpr Description kResectionDescriptions[] = {
    {XXXA_B, "Χ του Α"},
    {YYYA_B, "Υ του Α"},
    {XXXB_B, "Χ του Β"},
    {YYYB_B, "Υ του Β"},
    {XXXC_B, "Χ του Γ"},
    {YYYC_B, "Υ του Γ"},
    {AAA_B, "γωνία α"},
    {BBB_B, "γωνία β"},
    {CCC_B, "γωνία γ"},
    {LA, "γωνία τριγώνου στο Α"},
    {LB, "γωνία τριγώνου στο Β"},
    {LC, "γωνία τριγώνου στο Γ"},
    {XXXM_B, "Χ του Μ"},
    {YYYM_B, "Υ του Μ"},
};
// clang-format on

} // namespace veltrix::intersection::controls
