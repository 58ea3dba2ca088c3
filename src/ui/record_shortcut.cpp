// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/record_shortcut.h"

#include <QApplication>
#include <QClipboard>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace veltrix::ui {

void copyRecordOnCtrlShiftC(QWidget* window, std::function<std::string()> record)
{
    // The window is the shortcut's parent and the connection's context, so both end with it.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window),
                     &QShortcut::activated, window, [record = std::move(record)] {
                         // `record` runs at each press, not at setup, so what it captures must
                         // live as long as the window; its bytes are read as UTF-8.
                         QApplication::clipboard()->setText(QString::fromStdString(record()));
                     });
}

} // namespace veltrix::ui
