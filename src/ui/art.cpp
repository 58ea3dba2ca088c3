// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art.h"

#include <QString>

namespace veltrix::ui {

QIcon programIcon()
{
    // Made once: every window shares the icon and its pictures.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48})
            i.addFile(QString(":/veltrix/icon-%1.png").arg(size), QSize(size, size));
        return i;
    }();
    return icon;
}

} // namespace veltrix::ui
