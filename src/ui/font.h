// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The font of a look.
#pragma once

#include "ui/look.h"

#include <QFont>

namespace veltrix::ui {

// The font of a look, made once and shared by every control of that look.
QFont font(const Look& look);

} // namespace veltrix::ui
