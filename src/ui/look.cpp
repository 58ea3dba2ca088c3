// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include <QPalette>
#include <QWidget>

namespace veltrix::ui {

QColor color(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QFont font(const Look& look)
{
    QFont f(QString::fromLatin1(look.family));
    f.setPointSizeF(look.points);
    f.setBold(look.bold);
    f.setUnderline(look.underline);
    f.setItalic(false);
    return f;
}

void fillBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace veltrix::ui
