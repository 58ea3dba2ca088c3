// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/record_shortcut.h"

#include "core/record.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace veltrix::ui {

// The shortcut is a child of the window and ends with it, so whatever `record` captures must stay
// valid for as long as the window lives.
void copyRecordOnCtrlShiftC(QWidget* window, std::function<Record()> record)
{
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window),
                     &QShortcut::activated, window, [record = std::move(record)] {
                         // Made once per press, so both flavours give the same values.
                         const Record r = record();
                         auto* flavours = new QMimeData;
                         flavours->setText(QString::fromStdString(r.toText()));
                         flavours->setHtml(QString::fromStdString(r.toHtml()));
                         // The clipboard takes ownership of the object. Both flavours go in one
                         // call, since a second would replace the first.
                         QApplication::clipboard()->setMimeData(flavours);
                     });
}

} // namespace veltrix::ui
