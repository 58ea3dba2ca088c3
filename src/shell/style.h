// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The same look on every desktop, and the fonts that stand in for the
// windows' own.
#pragma once

class QApplication;

namespace veltrix::shell {

// The style, and the fonts that stand in for the windows' own where the
// machine lacks them. Called once, before the first window is created.
void setUpApplication(QApplication& app);

} // namespace veltrix::shell
