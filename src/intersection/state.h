// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The record that the intersection window's three commands and its two
// procedures share. It is created with the window, all zero, and lives as long
// as the window. Coordinates and solutions are doubles; angles (radians) and
// the discrepancies are singles.
#pragma once

namespace veltrix::intersection {

struct State {
    double XA = 0;
    double YA = 0;
    double XB = 0;
    double YB = 0;
    double XC = 0;
    double YC = 0;
    double XM1 = 0; // M solved with angle alpha; in resection, M itself
    double YM1 = 0;
    double XM2 = 0; // M solved with angle beta
    double YM2 = 0;
    float ALPHA = 0;
    float BETA = 0;
    float MU = 0;
    float GAMMA = 0;
    float DX = 0; // |XM2 - XM1|
    float DY = 0; // |YM2 - YM1|
};

} // namespace veltrix::intersection
