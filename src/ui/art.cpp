// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art.h"

#include <QString>

namespace veltrix::ui {

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QString(":/veltrix/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace veltrix::ui
