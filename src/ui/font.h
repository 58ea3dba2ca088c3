// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The font of a look.
#pragma once

#include "ui/look.h"

#include <QFont>

namespace veltrix::ui {

// The font of a look, made once and shared by every control of that look.
// All its properties are its own: set on a control, it keeps the desktop
// theme's font away from it.
QFont font(const Look& look);

} // namespace veltrix::ui
