// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace veltrix::ui {

namespace {

// The pictures are the program's own PNG files, read as PNG: a reader left to
// find out a file's format itself loads every installed image-format plug-in
// to ask it, and QIcon::addFile and QPixmap(file) do just that.
QPixmap readPng(const QString& file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon programIcon()
{
    // Made once: every window shares the icon and its pictures.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48})
            i.addPixmap(readPng(QString(":/veltrix/icon-%1.png").arg(size)));
        return i;
    }();
    return icon;
}

QPixmap programLogo() { return readPng(QStringLiteral(":/veltrix/logo.png")); }

} // namespace veltrix::ui
