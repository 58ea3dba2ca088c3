// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/message_box.h"

#include "ui/look/look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace veltrix::ui {

int titleRoom(const QString& title)
{
    // The window manager draws the title, in a font of its own that the
    // program cannot ask for: GNOME's and metacity's "Cantarell Bold 11"
    // (where Cantarell is missing, the sans serif that takes its place), or
    // the desktop's title font, whichever is wider.
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    desktop.setBold(true);
    QFont gnome(QStringLiteral("Cantarell"));
    gnome.setPointSizeF(11);
    gnome.setBold(true);
    int room = 0;
    for (const QFont& f : {desktop, gnome}) {
        const QFontMetrics m(f);
        // The title, with a close button's width and a margin at either side.
        room = std::max(room, m.horizontalAdvance(title) + 4 * m.height());
    }
    return room;
}

void showMessage(QWidget* over, const QString& title, const QString& text, bool error)
{
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, over);
    box.setTextFormat(Qt::PlainText);
    // The windows' default font, not the desktop theme's.
    box.setFont(font(kDefaultLook));
    // A box sizes itself to its message; the window manager cuts a title
    // wider than that. A row of no height across the box keeps it as wide
    // as its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom(title), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

} // namespace veltrix::ui
