// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own pictures.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace veltrix::ui {

// The program's icon, in 16, 32 and 48 pixels.
QIcon programIcon();
// The logo of the start menu, 229 x 213 pixels.
QPixmap programLogo();

} // namespace veltrix::ui
