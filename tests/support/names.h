// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Control names in QtTest's data tables: a column of names, and a column of
// the texts that named controls must hold.
#pragma once

#include "core/form.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

Q_DECLARE_METATYPE(veltrix::ControlName)

namespace testsupport {

// Controls with the texts they must show.
using Shown = QList<QPair<veltrix::ControlName, QString>>;

inline QString qs(veltrix::ControlName name) { return QString::fromLatin1(name.c_str()); }

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::Shown)
