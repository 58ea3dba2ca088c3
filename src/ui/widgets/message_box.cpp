// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/message_box.h"

#include "ui/look/look.h"

#include <QMessageBox>

namespace veltrix::ui {

void showMessage(QWidget* over, const QString& title, const QString& text, bool error)
{
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, over);
    box.setTextFormat(Qt::PlainText);
    // The windows' default font, not the desktop theme's.
    box.setFont(font(kDefaultLook));
    box.exec();
}

} // namespace veltrix::ui
